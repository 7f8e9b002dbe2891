#pragma once
// The scene's reward effects. Levels and UI call it through the singleton:
//
//   ParticleManager::Instance()->SmallSuccess(harp);     // a partial result
//   ParticleManager::Instance()->Success(window);        // a finished sub-task
//   ParticleManager::Instance()->BigSuccess();           // a level milestone
//   ParticleManager::Instance()->Show(pos, "Star");      // a named effect
//
// Effects are templates loaded by resource path (see ParticleTemplates.h).
// Each strength has a list of paths and a burst picks one of them at random
// (from GameRandom: different in every game, the same in seeded headless runs);
// named effects are found by the name of their template object. A spawned
// effect is a copy under the manager's canvas (or the parent asked for), at
// the world position asked for, playing at once and gone after 10 s.
//
// The lists start as the game's standard effects (a scene may set its own),
// so a manager made by Instance() in a scene that has none works as well; it
// puts its effects on the scene's first canvas.
#include "engine/core/math.h"
#include "engine/particles/random.h"
#include "engine/ui/canvas.h"
#include "runtime/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace fl {

class ParticleSystem;

// Effect names used as constants.
struct ParticleName {
    static constexpr const char* SmallSuccess = "SmallSuccess";
    static constexpr const char* Success = "Success";
};

class ParticleManager : public Singleton<ParticleManager> {
    FL_COMPONENT(ParticleManager, Singleton<ParticleManager>)

    ParticleManager();

    // Resource paths of the named effects and of the three strengths.
    std::vector<std::string> particlePathArray;
    std::vector<std::string> SmallSuccessPathArray;
    std::vector<std::string> SuccessPathArray;
    std::vector<std::string> BigSuccessPathArray;
    // Set-up only: CopyName() turns them into the path arrays.
    std::vector<Handle<GameObject>> particleArray;
    std::vector<Handle<GameObject>> SmallSuccessArray;
    std::vector<Handle<GameObject>> SuccessArray;
    std::vector<Handle<GameObject>> BigSuccessArray;
    // Where effects go when no parent is asked for; when empty, the nearest
    // canvas above the manager (or, for a manager on no canvas, the scene's first).
    Handle<ui::Canvas> canvas;

    // How long a spawned effect lives.
    static constexpr float kEffectLifetime = 10.0f;

    // Activates and plays a system of the scene ("缺失粒子" when there is none);
    // with a duration, stops it that many seconds later.
    void Play(ParticleSystem* particleSystem);
    void Play(ParticleSystem* particleSystem, float durationTime);

    // A random small-success effect there. Without any small-success effect
    // set up, the "SmallSuccess" named effect (or the first star) stands in.
    GameObject* SmallSuccess(Vec3 position);
    GameObject* SmallSuccess(GameObject* node);
    // The same at `node`, with the small-success sound when `withSound`, and
    // fading the node in (`withDisplay`) or out over 0.5 s.
    GameObject* SmallSuccess(GameObject* node, bool withSound, bool withDisplay);
    // A random success effect there, or at the manager.
    GameObject* Success(Vec3 position);
    GameObject* Success(GameObject* node);
    GameObject* Success();
    // A random big-success effect at the manager.
    GameObject* BigSuccess();

    // The named effect (see the matching rules in the .cpp).
    GameObject* Show(Vec3 position, const std::string& name, GameObject* parentTran = nullptr,
                     bool standardization = true);
    // The effect at particlePathArray[index], neither played on purpose nor
    // rescaled ("OutOfRange" past the end).
    GameObject* Show(Vec3 position, int index, GameObject* parentTran = nullptr);
    // A copy of a template (a loaded one, or by path) at the position.
    GameObject* ShowParticleWithTemplate(Vec3 position, GameObject* templateObject, GameObject* parentTran = nullptr,
                                         bool standardization = true);
    GameObject* ShowParticleWithTemplate(Vec3 position, const std::string& path, GameObject* parentTran = nullptr,
                                         bool standardization = true);
    // The template at a resource path, loaded once and kept (inactive) by the
    // manager; null, with a log line, when there is none.
    GameObject* GetTemplate(const std::string& path);

    // Show of index 0 at the origin.
    void Test();
    // Set-up aid: a path array shorter than its object array takes the
    // objects' names; then the object arrays are emptied.
    void CopyName();

    // The parent of effects spawned without one.
    GameObject* effectParent();

    void remapAfterClone(const CloneMap& map) override;

private:
    GameObject* randomFrom(const std::vector<std::string>& paths, Vec3 position, const char* strength);
    GameObject* templateHolder();

    std::map<std::string, Handle<GameObject>, std::less<>> m_templates;
    Handle<GameObject> m_holder;
};

}  // namespace fl
