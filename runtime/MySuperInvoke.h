#pragma once
// The game's front over the engine's delayed calls (scaled game time):
//
//   MySuperInvoke::Run(0.5f, [] { ... });             // once, in half a second
//   MySuperInvoke::Run(2.0f, "hint", [] { ... });     // tagged, for Kill({"hint"})
//   MySuperInvoke::SkipFrame([] { ... });             // on the next frame
//
// Every action scheduled here is shielded: a failure is logged as an error
// "MySuperInvoke:<what failed>" and goes no further; the other calls still run.
// The scene loader cancels every pending call at each change of scene
// (KillAll), so a call made here never lands in the next scene.
//
// Long-lived services (objects kept across scene changes) that need a timer
// to outlive a scene change schedule it with RunOwned: such a call belongs to
// its owner component, dies with it, and is spared by KillAll for as long as
// the owner is kept across scene changes. For an owner that belongs to a scene,
// KillAll cancels it like any other call.
#include <functional>
#include <string>
#include <vector>

namespace fl {

class Component;

class MySuperInvoke {
public:
    using Action = std::function<void()>;

    static void Run(float delay, Action action);
    static void Run(Action action, float delay);
    static void Run(float delay, const std::string& tag, Action action);
    static void SkipFrame(Action action);
    // Cancels the pending calls carrying any of these tags (owned ones included).
    static void Kill(const std::vector<std::string>& tags);
    // Cancels every pending call, except owned calls of owners kept across
    // scene changes.
    static void KillAll();
    // The engine's scheduler lives as long as the engine, scene changes or
    // not; this only readies the runner of owned calls ahead of their first use.
    static void Init(bool dontDestroyOnLoad);

    // A call that belongs to `owner` (see above). Calls due in one frame run
    // in the order they fall due, after the frame's ordinary delayed calls.
    static void RunOwned(Component* owner, float delay, Action action, const std::string& tag = {});
    // Cancels every pending call of `owner`.
    static void KillOwned(const Component* owner);
    // How many owned calls are waiting (all owners, or one).
    static std::size_t PendingOwned(const Component* owner = nullptr);
};

}  // namespace fl
