/*
 * Drives the game frame by frame and decides when each component's callbacks run. Flags on the
 * component record whether it is awoken, enabled and started, and every creation, activation or
 * enabling change goes through them, so awake and start run once and onEnable and onDisable
 * alternate. Destroying has two steps: the callbacks run and the object is marked dead at once,
 * while its memory waits until freeDestroyed has purged the raw pointers from the run lists.
 * Callbacks may change the very lists being walked, so the loops that call them use copies,
 * handles or a size taken beforehand.
 */
#include "engine/core/engine.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

namespace fl {

Engine* Engine::s_instance = nullptr;

namespace {

std::string describe(const Component* c) { return c->typeName() + " on \"" + c->gameObject().name() + "\""; }

// Runs one callback of the game; a failure is logged and the frame goes on.
// `who` names the callback's owner only when something failed.
template <typename F>
void shieldedCall(const char* what, const std::function<std::string()>& who, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error("{} of {} failed: {}", what, who(), e.what());
    } catch (...) {
        log::error("{} of {} failed", what, who());
    }
}

template <typename F>
void shielded(const char* what, const std::string& who, F&& fn) {
    shieldedCall(what, [&] { return who; }, fn);
}

// The description is built only on failure, after the callback has run, so the component must
// still be in memory then. destroy() merely queues it for freeing, which lets a component destroy
// itself in its own callback.
template <typename F>
void shielded(const char* what, const Component* c, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error("{} of {} failed: {}", what, describe(c), e.what());
    } catch (...) {
        log::error("{} of {} failed", what, describe(c));
    }
}

}  // namespace

Engine::Engine() {
    if (s_instance) log::error("a second engine was created; the first one is replaced");
    s_instance = this;
    Time::reset();
    // An unnamed scene with no build index stands in until the first load, so parentless objects
    // always have a scene to go to.
    m_active = std::make_unique<Scene>("", -1);
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, true);
}

// Objects go first, because killing a component runs its callbacks and still touches the
// coroutines and delayed calls. The instance pointer is cleared last, for callbacks that ask for
// the engine, and only if no later engine has replaced this one.
Engine::~Engine() {
    m_inFrame = false;
    unloadScene(*m_active);
    unloadScene(*m_persistent);
    freeDestroyed();
    m_coroutines.clear();
    m_scheduler.killAll();
    m_events.clear();
    m_systems.clear();
    main_queue::clear();
    if (s_instance == this) s_instance = nullptr;
}

Engine& Engine::instance() {
    if (!s_instance) {
        log::error("the engine was used before it was created");
        std::terminate();
    }
    return *s_instance;
}

bool Engine::exists() { return s_instance != nullptr; }

// ---------------------------------------------------------------- frames

void Engine::step(float realDelta) {
    // While this is set, loadScene only notes the request. It stays set through
    // processSceneChanges, so a load asked for by an awake of the new scene waits for the next
    // frame instead of nesting.
    m_inFrame = true;
    Time::advance(realDelta);
    main_queue::drain();
    runSystems(Phase::Input);
    runStarts();
    runSystems(Phase::Early);
    runUpdates(false);
    runInvokes();
    m_scheduler.tick();
    m_coroutines.resumeFrame();
    runSystems(Phase::Late);
    runUpdates(true);
    runSystems(Phase::Render);
    m_coroutines.resumeEndOfFrame();
    runSystems(Phase::EndOfFrame);
    processSceneChanges();
    freeDestroyed();
    m_inFrame = false;
}

void Engine::advance(float seconds, float frameStep) {
    if (frameStep <= 0) frameStep = 1.0f / 60.0f;
    // Rounds up, so a remainder gets a whole frame: a quotient of 4.4 runs 5 frames. The small
    // subtraction absorbs rounding noise, so 60.00001 gives 60 frames and not 61.
    int frames = static_cast<int>(std::ceil(seconds / frameStep - 1e-4));
    for (int i = 0; i < frames; ++i) step(frameStep);
}

Engine::SystemId Engine::addSystem(Phase phase, std::string name, std::function<void()> fn) {
    SystemId id = m_nextSystemId++;
    m_systems.push_back(System{id, phase, std::move(name), std::move(fn)});
    return id;
}

// Only empties the function. The entry is erased after the loop in runSystems, so a system can
// remove itself or another without shifting the indices in use.
void Engine::removeSystem(SystemId id) {
    for (auto& s : m_systems)
        if (s.id == id) s.fn = nullptr;
}

