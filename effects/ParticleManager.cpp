/*
 * Requests for a reward effect are turned into a template, picked at random from a list or looked
 * up by name or index, and a copy of it is spawned at a world position. Templates are loaded on
 * first use and cached under an inactive holder, and the canvas that serves as default parent is
 * cached too. Both caches are handles, so an entry whose object has gone is simply found or loaded
 * again. Failures are logged and give null.
 */
#include "effects/ParticleManager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "effects/EffectSpawn.h"
#include "effects/ParticleTemplates.h"
#include "runtime/GameRandom.h"
#include "runtime/MySuperInvoke.h"
#include "sound/MyPlaySound.h"
#include "runtime/ObjectLook.h"

#include <algorithm>
#include <cctype>

namespace fl {

FL_REGISTER_COMPONENT(ParticleManager) {
    t.op("SmallSuccess", [](ParticleManager& m, const Value& v) { m.SmallSuccess(asObject(v)); });
    t.op("Success", [](ParticleManager& m, const Value& v) {
        // Without an object in the value the burst falls back to the manager's own position,
        // whereas SmallSuccess above only warns and shows nothing.
        if (GameObject* at = asObject(v))
            m.Success(at);
        else
            m.Success();
    });
    t.op("BigSuccess", [](ParticleManager& m, const Value&) { m.BigSuccess(); });
    t.op("Show", [](ParticleManager& m, const Value& v) { m.Show(m.transform().position(), asString(v)); });
    t.op("Test", &ParticleManager::Test);
    t.op("CopyName", &ParticleManager::CopyName);
}

namespace {

constexpr float kNodeFadeSeconds = 0.5f;

std::string lower(std::string_view s) { return lowerAscii(s); }

}  // namespace

// The lists are filled here, so they are usable before a scene sets its own: six named effects and
// two for each strength.
ParticleManager::ParticleManager()
    : particlePathArray(particle_paths::namedEffects()),
      SmallSuccessPathArray(particle_paths::smallSuccessEffects()),
      SuccessPathArray(particle_paths::successEffects()),
      BigSuccessPathArray(particle_paths::bigSuccessEffects()) {}

// ---- Systems of the scene

void ParticleManager::Play(ParticleSystem* particleSystem) {
    if (!particleSystem || !particleSystem->alive()) {
        log::error("缺失粒子: ParticleManager.Play has no particle system to play");
        return;
    }
    particleSystem->gameObject().setActive(true);
    particleSystem->play();
}

void ParticleManager::Play(ParticleSystem* particleSystem, float durationTime) {
    Play(particleSystem);
    // The call above has already logged a missing system, so this only avoids setting a timer for
    // it.
    if (!particleSystem || !particleSystem->alive()) return;
    // The system may be destroyed during the wait; the handle then gives null and nothing is
    // stopped.
    MySuperInvoke::Run(durationTime, [system = Handle<ParticleSystem>(particleSystem)] {
        if (ParticleSystem* s = system.get()) s->stop();
    });
}

// ---- Where effects go

GameObject* ParticleManager::effectParent() {
    // The order of the search matters: the canvas set or found earlier, then the nearest one above
    // the manager, then the first in the scene. What is found is stored, so later calls end at
    // this line until that canvas is gone.
    if (ui::Canvas* c = canvas.get()) return &c->gameObject();
    if (ui::Canvas* above = gameObject().getComponentInParent<ui::Canvas>(true)) {
        canvas = above;
        return &above->gameObject();
    }
    if (ui::Canvas* first = Engine::instance().findFirst<ui::Canvas>()) {
        // The first canvas found may be nested in another; its root is taken so that effects don't
        // hang under some inner panel.
        ui::Canvas* root = first->rootCanvas() ? first->rootCanvas() : first;
        log::info("ParticleManager: not on a canvas; effects go on \"{}\"", root->gameObject().name());
        canvas = root;
        return &root->gameObject();
    }
    log::warn("ParticleManager: there is no canvas in the scene; effects go at the scene's root");
    return nullptr;
}

GameObject* ParticleManager::templateHolder() {
    if (GameObject* h = m_holder.get()) return h;
    GameObject* h = GameObject::create("(effect templates)", &gameObject());
    // Loaded templates stay hidden under this inactive object. Their copies go under another
    // parent and are switched on by the spawn.
    h->setActive(false);
    m_holder = h;
    return h;
}

GameObject* ParticleManager::GetTemplate(const std::string& path) {
    // An entry can outlive its object. A dead handle falls through to a fresh load, which
    // overwrites the entry below.
    if (auto it = m_templates.find(path); it != m_templates.end())
        if (GameObject* loaded = it->second.get()) return loaded;
    if (!Engine::instance().hasTemplate(path)) {
        log::warn("ParticleManager: there is no effect template \"{}\"", path);
        return nullptr;
    }
    GameObject* loaded = Engine::instance().instantiate(path, templateHolder());
    // A failed load is not cached, so the next request tries again.
    if (!loaded) return nullptr;
    m_templates[path] = loaded;
    return loaded;
}

// ---- Spawning

GameObject* ParticleManager::ShowParticleWithTemplate(Vec3 position, GameObject* templateObject, GameObject* parentTran,
                                                      bool standardization) {
    if (!templateObject) {
        log::warn("ParticleManager: no effect template was given; nothing is shown");
        return nullptr;
    }
    GameObject* parent = parentTran ? parentTran : effectParent();
    effects::SpawnOptions options;
    // With `standardization` the copy gets local scale 1 under its new parent; without it the
    // scale from the template is kept.
    options.resetScale = standardization;
    // This overrides the shorter or longer time a template may have set for itself.
    options.lifetime = kEffectLifetime;
    options.play = true;
    return effects::spawn(templateObject, parent, position, options, "ParticleManager");
}

GameObject* ParticleManager::ShowParticleWithTemplate(Vec3 position, const std::string& path, GameObject* parentTran,
                                                      bool standardization) {
    GameObject* templateObject = GetTemplate(path);
    if (!templateObject) return nullptr;
    return ShowParticleWithTemplate(position, templateObject, parentTran, standardization);
}

GameObject* ParticleManager::randomFrom(const std::vector<std::string>& paths, Vec3 position, const char* strength) {
    // An empty list has to stop here, since there would be no valid index to draw.
    if (paths.empty()) {
        log::error("ParticleManager: no {} effects are set up; nothing is shown", strength);
        return nullptr;
    }
    // Random in play; headless runs and tests seed the game's one source.
    const int i = GameRandom::Index(static_cast<int>(paths.size()));
    return ShowParticleWithTemplate(position, paths[static_cast<std::size_t>(i)]);
}

GameObject* ParticleManager::SmallSuccess(Vec3 position) {
    // Only an empty list leads to the named effect; a listed path that fails to load gives null
    // instead.
    if (SmallSuccessPathArray.empty()) return Show(position, ParticleName::SmallSuccess);
    return randomFrom(SmallSuccessPathArray, position, "small-success");
}

GameObject* ParticleManager::SmallSuccess(GameObject* node) {
    if (!node) {
        log::warn("ParticleManager: SmallSuccess without a place; nothing is shown");
        return nullptr;
    }
    return SmallSuccess(node->transform().position());
}

GameObject* ParticleManager::SmallSuccess(GameObject* node, bool withSound, bool withDisplay) {
    GameObject* shown = SmallSuccess(node);
    // The missing node has been logged by the call above. With a node, the sound and the fade go
    // ahead even when no effect could be shown.
    if (!node) return shown;
    if (withSound) MyPlaySound::SmallSuccess();
    look::fade(node, withDisplay ? 1.0f : 0.0f, kNodeFadeSeconds);
    return shown;
}

GameObject* ParticleManager::Success(Vec3 position) { return randomFrom(SuccessPathArray, position, "success"); }

GameObject* ParticleManager::Success(GameObject* node) {
    if (!node) {
        log::warn("ParticleManager: Success without a place; nothing is shown");
        return nullptr;
    }
    return Success(node->transform().position());
}

GameObject* ParticleManager::Success() { return Success(transform().position()); }

GameObject* ParticleManager::BigSuccess() {
    return randomFrom(BigSuccessPathArray, transform().position(), "big-success");
}

// Named effects: the first template whose name is the name asked for (in
// any case); else the first whose name contains it; else, for "SmallSuccess",
// the first star.
GameObject* ParticleManager::Show(Vec3 position, const std::string& name, GameObject* parentTran,
                                  bool standardization) {
    const std::string wanted = lower(name);
    std::vector<GameObject*> loaded;
    for (const std::string& path : particlePathArray) {
        // One template that can't be loaded ends the whole search with null, even if a later path
        // would have matched. Every entry of `particlePathArray` must therefore be registered.
        GameObject* t = GetTemplate(path);
        if (!t) {
            log::warn("ParticleManager: the effect \"{}\" was not looked for further", name);
            return nullptr;
        }
        // An exact match returns at once, so the templates after it aren't loaded. Partial matches
        // have to wait until the whole list has been seen: an exact name further down wins over an
        // earlier name that only contains the text.
        if (lower(t->name()) == wanted) return ShowParticleWithTemplate(position, t, parentTran, standardization);
        loaded.push_back(t);
    }
    auto firstContaining = [&](std::string_view part) -> GameObject* {
        for (GameObject* t : loaded)
            if (lower(t->name()).find(part) != std::string::npos) return t;
        return nullptr;
    };
    // Every name contains the empty string, so without this check an empty request would show the
    // first effect.
    GameObject* found = wanted.empty() ? nullptr : firstContaining(wanted);
    // The part is given in lower case because the names are lowered before they are compared.
    if (!found && wanted == lower(ParticleName::SmallSuccess)) found = firstContaining("star");
    if (!found) {
        log::warn("don't have particle :{}", name);
        return nullptr;
    }
    return ShowParticleWithTemplate(position, found, parentTran, standardization);
}

GameObject* ParticleManager::Show(Vec3 position, int index, GameObject* parentTran) {
    if (index < 0 || index >= static_cast<int>(particlePathArray.size())) {
        log::error("OutOfRange: there is no named effect {} (there are {})", index, particlePathArray.size());
        return nullptr;
    }
    GameObject* t = GetTemplate(particlePathArray[static_cast<std::size_t>(index)]);
    if (!t) return nullptr;
    effects::SpawnOptions options;
    // `resetScale` and `play` keep their default of false, so the copy keeps the template's scale
    // and starts only if the template does so by itself.
    options.lifetime = kEffectLifetime;
    return effects::spawn(t, parentTran ? parentTran : effectParent(), position, options, "ParticleManager");
}

void ParticleManager::Test() { Show(Vec3{}, 0); }

void ParticleManager::CopyName() {
    auto copy = [](std::vector<Handle<GameObject>>& objects, std::vector<std::string>& paths) {
        // Names replace the paths only when there are fewer paths than objects. With the two
        // standard small-success paths, two objects change nothing, while three clear the list and
        // put in three names. An object that is gone is left out, so the result can be shorter
        // than the object list.
        if (paths.size() < objects.size()) {
            paths.clear();
            for (const Handle<GameObject>& h : objects) {
                if (GameObject* o = h.get())
                    paths.push_back(o->name());
                else
                    log::warn("ParticleManager: CopyName skips an effect object that is gone");
            }
        }
        // The objects are dropped in both cases, so a second call finds nothing to copy and leaves
        // the paths alone.
        objects.clear();
    };
    copy(particleArray, particlePathArray);
    copy(SmallSuccessArray, SmallSuccessPathArray);
    copy(SuccessArray, SuccessPathArray);
    copy(BigSuccessArray, BigSuccessPathArray);
}

void ParticleManager::remapAfterClone(const CloneMap& map) {
    // Every handle kept here is passed through the map, including the cached templates, so that
    // the clone works with its own copies where there are any.
    canvas = map.remap(canvas);
    m_holder = map.remap(m_holder);
    for (auto& [path, h] : m_templates) h = map.remap(h);
    for (auto* list : {&particleArray, &SmallSuccessArray, &SuccessArray, &BigSuccessArray})
        for (auto& h : *list) h = map.remap(h);
}

}  // namespace fl
