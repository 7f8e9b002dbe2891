/*
 * Creates effect copies and fades nodes. The two spawn overloads check their source, by path or by
 * object, and give null when it is missing; otherwise they pass the new copy to place, which
 * applies the options. fade stands apart and chooses what to animate from the kind of node it
 * gets.
 */
#include "interaction/effects/EffectSpawn.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_renderer.h"
#include "shell/runtime/DestroyByTime.h"

namespace fl::effects {
namespace {

GameObject* place(GameObject* copy, Vec3 at, const SpawnOptions& options) {
    if (!copy) return nullptr;
    // Place, scale and lifetime are set before the copy is switched on, so one made from an
    // inactive template first shows where it belongs. Playing comes after activation. A lifetime
    // of 0 or less adds no timer here.
    copy->transform().setPosition(at);
    if (options.resetScale) copy->transform().setLocalScale({1, 1, 1});
    if (options.lifetime > 0) copy->getOrAddComponent<DestroyByTime>()->time = options.lifetime;
    copy->setActive(true);
    if (options.play) copy->getOrAddComponent<ParticleSystem>()->play();
    return copy;
}

}  // namespace

GameObject* spawn(const std::string& path, GameObject* parent, Vec3 at, const SpawnOptions& options, const char* who) {
    // Without an engine the call gives null with no warning; an unknown path is logged with the
    // caller's name.
    if (!Engine::exists()) return nullptr;
    if (!Engine::instance().hasTemplate(path)) {
        log::warn("{}: there is no effect template \"{}\"; no effect is shown", who, path);
        return nullptr;
    }
    return place(Engine::instance().instantiate(path, parent), at, options);
}

GameObject* spawn(GameObject* templateObject, GameObject* parent, Vec3 at, const SpawnOptions& options,
                  const char* who) {
    if (!templateObject || !templateObject->alive()) {
        log::warn("{}: the effect template is missing; no effect is shown", who);
        return nullptr;
    }
    return place(Engine::instance().instantiate(templateObject, parent, false), at, options);
}

void fade(GameObject* node, float alpha, float seconds) {
    if (!node || !node->alive()) return;
    // The UI test comes first, so a node that is both a UI rectangle and a sprite fades through
    // its CanvasGroup, which is added when missing.
    if (node->transform().isRect() || node->getComponent<ui::Graphic>()) {
        auto* group = node->getOrAddComponent<ui::CanvasGroup>();
        // A fade still running would go on writing alpha against the new one, so it is dropped
        // first. With seconds at 0 or less the value is set at once.
        tween::kill(group, tween::Channel::Alpha);
        if (seconds > 0)
            tween::fadeTo(group, alpha, seconds);
        else
            group->alpha = alpha;
        return;
    }
    if (auto* sprite = node->getComponent<ui::SpriteRenderer>()) {
        tween::kill(sprite, tween::Channel::Alpha);
        if (seconds > 0)
            tween::fadeTo(sprite, alpha, seconds);
        else
            sprite->color.a = alpha;
        return;
    }
    log::warn("\"{}\" has neither a UI rectangle nor a sprite; it cannot fade", node->name());
}

}  // namespace fl::effects
