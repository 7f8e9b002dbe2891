/*
 * Opens and closes the digging close-up and reports its end to the level. Play may reopen it until
 * Finish sets m_finished.
 */
#include "levels/lv4/Lv2WaGame.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "levels/lv4/Lv2GameManager.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv2WaGame) {
    t.op("Play", &Lv2WaGame::Play);
    t.op("Finish", &Lv2WaGame::Finish);
}

void Lv2WaGame::awake() {
    // Only fills a gap: a view set beforehand is kept.
    if (!viewDisplay) viewDisplay = gameObject().getComponent<ViewDisplay>();
}

void Lv2WaGame::Play() {
    if (m_finished) return;  // dug out already: the close-up does not come back
    log::info("Lv4 dig Play");
    if (ViewDisplay* view = viewDisplay.get()) view->Show();
}

void Lv2WaGame::Finish() {
    if (m_finished) return;
    // Set before the view and the level are called, so a repeated finish message cannot report
    // twice.
    m_finished = true;
    log::info("Lv4 dig Finish");
    if (ViewDisplay* view = viewDisplay.get()) view->Hide();
    if (Lv2GameManager* level = Lv2GameManager::Instance()) level->ShaoZiGameOver();
}

void Lv2WaGame::remapAfterClone(const CloneMap& map) { viewDisplay = map.remap(viewDisplay); }

}  // namespace fl
