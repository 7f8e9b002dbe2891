/*
 * Shows and hides the pole close-up and passes its end on to the level.
 */
#include "levels/lv1/Lv1BianDanGame.h"

#include "engine/core/game_object.h"
#include "levels/lv1/Lv1GameManager.h"
#include "levels/kit/After.h"
#include "levels/kit/ShowView.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv1BianDanGame) {
    t.op("Play", &Lv1BianDanGame::Play);
    t.op("GameOver", &Lv1BianDanGame::GameOver);
}

void Lv1BianDanGame::Play() { kit::showView(&gameObject(), true); }

void Lv1BianDanGame::GameOver() {
    // m_over is not reset by Play, so one component reports only once in its life.
    if (m_over) return;
    m_over = true;
    MyPlaySound::SmallSuccess();
    kit::showView(&gameObject(), false);
    kit::after(this, kReportDelay, [](Lv1BianDanGame&) {
        // The level is looked up when the delay ends, so a level that has gone by then is skipped.
        if (Lv1GameManager* level = Lv1GameManager::Instance()) level->BianDanGameOver();
    });
}

}  // namespace fl
