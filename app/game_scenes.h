#pragma once
// The game's scenes and start-up.
namespace fl {
class Engine;
}

namespace fl::app {

// The build list: every scene of the game in play order (the order is the
// build index), then the templates loaded by resource path. A scene that is
// not built yet is simply not registered.
void registerGameScenes(Engine& engine);
// Once the first scene is loading: brings up the long-lived services (the
// scene loader, whose first fade-in uncovers the first scene).
void startGame(Engine& engine);

}  // namespace fl::app
