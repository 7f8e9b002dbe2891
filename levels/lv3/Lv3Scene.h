#pragma once
// The pumpkin level's scene ("Lv3"); its tree is in Lv3Scene.cpp.
namespace fl {
class Scene;
void buildLv3Scene(Scene& scene);
}  // namespace fl
