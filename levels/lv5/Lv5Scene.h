#pragma once
// The bamboo level's first scene, "Lv5" (see Lv5Scene.cpp for its tree).
namespace fl {

class Scene;

void buildLv5Scene(Scene& scene);

}  // namespace fl
