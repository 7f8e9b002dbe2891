#pragma once
// Demo scenes: small scenes that show one kit at work (a panel's groups
// entering one after another, an effect, a view), registered after the game's
// own scenes and opened with --scene NAME. Play scripts under tests/play/demo
// drive them headless and take pictures.
//
//   // app/demos/ViewDisplayDemo.cpp
//   FL_DEMO_SCENE("Demo_ViewDisplay") { ...build the scene's objects... }
#include <functional>
#include <string>
#include <vector>

namespace fl {
class Engine;
class Scene;
}  // namespace fl

namespace fl::app {

struct DemoScene {
    std::string name;
    std::function<void(Scene&)> build;
};

std::vector<DemoScene>& demoScenes();
bool addDemoScene(std::string name, std::function<void(Scene&)> build);
// Registers every demo scene after the game's own.
void registerDemoScenes(Engine& engine);

}  // namespace fl::app

#define FL_DEMO_CONCAT2(a, b) a##b
#define FL_DEMO_CONCAT(a, b) FL_DEMO_CONCAT2(a, b)
#define FL_DEMO_SCENE(NAME)                                                                   \
    static void FL_DEMO_CONCAT(fl_demo_build_, __LINE__)(::fl::Scene&);                      \
    [[maybe_unused]] static const bool FL_DEMO_CONCAT(fl_demo_added_, __LINE__) =            \
        ::fl::app::addDemoScene(NAME, &FL_DEMO_CONCAT(fl_demo_build_, __LINE__));            \
    static void FL_DEMO_CONCAT(fl_demo_build_, __LINE__)([[maybe_unused]] ::fl::Scene & scene)
