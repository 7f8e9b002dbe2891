#pragma once
// The builders of the game's own shell scenes ("Start" and "Map").
namespace fl {

class Scene;

void buildStartScene(Scene& scene);
void buildMapScene(Scene& scene);

}  // namespace fl
