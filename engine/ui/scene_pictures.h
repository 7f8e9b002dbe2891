#pragma once
// Each scene's pictures read ahead, behind the loading screen. The sprites a
// scene's build asks for are remembered, in memory and in the picture cache
// folder ("scenes/", one list a scene, written when it changes), and the next
// background load of that scene starts reading them on worker threads
// (sprite_prefetch.h) while the loading screen shows its minimum time. Each
// frame the main thread takes what is ready into the sprite cache and makes
// its textures, so a scene whose pictures are ready appears without a stall.
// A scene built for the first time on a machine has no list yet and loads its
// pictures in its build, as before.
#include "engine/render/sprite_prefetch.h"

#include <string>
#include <vector>

namespace fl {
class Engine;
}

namespace fl::ui {

// Hooks the reading ahead into the engine's scene loading and frame.
void installScenePictures(Engine& engine);

// The sprites remembered for a scene (empty when none are).
std::vector<SpriteRequest> scenePictures(const std::string& scene);
// Forgets the lists held in memory; they are read from the folder again (tests:
// a new run of the game).
void forgetScenePictures();

}  // namespace fl::ui
