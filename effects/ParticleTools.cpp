/*
 * Writes one sorting order to the sprite and particle system found on an object, and on request to
 * its whole subtree; null targets and those already at that order are left untouched.
 */
#include "effects/ParticleTools.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/sprite_renderer.h"

namespace fl {

void ParticleTools::setRenderSortingLayer(ui::SpriteRenderer* renderer, int order) {
    if (renderer && renderer->sortingOrder != order) renderer->sortingOrder = order;
}

void ParticleTools::setRenderSortingLayer(ParticleSystem* system, int order) {
    if (system && system->sortingOrder != order) system->sortingOrder = order;
}

void ParticleTools::setRenderSortingLayerByActor(GameObject* actor, int order, bool isRecursion) {
    // A dead actor ends the walk here, so its children are not visited either.
    if (!actor || !actor->alive()) return;
    setRenderSortingLayer(actor->getComponent<ui::SpriteRenderer>(), order);
    setRenderSortingLayer(actor->getComponent<ParticleSystem>(), order);
    if (!isRecursion) return;
    for (GameObject* child : actor->children()) setRenderSortingLayerByActor(child, order, true);
}

}  // namespace fl