bool Engine::hasSystem(std::string_view name) const {
    return std::any_of(m_systems.begin(), m_systems.end(), [&](const System& s) { return s.fn && s.name == name; });
}

void Engine::runSystems(Phase phase) {
    // Systems added during this pass land beyond n and are not run in it.
    std::size_t n = m_systems.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_systems[i].phase != phase || !m_systems[i].fn) continue;
        // The running function is a copy: adding a system may move the list, and a system removing
        // itself empties the stored one.
        auto fn = m_systems[i].fn;
        shielded("system", m_systems[i].name, fn);
    }
    std::erase_if(m_systems, [](const System& s) { return !s.fn; });
}

// A start may create components that need starting too; they form the next round and still start
// in this frame. After 64 rounds the rest stay queued for the next frame, so an endless chain of
// creations cannot hang this one.
void Engine::runStarts() {
    for (int round = 0; round < 64 && !m_startQueue.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(m_startQueue);
        for (Component* c : batch) {
            if (!c->alive()) continue;
            // Cleared even when the component is skipped for being disabled, so that enabling it
            // again puts it back in the queue.
            c->m_startQueued = false;
            if (c->m_started || !c->m_enabledCalled) continue;
            // Set before the call, so a start that fails is not tried again.
            c->m_started = true;
            shielded("start", c, [c] { c->start(); });
        }
    }
}

// Components enabled during the pass are appended beyond n and wait for the next one. Indexing
// survives the list growing, which iterators would not. Disabled and destroyed components stay
// listed until freeDestroyed and are passed over here; one whose start has not run yet is passed
// over as well.
void Engine::runUpdates(bool late) {
    std::vector<Component*>& list = late ? m_lateUpdateList : m_updateList;
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->alive() || !c->m_enabledCalled || !c->m_started) continue;
        if (late)
            shielded("lateUpdate", c, [c] { c->lateUpdate(); });
        else
            shielded("update", c, [c] { c->update(); });
    }
}

void Engine::scheduleInvoke(Component* c, const std::string& op, float delay, float interval) {
    if (!c->type().findOp(op)) {
        log::warn("{} has no operation \"{}\" to call later", describe(c), op);
        return;
    }
    // A negative delay counts as zero. The sequence number identifies the entry later, since its
    // place in the list can change.
    m_invokes.push_back(Invoke{Handle<Component>(c), op, Time::timeExact() + std::max(0.0f, delay), interval, m_invokeSeq++});
}

// A null `op` cancels every call of the component. Entries are only emptied here and erased at the
// end of runInvokes, so cancelling from within a delayed call is possible.
void Engine::cancelInvokes(const Component* c, const std::string* op) {
    for (auto& inv : m_invokes)
        if (inv.target.get() == c && (!op || inv.op == *op)) inv.target.reset();
}

bool Engine::hasInvoke(const Component* c, const std::string* op) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [&](const Invoke& inv) { return inv.target.get() == c && (!op || inv.op == *op); });
}

// The due calls are collected before the first one runs, so a call scheduled by another waits for
// the next frame even with no delay. Sorting by time and then sequence number runs calls due at
// the same moment in the order they were scheduled.
void Engine::runInvokes() {
    const double now = Time::timeExact();
    const std::uint64_t limit = m_invokeSeq;
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& inv : m_invokes)
        if (inv.seq < limit && inv.due <= now && inv.target) due.emplace_back(inv.due, inv.seq);
    std::sort(due.begin(), due.end());
    for (auto [when, seq] : due) {
        // Looked up afresh each time, because an earlier call may have cancelled this one or made
        // the list grow and move.
        auto it = std::find_if(m_invokes.begin(), m_invokes.end(), [seq = seq](const Invoke& i) { return i.seq == seq; });
        if (it == m_invokes.end() || !it->target) continue;
        Component* c = it->target.get();
        std::string op = it->op;
        // The entry is settled before the call, so the callback can cancel its own repetition. A
        // repeating call moves on from its due time and not from now: due at 1.0 every 0.5 and
        // reached at 2.2, it runs once, becomes due at 1.5 and runs again next frame. The minimum
        // keeps an interval of 0 advancing.
        if (it->interval < 0)
            it->target.reset();
        else
            it->due += std::max(it->interval, 1e-4f);
        const Operation* fn = c->type().findOp(op);
        if (fn) shieldedCall("delayed call", [&] { return describe(c) + " \"" + op + "\""; }, [&] { (*fn)(*c, Value{}); });
    }
    std::erase_if(m_invokes, [](const Invoke& i) { return !i.target; });
}

