#pragma once
// The bamboo house's second scene, "Lv5_part2" (see Lv5_2Scene.cpp for its tree).
namespace fl {

class Scene;

void buildLv5Part2Scene(Scene& scene);

}  // namespace fl
