#pragma once
// The watermelon house's second scene, "Lv1_part2" (see Lv1_2Scene.cpp for its tree).
namespace fl {

class Scene;

void buildLv1Part2Scene(Scene& scene);

}  // namespace fl
