#pragma once
// The potion game: the pot panel shows, its ingredients can be dragged in
// (the drag-to-change game below this object) and the pot bubbles, with a
// "咕嘟咕嘟" at once and then every 3 to 5 s of the game clock. Finish (all
// ingredients in) stops the bubbling, cheers at the pot's mouth and, a second
// later, puts the panel away and hands the child the brewed potion (the
// level's YaoShuiGameOver). Play and Finish each run once.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <vector>

namespace fl {

class ParticleSystem;

class Lv4YaoShuiGameCtrl : public Component {
    FL_COMPONENT(Lv4YaoShuiGameCtrl, Component)

    static constexpr const char* kBubbleSound = "咕嘟咕嘟";
    static constexpr float kBubbleMin = 3.0f;
    static constexpr float kBubbleMax = 5.0f;
    static constexpr float kHideDelay = 1.0f;

    Handle<GameObject> particlePos;
    std::vector<Handle<ParticleSystem>> particles;
    float nextPlayTime = 0;
    bool isPlaying = false;

    void update() override;

    void Play();
    void Finish();

    void remapAfterClone(const CloneMap& map) override;

private:
    void putAway();
    bool m_played = false;
    bool m_finished = false;
};

}  // namespace fl
