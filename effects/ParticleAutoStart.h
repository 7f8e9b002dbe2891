#pragma once
// An effect that plays by itself when its scene starts. With `layerInherit`
// it takes the draw order of the canvas it sits on, so that (as a world
// effect) it is drawn with that canvas rather than behind it.
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace fl {

class ParticleAutoStart : public Component {
    FL_COMPONENT(ParticleAutoStart, Component)

    bool layerInherit = false;
    Handle<ui::Canvas> canvasParent;
    int layerIndex = -1;

    void start() override;
    // Takes canvasParent's sorting order when it differs from layerIndex.
    void UpdateLayerIndex();
    // Draws the effect (all of its subtree) at `layerIndexNew`.
    void SetLayerIndex(int layerIndexNew);

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
