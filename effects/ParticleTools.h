#pragma once
// Draw order of effects: the sorting order of an object's sprite and
// particle system, on the object alone or on its whole subtree.
namespace fl {

class GameObject;
class ParticleSystem;
namespace ui {
class SpriteRenderer;
}

class ParticleTools {
public:
    // Sets `order` on the actor's sprite and particle system (each when
    // present and different); with `isRecursion` on every descendant too,
    // depth first.
    static void setRenderSortingLayerByActor(GameObject* actor, int order, bool isRecursion);
    static void setRenderSortingLayer(ui::SpriteRenderer* renderer, int order);
    static void setRenderSortingLayer(ParticleSystem* system, int order);
};

}  // namespace fl
