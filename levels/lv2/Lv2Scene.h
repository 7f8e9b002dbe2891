#pragma once
// The mushroom level's scene ("Lv2"); its tree is in Lv2Scene.cpp.
namespace fl {
class Scene;
void buildLv2Scene(Scene& scene);
}  // namespace fl
