#pragma once
// The needle and thread: AnimPlay lays one stitch (a copy of prefab at
// `export`), plays "针缝" four times, 0.2 s apart, and starts the needle on
// its path (movePath). The path's own finMsg says when the needle has run it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class UIMovePath;

class ZhenXianDragCtrl : public Component {
    FL_COMPONENT(ZhenXianDragCtrl, Component)

    Handle<GameObject> prefab;
    Handle<GameObject> exportPos;  // "export"
    Handle<UIMovePath> movePath;

    void AnimPlay();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
