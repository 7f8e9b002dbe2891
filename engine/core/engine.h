#pragma once
// The engine: owns the scenes and their objects, runs the lifecycle of every
// component, and steps one frame at a time:
//
//   clock → main-thread queue → Input systems → pending starts → Early systems
//   → update → delayed self-calls → delayed calls → coroutines → Late systems
//   (tweens, physics, ...) → lateUpdate → Render systems → end-of-frame
//   coroutines → scene changes → freeing of destroyed objects.
//
// Modules (tweens, UI, physics, sound) hook into the frame as named systems.
#include "engine/core/coroutine.h"
#include "engine/core/event_bus.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

enum class Phase { Input, Early, Late, Render, EndOfFrame };

using SceneBuilder = std::function<void(Scene&)>;
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (there is one at a time).
    static Engine& instance();
    static bool exists();

    // ---- Frames
    // Runs one frame of `realDelta` seconds.
    void step(float realDelta);
    // Runs frames of a fixed step until `seconds` of real time have passed.
    void advance(float seconds, float frameStep = 1.0f / 60.0f);
    bool inFrame() const { return m_inFrame; }

    // A per-frame hook of a module, run in its phase in the order added.
    using SystemId = std::uint64_t;
    SystemId addSystem(Phase phase, std::string name, std::function<void()> fn);
    void removeSystem(SystemId id);
    bool hasSystem(std::string_view name) const;

    // ---- Scenes
    // Registers a scene; its build index is the order of registration.
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;
    std::string sceneNameAt(int buildIndex) const;
    int sceneCount() const { return static_cast<int>(m_sceneBuilders.size()); }
    Scene* activeScene() const { return m_active.get(); }
    Scene& persistentScene() { return *m_persistent; }
    // Replaces the active scene (objects kept across scene changes survive).
    // Inside a frame the change happens at the end of that frame. Returns
    // false (and logs) when no scene has that name.
    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    // Loads in the background; nullptr (and a log line) for an unknown scene.
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    // Moves the object's root into the scene of objects that survive scene changes.
    void dontDestroyOnLoad(GameObject* obj);
    // The scene currently being built (objects created without a parent go there).
    Scene* buildingScene() const { return m_buildingScene; }
    // Watchers of scene loading, each told the scene's name: `loadStarted`
    // when a load is asked for, in the background or not (work that can run
    // ahead of the build, like reading the scene's pictures, starts there),
    // `buildStarted` and
    // `buildEnded` around each scene build. Main thread; empty ones are skipped.
    struct SceneWatch {
        std::function<void(const std::string&)> loadStarted, buildStarted, buildEnded;
    };
    void watchScenes(SceneWatch watch) { m_sceneWatch = std::move(watch); }

    // ---- Templates ("resources" loaded by path)
    void registerTemplate(const std::string& path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    // Builds the template under `parent` (or at the active scene's root);
    // nullptr and a log line when no template has that path.
    GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);
    // Copies an existing object with its components and children.
    GameObject* instantiate(GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);

    // ---- Destroying
    // Gone for every lookup at once; memory is freed at the end of the frame.
    void destroy(GameObject* obj);
    void destroy(Component* c);
    // Destroys after `delay` seconds of game time (the wait dies with the object).
    void destroy(GameObject* obj, float delay);
    // Also frees the memory now. Never call it on an object whose callback is running.
    void destroyImmediate(GameObject* obj);
    void destroyImmediate(Component* c);

    // ---- Lookups over the loaded scenes (active scene first, then the persistent one)
    // A root-based path "Canvas/Panel/Button"; active objects only unless asked.
    GameObject* find(std::string_view path, bool includeInactive = false) const;
    // The first object with that name anywhere, in tree order.
    GameObject* findByName(std::string_view name, bool includeInactive = false) const;
    std::vector<GameObject*> rootObjects() const;
    template <typename T>
    T* findFirst(bool includeInactive = false) const {
        for (GameObject* r : rootObjects())
            if (T* c = r->getComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* r : rootObjects())
            for (T* c : r->getComponentsInChildren<T>(includeInactive)) out.push_back(c);
        return out;
    }

    // ---- Messages: operations by name
    // Calls `opName` on every component of `target` whose type has it (or on
    // the components of type `componentType` only). Returns how many were called.
    int sendMessage(GameObject* target, std::string_view opName, const Value& arg = {},
                    std::string_view componentType = {});
    // As sendMessage, and logs when nobody answered.
    int sendMessageRequireReceiver(GameObject* target, std::string_view opName, const Value& arg = {},
                                   std::string_view componentType = {});

    // ---- Services
    Scheduler& scheduler() { return m_scheduler; }
    EventBus& events() { return m_events; }
    CoroutineRunner& coroutines() { return m_coroutines; }

    // ---- Used by GameObject and Component
    void onObjectCreated(GameObject* obj);
    void onComponentAttached(Component* c);
    void onActiveChanged(GameObject* obj);
    void onEnabledChanged(Component* c);
    void onParentChanged(GameObject* obj);
    void scheduleInvoke(Component* c, const std::string& op, float delay, float interval);
    void cancelInvokes(const Component* c, const std::string* op);
    bool hasInvoke(const Component* c, const std::string* op) const;

    // Builds objects without waking them; when the outermost build scope ends,
    // everything created inside wakes up (awake, onEnable) in tree order.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    bool building() const { return m_buildDepth > 0; }

    std::size_t objectCount() const;

private:
    struct Invoke {
        Handle<Component> target;
        std::string op;
        double due;
        float interval;  // < 0: once
        std::uint64_t seq;
    };
    struct System {
        SystemId id;
        Phase phase;
        std::string name;
        std::function<void()> fn;
    };

    void runSystems(Phase phase);
    void runStarts();
    void runUpdates(bool late);
    void runInvokes();
    void refreshActivation(GameObject* obj, bool parentActive);
    void wake(GameObject* obj);
    void enableComponent(Component* c);
    void disableComponent(Component* c);
    void killComponent(Component* c);
    void killTree(GameObject* obj);
    void detach(GameObject* obj);
    void endBuild();
    void processSceneChanges();
    void activateScene(int buildIndex);
    void freeDestroyed();
    void unloadScene(Scene& scene);

    static Engine* s_instance;

    std::vector<std::pair<std::string, SceneBuilder>> m_sceneBuilders;
    std::map<std::string, TemplateBuilder, std::less<>> m_templates;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_buildingScene = nullptr;
    SceneWatch m_sceneWatch;
    int m_pendingSceneIndex = -1;
    std::shared_ptr<SceneLoad> m_asyncLoad;
    std::vector<std::shared_ptr<SceneLoad>> m_asyncQueue;

    int m_buildDepth = 0;
    std::vector<Handle<GameObject>> m_builtObjects;
    std::vector<Component*> m_startQueue;  // purged of the destroyed before they are freed
    std::vector<Component*> m_updateList;
    std::vector<Component*> m_lateUpdateList;
    std::vector<Invoke> m_invokes;
    std::uint64_t m_invokeSeq = 0;
    std::vector<GameObject*> m_freeObjects;
    std::vector<std::unique_ptr<Component>> m_freeComponents;
    std::vector<System> m_systems;
    SystemId m_nextSystemId = 1;
    bool m_inFrame = false;

    Scheduler m_scheduler;
    EventBus m_events;
    CoroutineRunner m_coroutines;
};

// Shorthands for the engine of this process.
inline Engine& engine() { return Engine::instance(); }
inline void destroy(GameObject* obj) { Engine::instance().destroy(obj); }
inline void destroy(Component* c) { Engine::instance().destroy(c); }

}  // namespace fl
