#include "runtime/DestroyByTime.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace fl {

// The registered text must match the one start() passes to invoke, since the delayed call finds
// the method by name.
FL_REGISTER_COMPONENT(DestroyByTime) { t.op("DestorySelf", &DestroyByTime::DestorySelf); }

void DestroyByTime::start() { invoke("DestorySelf", time); }

void DestroyByTime::DestorySelf() { Engine::instance().destroy(&gameObject()); }

}  // namespace fl