// ---------------------------------------------------------------- lifecycle

Engine::BuildScope::BuildScope() { ++Engine::instance().m_buildDepth; }

// The depth is already 0 when endBuild runs, so objects created by an awake are activated at once
// and not collected.
Engine::BuildScope::~BuildScope() {
    Engine& e = Engine::instance();
    if (--e.m_buildDepth == 0) e.endBuild();
}

// Objects are woken in creation order, but each one wakes its children with it, so a child already
// woken through its parent is skipped. Handles are needed because an awake may destroy objects
// later in the list. An object that is inactive, or under an inactive parent, stays unwoken until
// it is activated.
void Engine::endBuild() {
    std::vector<Handle<GameObject>> built;
    built.swap(m_builtObjects);
    for (auto& h : built) {
        GameObject* obj = h.get();
        if (!obj || obj->m_woken) continue;
        bool parentActive = obj->m_parent ? obj->m_parent->m_activeInHierarchy : true;
        refreshActivation(obj, parentActive);
    }
}

// A root goes to the scene being built if there is one, else to the active scene. Inside a build
// scope activation is put off until endBuild, so that no awake sees a half-built tree.
void Engine::onObjectCreated(GameObject* obj) {
    if (!obj->m_parent) {
        Scene* s = m_buildingScene ? m_buildingScene : m_active.get();
        obj->m_scene = s;
        s->m_roots.push_back(obj);
    }
    if (m_buildDepth > 0) {
        m_builtObjects.emplace_back(obj);
        return;
    }
    refreshActivation(obj, obj->m_parent ? obj->m_parent->m_activeInHierarchy : true);
}

void Engine::onComponentAttached(Component* c) {
    GameObject* obj = c->m_gameObject;
    if (!obj->m_woken || !obj->m_activeInHierarchy) return;  // wakes with its object
    if (!c->m_awoken) {
        c->m_awoken = true;
        shielded("awake", c, [c] { c->awake(); });
    }
    // Checked again after awake, which may have destroyed or disabled the component, or enabled it
    // already.
    if (c->alive() && obj->alive() && c->m_enabled && !c->m_enabledCalled) enableComponent(c);
}

// An unwoken object under construction keeps only its own setting; endBuild works out the rest.
void Engine::onActiveChanged(GameObject* obj) {
    if (m_buildDepth > 0 && !obj->m_woken) return;
    refreshActivation(obj, obj->m_parent ? obj->m_parent->m_activeInHierarchy : true);
}

void Engine::onParentChanged(GameObject* obj) {
    if (!obj || (m_buildDepth > 0 && !obj->m_woken)) return;
    refreshActivation(obj, obj->m_parent ? obj->m_parent->m_activeInHierarchy : true);
}

// On an object that has not woken or is inactive, only the setting changes, and wake reads it
// later. The awake here serves a component enabled by a sibling's awake before its own turn has
// come.
void Engine::onEnabledChanged(Component* c) {
    GameObject* obj = c->m_gameObject;
    if (c->m_enabled) {
        if (!obj->m_woken || !obj->m_activeInHierarchy) return;
        if (!c->m_awoken) {
            c->m_awoken = true;
            shielded("awake", c, [c] { c->awake(); });
            if (!c->alive()) return;
        }
        if (!c->m_enabledCalled) enableComponent(c);
    } else if (c->m_enabledCalled) {
        disableComponent(c);
    }
}

// An object is active in the hierarchy when it and its parent are. An already active object is
// woken again, which is harmless because the component flags skip what has been done and pick up
// what has not. Deactivation stops the coroutines of every component, disabled ones included.
void Engine::refreshActivation(GameObject* obj, bool parentActive) {
    if (!obj->alive()) return;
    bool now = obj->m_activeSelf && parentActive;
    bool was = obj->m_activeInHierarchy;
    obj->m_activeInHierarchy = now;
    if (now) {
        wake(obj);
        if (!obj->alive()) return;
    } else if (was) {
        std::vector<Handle<Component>> comps;
        for (auto& c : obj->m_components) comps.emplace_back(c.get());
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            m_coroutines.stopAll(c);
            if (c->m_enabledCalled) disableComponent(c);
        }
    } else {
        return;  // was and stays inactive: nothing below changes
    }
    // The children are held by handle because callbacks may destroy them or move them to another
    // parent; a moved child is left to its new parent. The active state is read anew for each, as
    // a callback may have changed it.
    std::vector<Handle<GameObject>> kids(obj->m_children.begin(), obj->m_children.end());
    for (auto& h : kids)
        if (GameObject* k = h.get(); k && k->m_parent == obj) refreshActivation(k, obj->m_activeInHierarchy);
}

