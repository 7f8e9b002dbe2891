/*
 * Both ways of spawning check their template, make the copy under the parent and pass it through
 * one function that applies the options. Callers get null when the engine or the template is
 * missing, so they must check before using the result.
 */
#include "effects/EffectSpawn.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "runtime/DestroyByTime.h"

namespace fl::effects {
namespace {

GameObject* place(GameObject* copy, Vec3 at, const SpawnOptions& options) {
    if (!copy) return nullptr;
    copy->transform().setPosition(at);
    if (options.resetScale) copy->transform().setLocalScale({1, 1, 1});
    // This replaces the time of a DestroyByTime the template already carries. With the default of
    // -1 the template's own timer, if it has one, stays as it is.
    if (options.lifetime > 0) copy->getOrAddComponent<DestroyByTime>()->time = options.lifetime;
    // A copy of a template that is kept inactive has to be switched on before it can play.
    copy->setActive(true);
    if (options.play) copy->getOrAddComponent<ParticleSystem>()->play();
    return copy;
}

}  // namespace

GameObject* spawn(const std::string& path, GameObject* parent, Vec3 at, const SpawnOptions& options, const char* who) {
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

}  // namespace fl::effects
