/*
 * Holds the scenes that FL_DEMO_SCENE adds during static initialisation until they are registered
 * with an engine.
 */
#include "app/demo_scenes.h"

#include "engine/core/engine.h"

namespace fl::app {

std::vector<DemoScene>& demoScenes() {
    // Built on the first call, so it is ready whichever file's initialiser runs first.
    static std::vector<DemoScene> d;
    return d;
}

bool addDemoScene(std::string name, std::function<void(Scene&)> build) {
    demoScenes().push_back({std::move(name), std::move(build)});
    return true;
}

void registerDemoScenes(Engine& engine) {
    for (const auto& d : demoScenes()) engine.registerScene(d.name, d.build);
}

}  // namespace fl::app
