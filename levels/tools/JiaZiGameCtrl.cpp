#include "levels/tools/JiaZiGameCtrl.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(JiaZiGameCtrl) {
    t.op("Play", &JiaZiGameCtrl::Play);
    t.op("Finish", &JiaZiGameCtrl::Finish);
}

namespace {

// The first component of the loaded scenes whose type answers `op` (the
// level's manager, one a scene), or null.
Component* answering(std::string_view op) {
    for (GameObject* r : Engine::instance().rootObjects())
        for (Component* c : r->getComponentsInChildren<Component>(true))
            if (c->type().findOp(op)) return c;
    return nullptr;
}

}  // namespace

void JiaZiGameCtrl::awake() {
    if (!viewDisplay) viewDisplay = gameObject().getComponent<ViewDisplay>();
    if (!repeatedlyDragItemToChange)
        repeatedlyDragItemToChange = gameObject().getComponentInChildren<RepeatedlyDragItemToChange>(true);
}

void JiaZiGameCtrl::Play() {
    m_finished = false;
    if (ViewDisplay* view = viewDisplay.get()) view->Show();
    if (RepeatedlyDragItemToChange* game = repeatedlyDragItemToChange.get())
        game->Play();
    else
        log::warn("JiaZiGameCtrl \"{}\": no RepeatedlyDragItemToChange to play", name());
}

void JiaZiGameCtrl::Finish() {
    // The last place can be reported twice (a second touch in the same
    // frame): the level hears of the frame once.
    if (m_finished) return;
    m_finished = true;
    if (ViewDisplay* view = viewDisplay.get()) view->Hide();
    if (Component* level = answering(kLevelOp))
        Engine::instance().sendMessage(&level->gameObject(), kLevelOp, {}, level->type().name);
    else
        log::warn("JiaZiGameCtrl \"{}\": nothing in the scene answers {}", name(), kLevelOp);
}

void JiaZiGameCtrl::remapAfterClone(const CloneMap& map) {
    repeatedlyDragItemToChange = map.remap(repeatedlyDragItemToChange);
    viewDisplay = map.remap(viewDisplay);
}

}  // namespace fl