// Each component gets awake directly followed by onEnable before the next one has its turn, so a
// component's onEnable cannot count on later siblings being awake. A disabled component still gets
// awake. The walk ends as soon as a callback destroys or deactivates the object.
void Engine::wake(GameObject* obj) {
    obj->m_woken = true;
    std::vector<Handle<Component>> comps;
    comps.reserve(obj->m_components.size());
    for (auto& c : obj->m_components) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.get();
        if (!c) continue;
        if (!c->m_awoken) {
            c->m_awoken = true;
            shielded("awake", c, [c] { c->awake(); });
            if (!obj->alive() || !obj->m_activeInHierarchy) return;
        }
        if (c->alive() && c->m_enabled && !c->m_enabledCalled) enableComponent(c);
        if (!obj->alive() || !obj->m_activeInHierarchy) return;
    }
}

void Engine::enableComponent(Component* c) {
    // Set before the callback, so that a component disabling itself in onEnable gets its
    // onDisable. The check after the call then keeps it out of the lists.
    c->m_enabledCalled = true;
    shielded("onEnable", c, [c] { c->onEnable(); });
    if (!c->alive() || !c->m_enabledCalled) return;
    if (!c->m_started && !c->m_startQueued) {
        c->m_startQueued = true;
        m_startQueue.push_back(c);
    }
    const TypeInfo& t = c->type();
    // The flag outlives a disable until freeDestroyed drops the entry, so disabling and enabling
    // again within a frame does not list the component twice, which would update it twice.
    if (t.hasUpdate && !c->m_inUpdateList) {
        c->m_inUpdateList = true;
        m_updateList.push_back(c);
    }
    if (t.hasLateUpdate && !c->m_inLateUpdateList) {
        c->m_inLateUpdateList = true;
        m_lateUpdateList.push_back(c);
    }
}

// The run lists are left alone here, since one of them may be being walked; freeDestroyed removes
// the entry.
void Engine::disableComponent(Component* c) {
    c->m_enabledCalled = false;
    shielded("onDisable", c, [c] { c->onDisable(); });
}

// onDisable comes before onDestroy, and a component that never woke gets neither. Coroutines and
// delayed calls are dropped after onDestroy, so what it starts goes too. The component is marked
// dead last, so its callbacks still find it alive.
void Engine::killComponent(Component* c) {
    if (c->m_destroyCalled) return;
    c->m_destroyCalled = true;
    if (c->m_enabledCalled) disableComponent(c);
    if (c->m_awoken) shielded("onDestroy", c, [c] { c->onDestroy(); });
    m_coroutines.stopAll(c);
    cancelInvokes(c, nullptr);
    c->markDead();
}

void Engine::killTree(GameObject* obj) {
    // Children first, so a parent's onDestroy still sees a consistent (dying) tree.
    std::vector<GameObject*> kids = obj->m_children;
    for (GameObject* k : kids)
        if (k->alive()) killTree(k);
    std::vector<Component*> comps;
    for (auto& c : obj->m_components) comps.push_back(c.get());
    for (Component* c : comps) killComponent(c);
    obj->m_activeInHierarchy = false;
    obj->markDead();
}

// A child is listed by its parent and a root by its scene, so only one list has to be cleared.
void Engine::detach(GameObject* obj) {
    if (GameObject* p = obj->m_parent) {
        std::erase(p->m_children, obj);
        obj->m_parent = nullptr;
    } else if (obj->m_scene) {
        std::erase(obj->m_scene->m_roots, obj);
    }
    obj->m_scene = nullptr;
}

void Engine::destroy(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    killTree(obj);
    detach(obj);
    // Callers further up the stack may still hold the pointer, so the memory is not released here.
    m_freeObjects.push_back(obj);
}

