#pragma once
// The base of scene components that exist once (the ad banner manager, the
// particle manager, the rate limiters, ...):
//
//   class ParticleManager : public Singleton<ParticleManager> {
//       FL_COMPONENT(ParticleManager, Singleton<ParticleManager>)
//       ...
//   };
//   ParticleManager::Instance()->ShowStars(...);
//
// Instance() hands back the live T it found last; otherwise the first T in the
// loaded scenes (inactive ones included); otherwise it makes an object named
// "(singleton) T" holding a new T. That object belongs to the current scene and
// goes with it, so after a scene change the next Instance() finds or makes a
// fresh one. The instance is kept as a weak handle: it reads as absent the
// moment its object is destroyed. A T that overrides onDestroy() calls
// Singleton<T>::onDestroy() too.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <string>

namespace fl {

template <typename T>
class Singleton : public Component {
public:
    // The current instance (empty until the first Instance(), and again once
    // its object is gone).
    static inline Handle<T> _instance;
    // Set when a singleton of this type is destroyed, and never cleared.
    static inline bool applicationIsQuitting = false;

    // Never null while an engine runs; null (with an error line) without one.
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        if (!Engine::exists()) {
            log::error("{}: there is no engine to hold the singleton", T::staticType().name);
            return nullptr;
        }
        if (T* found = Engine::instance().template findFirst<T>(true)) {
            _instance = found;
            return found;
        }
        GameObject* holder = GameObject::create("(singleton) " + T::staticType().name);
        T* made = holder->addComponent<T>();
        _instance = made;
        return _instance.get();
    }

    void onDestroy() override { applicationIsQuitting = true; }
};

}  // namespace fl
