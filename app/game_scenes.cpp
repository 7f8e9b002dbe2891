#include "app/game_scenes.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fl::app {

void registerGameScenes(Engine& engine) {
    if (engine.sceneCount() == 0) log::warn("the game has no scenes of its own yet");
}

}  // namespace fl::app