void Engine::destroy(Component* c) {
    if (!c || !c->alive()) return;
    killComponent(c);
    GameObject* obj = c->m_gameObject;
    // Searched only after the callbacks have run, since they may have changed the component list.
    // Ownership then passes from the object to the list of components to free.
    auto it = std::find_if(obj->m_components.begin(), obj->m_components.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != obj->m_components.end()) {
        m_freeComponents.push_back(std::move(*it));
        obj->m_components.erase(it);
    }
}

void Engine::destroy(GameObject* obj, float delay) {
    if (!obj || !obj->alive()) return;
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine's frame while captures would end with the temporary lambda. If the
    // object is already gone when the wait ends, the handle gives null and nothing happens.
    Handle<GameObject> h(obj);
    // Kept outside the scheduler so that clearing delayed calls spares it,
    // and tied to the object so it goes with it.
    m_coroutines.start(
        [](Handle<GameObject> target, float d) -> Co {
            co_await seconds(d);
            if (GameObject* o = target.get()) Engine::instance().destroy(o);
        }(h, delay),
        nullptr);
}

// Frees everything waiting to be freed, not just this object.
void Engine::destroyImmediate(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    destroy(obj);
    freeDestroyed();
}

void Engine::destroyImmediate(Component* c) {
    if (!c || !c->alive()) return;
    destroy(c);
    freeDestroyed();
}

void Engine::freeDestroyed() {
    // True means the entry leaves the list. A living component that is disabled also loses its
    // list flags, so that enableComponent can list it again.
    auto stale = [](Component* c) {
        if (c->alive() && c->m_enabledCalled) return false;
        if (c->alive()) {
            c->m_inUpdateList = false;
            c->m_inLateUpdateList = false;
        }
        return true;
    };
    std::erase_if(m_updateList, [&](Component* c) {
        bool s = stale(c);
        return s;
    });
    std::erase_if(m_lateUpdateList, [&](Component* c) { return stale(c); });
    // A still-living component in the update list keeps its flag; re-mark the
    // ones that are in both lists so neither is dropped twice.
    for (Component* c : m_updateList) c->m_inUpdateList = true;
    for (Component* c : m_lateUpdateList) c->m_inLateUpdateList = true;
    // The run lists hold raw pointers, so they must be purged of dead components before the memory
    // is released below.
    std::erase_if(m_startQueue, [](Component* c) { return !c->alive(); });
    std::vector<GameObject*> objs;
    objs.swap(m_freeObjects);
    for (GameObject* o : objs) delete o;
    m_freeComponents.clear();
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    // Registering a known name replaces its builder and keeps its build index.
    for (auto& [n, b] : m_sceneBuilders)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    m_sceneBuilders.emplace_back(name, std::move(builder));
}

bool Engine::hasScene(std::string_view name) const { return buildIndexOf(name) >= 0; }

int Engine::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_sceneBuilders.size(); ++i)
        if (m_sceneBuilders[i].first == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::sceneNameAt(int i) const {
    if (i < 0 || i >= sceneCount()) return {};
    return m_sceneBuilders[static_cast<std::size_t>(i)].first;
}

bool Engine::loadScene(const std::string& name) {
    int i = buildIndexOf(name);
    if (i < 0) {
        log::error("scene \"{}\" is not in the build list", name);
        return false;
    }
    return loadScene(i);
}

bool Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::error("no scene has build index {}", buildIndex);
        return false;
    }
    if (m_sceneWatch.loadStarted) m_sceneWatch.loadStarted(sceneNameAt(buildIndex));
    // Only one pending index is kept, so of several loads asked for in a frame the last one wins.
    // True means the request was accepted, not that the scene is already there.
    if (m_inFrame)
        m_pendingSceneIndex = buildIndex;
    else
        activateScene(buildIndex);
    return true;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(const std::string& name) {
    int i = buildIndexOf(name);
    if (i < 0) {
        log::error("scene \"{}\" is not in the build list", name);
        return nullptr;
    }
    return loadSceneAsync(i);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::error("no scene has build index {}", buildIndex);
        return nullptr;
    }
    if (m_asyncLoad && !m_asyncLoad->isDone)
        log::warn("scene \"{}\" was still loading; \"{}\" loads after it", m_asyncLoad->sceneName, sceneNameAt(buildIndex));
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = sceneNameAt(buildIndex);
    load->buildIndex = buildIndex;
    // Loads are worked through in the order asked for, while m_asyncLoad remembers just the
    // newest, for the warning above.
    m_asyncQueue.push_back(load);
    m_asyncLoad = load;
    if (m_sceneWatch.loadStarted) m_sceneWatch.loadStarted(load->sceneName);
    return load;
}

