/*
 * Folds the enabled canvas groups from an object up through its parents into one alpha, one
 * interaction flag and one touch flag, all through a single shared upward walk.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_renderer.h"

namespace fl::ui {
namespace {

// Calls `visit` for every enabled group from the object upwards, stopping
// after a group that ignores its parents.
template <typename F>
void forEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->alive() || !c->enabled() || !c->is<CanvasGroup>()) continue;
            const auto& g = static_cast<const CanvasGroup&>(*c);
            visit(g);
            // The group has already been visited, so its own values still count; only those
            // further up, and later ones on this object, are left out.
            if (g.ignoreParentGroups) return;
        }
    }
}

}  // namespace

FL_REGISTER_COMPONENT(CanvasGroup) {}

float groupAlpha(const GameObject& object) {
    float a = 1.0f;
    forEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool groupsAllowInteraction(const GameObject& object) {
    bool ok = true;
    forEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool groupsBlockRaycasts(const GameObject& object) {
    bool ok = true;
    forEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

float effectiveAlpha(const GameObject& object) {
    if (!object.activeInHierarchy()) return 0.0f;
    float a = groupAlpha(object);
    // A disabled graphic falls through to the sprite, then to the groups alone. Two groups at 0.5
    // over a colour alpha of 0.8 give 0.2.
    if (const Graphic* g = object.getComponent<Graphic>(); g && g->enabled()) return a * g->color.a;
    if (const SpriteRenderer* s = object.getComponent<SpriteRenderer>(); s && s->enabled()) return a * s->color.a;
    return a;
}

}  // namespace fl::ui
