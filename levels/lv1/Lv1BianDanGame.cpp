#include "levels/lv1/Lv1BianDanGame.h"

#include "engine/core/game_object.h"
#include "levels/lv1/Lv1GameManager.h"
#include "runtime/MySuperInvoke.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv1BianDanGame) {
    t.op("Play", &Lv1BianDanGame::Play);
    t.op("GameOver", &Lv1BianDanGame::GameOver);
}

ViewItemDisplay* Lv1BianDanGame::view() { return gameObject().getOrAddComponent<ViewItemDisplay>(); }

void Lv1BianDanGame::Play() { view()->Show(); }

void Lv1BianDanGame::GameOver() {
    if (m_over) return;
    m_over = true;
    MyPlaySound::SmallSuccess();
    view()->Hide();
    MySuperInvoke::RunOwned(this, kReportDelay, [] {
        if (Lv1GameManager* level = Lv1GameManager::Instance()) level->BianDanGameOver();
    });
}

}  // namespace fl
