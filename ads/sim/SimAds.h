#pragma once
// Puts the simulated plugin in the engine's place for the native bridge: its
// answers are pumped every frame, and (with cards) its adverts show as the
// plainly marked cards of SimAdCards.
#include "ads/sim/SimAdPlugin.h"

namespace fl {
class Engine;
}

namespace fl::ads::sim {

// Installs a simulator for `type` as the process's native bridge and returns
// it (owned by the bridge slot: valid until the bridge is replaced).
SimAdPlugin* install(Engine& engine, ADType type, Options options = {}, bool cards = true);
// The installed simulator, or null when the bridge is something else.
SimAdPlugin* installed();

}  // namespace fl::ads::sim