// A direct load takes the whole turn, and background loads make no progress in that frame.
// Otherwise the front of the queue climbs from 0 through 0.3 and 0.6 to 0.9 in three frames and
// can activate in the fourth.
void Engine::processSceneChanges() {
    if (m_pendingSceneIndex >= 0) {
        int i = m_pendingSceneIndex;
        m_pendingSceneIndex = -1;
        activateScene(i);
        return;
    }
    if (m_asyncQueue.empty()) return;
    auto load = m_asyncQueue.front();
    if (load->progress < 0.9f) {
        // The build happens at activation; the climb stands for the work of reading it in.
        load->progress = std::min(0.9f, load->progress + 0.3f);
        return;
    }
    // A load held back here also holds back those queued behind it, but not direct loads.
    if (!load->allowSceneActivation) return;
    m_asyncQueue.erase(m_asyncQueue.begin());
    activateScene(load->buildIndex);
    // Marked done only after the build, so the new scene's awake still sees the load as
    // unfinished.
    load->progress = 1.0f;
    load->isDone = true;
}

void Engine::unloadScene(Scene& scene) {
    // Copied because destroying a root erases it from the scene's own list.
    std::vector<GameObject*> roots = scene.m_roots;
    for (GameObject* r : roots) destroy(r);
    scene.m_roots.clear();
}

void Engine::activateScene(int buildIndex) {
    unloadScene(*m_active);
    // The scene left is freed before the new one is built, so that what it
    // held (its pictures above all) is not held beside the new scene's.
    freeDestroyed();
    const auto& [name, builder] = m_sceneBuilders[static_cast<std::size_t>(buildIndex)];
    log::info("scene \"{}\" loaded", name);
    // The new scene is the active one before any of its objects wakes up.
    m_active = std::make_unique<Scene>(name, buildIndex);
    Scene* previousBuilding = m_buildingScene;
    m_buildingScene = m_active.get();
    const std::string built = name;  // the builder may register scenes
    if (m_sceneWatch.buildStarted) m_sceneWatch.buildStarted(built);
    {
        // The objects wake when this scope closes, if it is the outermost one. That is before
        // m_buildingScene is restored, so roots created by an awake join the new scene, and before
        // buildEnded is told.
        BuildScope scope;
        SceneBuilder b = builder;
        shielded("scene builder", built, [&] { b(*m_active); });
    }
    m_buildingScene = previousBuilding;
    if (m_sceneWatch.buildEnded) m_sceneWatch.buildEnded(built);
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    if (obj->m_parent) {
        log::warn("\"{}\" is not a root object; its root \"{}\" is kept across scenes instead", obj->name(),
                  obj->transform().root()->name());
        obj = obj->transform().root();
    }
    if (obj->m_scene == m_persistent.get()) return;
    if (obj->m_scene) std::erase(obj->m_scene->m_roots, obj);
    m_persistent->m_roots.push_back(obj);
    Scene* s = m_persistent.get();
    // The whole tree changes scene with its root, so no descendant keeps pointing at a scene that
    // will be replaced.
    obj->walk([s](const GameObject& o) {
        const_cast<GameObject&>(o).m_scene = s;
        return true;
    });
}

// ---------------------------------------------------------------- templates

void Engine::registerTemplate(const std::string& path, TemplateBuilder builder) { m_templates[path] = std::move(builder); }

bool Engine::hasTemplate(std::string_view path) const { return m_templates.find(path) != m_templates.end(); }

GameObject* Engine::instantiate(const std::string& path, GameObject* parent) {
    auto it = m_templates.find(path);
    if (it == m_templates.end()) {
        log::warn("no template at \"{}\"", path);
        return nullptr;
    }
    // A copy, so the running builder survives its own path being registered again.
    TemplateBuilder builder = it->second;
    GameObject* root = nullptr;
    {
        BuildScope scope;
        shielded("template", path, [&] { root = builder(parent); });
    }
    // Closing the scope woke the tree, and an awake may have destroyed the root.
    return root && root->alive() ? root : nullptr;
}

