/*
 * A waking object looks up its key in a run-wide list, then either destroys itself or records the
 * key and survives scene changes.
 */
#include "runtime/DontDestoryGO.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(DontDestoryGO) {}

void DontDestoryGO::awake() {
    // Must precede the lookup, which would otherwise compare empty keys.
    if (keyName.empty()) keyName = gameObject().name();
    if (std::find(keyNameList.begin(), keyNameList.end(), keyName) != keyNameList.end()) {
        log::info("重复的DontDestoryGO{}", keyName);
        Engine::instance().destroy(&gameObject());
        return;
    }
    keyNameList.push_back(keyName);
    Engine::instance().dontDestroyOnLoad(&gameObject());
}

}  // namespace fl
