#pragma once
// The builder of the watermelon level's first scene, "Lv1".
namespace fl {

class Scene;

void buildLv1Scene(Scene& scene);

}  // namespace fl