GameObject* Engine::instantiate(GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original || !original->alive()) {
        log::warn("cannot copy a destroyed object");
        return nullptr;
    }
    GameObject* copy = nullptr;
    {
        BuildScope scope;
        // Pairs each original object and component with its copy. References can only be
        // redirected once every pair is known, so remapping waits for the whole tree, yet it comes
        // before the scope closes and the copies wake.
        CloneMap map;
        std::vector<Component*> copies;
        // The copy may be placed inside the original (under it or under one of
        // its children): what this copy makes is never copied again.
        std::unordered_set<const GameObject*> made;
        std::function<GameObject*(GameObject*, GameObject*)> cloneTree = [&](GameObject* src, GameObject* dstParent) {
            GameObject* dst = GameObject::create(src->name(), dstParent);
            made.insert(dst);
            dst->m_transform.copyFrom(src->m_transform);
            dst->m_activeSelf = src->m_activeSelf;
            dst->layer = src->layer;
            map.add(src, dst);
            for (auto& c : src->m_components) {
                if (!c->alive()) continue;
                auto cc = c->cloneComponent();
                if (!cc) {
                    log::warn("{} cannot be copied; the copy of \"{}\" goes without it", c->typeName(), src->name());
                    continue;
                }
                Component* raw = dst->attach(std::move(cc));
                map.add(c.get(), raw);
                copies.push_back(raw);
            }
            // The child list is copied because placing the clone inside the source changes it.
            // Copying A under itself, A's children become B and the new copy; B is cloned and the
            // copy is passed over, where following it would never end.
            for (GameObject* k : std::vector<GameObject*>(src->m_children))
                if (!made.count(k)) cloneTree(k, dst);
            return dst;
        };
        copy = cloneTree(original, parent);
        if (worldPositionStays) copy->transform().setPosition(original->transform().position());
        for (Component* c : copies)
            if (c->alive()) shielded("copy", c, [&] { c->remapAfterClone(map); });
    }
    return copy && copy->alive() ? copy : nullptr;
}

// ---------------------------------------------------------------- lookups

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out = m_active->m_roots;
    out.insert(out.end(), m_persistent->m_roots.begin(), m_persistent->m_roots.end());
    return out;
}

// The leading slash is optional: "/Canvas/Panel/Button" looks for a root "Canvas" and then
// "Panel/Button" below it. Roots may share a name, so a failed match goes on to the next one.
GameObject* Engine::find(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : rootObjects()) {
        if (r->name() != first) continue;
        GameObject* o = slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
        if (o && (includeInactive || o->activeInHierarchy())) return o;
    }
    return nullptr;
}

GameObject* Engine::findByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    for (GameObject* r : rootObjects()) {
        r->walk([&](const GameObject& o) {
            if (found) return false;
            // Everything below an inactive object is inactive too, so there is nothing to find
            // there.
            if (!includeInactive && !o.activeInHierarchy()) return false;
            if (o.name() == name) found = const_cast<GameObject*>(&o);
            return !found;
        });
        if (found) break;
    }
    return found;
}

std::size_t Engine::objectCount() const {
    std::size_t n = 0;
    for (GameObject* r : rootObjects())
        r->walk([&](const GameObject&) {
            ++n;
            return true;
        });
    return n;
}

// ---------------------------------------------------------------- messages

int Engine::sendMessage(GameObject* target, std::string_view opName, const Value& arg, std::string_view componentType) {
    if (!target || !target->alive()) return 0;
    // Held by handle, because an operation may destroy other components of the target. Disabled
    // components and inactive objects receive messages as well.
    std::vector<Handle<Component>> comps;
    comps.reserve(target->m_components.size());
    for (auto& c : target->m_components) comps.emplace_back(c.get());
    int n = 0;
    for (auto& h : comps) {
        Component* c = h.get();
        if (!c) continue;
        if (!componentType.empty() && c->typeName() != componentType) continue;
        const Operation* op = c->type().findOp(opName);
        if (!op) continue;
        // Counted before the call, so an operation that fails still counts as a receiver.
        ++n;
        shieldedCall("message", [&] { return describe(c) + " \"" + std::string(opName) + "\""; }, [&] { (*op)(*c, arg); });
    }
    return n;
}

int Engine::sendMessageRequireReceiver(GameObject* target, std::string_view opName, const Value& arg,
                                       std::string_view componentType) {
    // A null or destroyed target yields 0 and is reported like a target without the operation.
    int n = sendMessage(target, opName, arg, componentType);
    if (n == 0)
        log::warn("message \"{}\" to \"{}\" had no receiver", opName, target ? target->name() : std::string("(none)"));
    return n;
}

}  // namespace fl
