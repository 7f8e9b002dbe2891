#pragma once
// The victory panel every level shows, as a template loaded by resource path:
//
//   VictoryViewTemplate::Register(engine);                      // once, at start-up
//   GameObject* view = engine.instantiate(VictoryViewTemplate::kPath, canvas);
//   view->getComponent<VictoryView>()->nextSceneName = "Lv1_part2";
//   ...
//   VictoryView::Instance->Victory();
//
// What it looks like, in the order it comes in: the level dims behind a
// dusky veil; the gold panel pops up on slowly turning rays of light with
// its ribbon banner; three smiling stars pop in one after another; the big
// round next button springs up and keeps breathing. Confetti rains from the
// top and bursts from the ribbon's tails while the fanfare plays.
//
// Without a parent the panel is a root canvas of its own; under a parent it
// covers that parent and draws above the level's interface.
#include <string>

namespace fl {

class Engine;
class GameObject;

class VictoryViewTemplate {
public:
    static constexpr const char* kPath = "VictoryView";
    // Draws above the level's interface and its raised elements.
    static constexpr int kSortingOrder = 120;

    static void Register(Engine& engine);
    // The panel's tree (what the template builds).
    static GameObject* Build(GameObject* parent);
};

}  // namespace fl
