#pragma once
// The chestnut level's scene ("Lv4"); its tree is in Lv4Scene.cpp.
namespace fl {
class Scene;
void buildLv4Scene(Scene& scene);
}  // namespace fl
