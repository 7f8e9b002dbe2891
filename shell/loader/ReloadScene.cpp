/*
 * Button handlers that reload the active scene, go to the scene named in ToScene or quit; the last
 * two are registered as ops under their method names.
 */
#include "shell/loader/ReloadScene.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/quit.h"
#include "engine/ui/button.h"
#include "shell/loader/MySceneLoader.h"

namespace fl {

FL_REGISTER_COMPONENT(ReloadScene) {}
FL_REGISTER_COMPONENT(GoScript) { t.op("GoToNextScene", &GoScript::GoToNextScene); }
FL_REGISTER_COMPONENT(closedemo) { t.op("CloseDemo", &closedemo::CloseDemo); }

void ReloadScene::start() {
    auto* button = gameObject().getComponent<ui::Button>();
    if (!button) {
        log::warn("ReloadScene on \"{}\" has no button", gameObject().name());
        return;
    }
    // The scene's name is read at the click, not here, and the handler captures nothing of this
    // component.
    button->onClick.addListener([] { MySceneLoader::LoadScene(Engine::instance().activeScene()->name()); });
}

void GoScript::GoToNextScene() { MySceneLoader::LoadScene(ToScene); }

void closedemo::CloseDemo() { requestQuit(); }

}  // namespace fl
