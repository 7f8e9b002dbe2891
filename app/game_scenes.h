#pragma once
// The build list: every scene of the game in play order (the order is the
// build index). A scene that is not built yet is simply not registered.
namespace fl {
class Engine;
}

namespace fl::app {

void registerGameScenes(Engine& engine);

}  // namespace fl::app
