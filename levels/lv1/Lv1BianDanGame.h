#pragma once
// The carrying-pole mini-game: a close-up of the two rope loops; the child
// drags the pole through them. Its object carries a ViewItemDisplay.
#include "engine/core/component.h"

namespace fl {

class Lv1BianDanGame : public Component {
    FL_COMPONENT(Lv1BianDanGame, Component)

    static constexpr float kReportDelay = 1.0f;

    void Play();
    // The pole is through the loops: the close-up goes and, 1 s later, the
    // level hears BianDanGameOver (once).
    void GameOver();

private:
    bool m_over = false;
};

}  // namespace fl
