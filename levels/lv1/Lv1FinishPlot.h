#pragma once
// The watermelon level's closing scene: the two spirits take the pole's ends
// and carry the melon away. The spirits and the melon become children of the
// plot; the spirits fly to their places in 1 s; then the whole plot moves so
// that the melon arrives at xiGuaMovePos (9 s), and the level's Finish runs
// as it sets off. The plot runs once.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class Lv1FinishPlot : public Component {
    FL_COMPONENT(Lv1FinishPlot, Component)

    static constexpr float kSpiritSeconds = 1.0f;
    static constexpr float kCarrySeconds = 9.0f;

    Handle<GameObject> xiGua;
    Handle<GameObject> jingLing1;
    Handle<GameObject> jingLing2;
    Handle<GameObject> jingLing1MovePos;
    Handle<GameObject> jingLing2MovePos;
    Handle<GameObject> xiGuaMovePos;

    void Play();

    void remapAfterClone(const CloneMap& map) override;

private:
    void carryAway();
    bool m_played = false;
};

}  // namespace fl
