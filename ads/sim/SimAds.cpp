/*
 * Makes a simulator the native bridge, wires its presenter to the cards and has the engine pump it
 * each frame.
 */
#include "ads/sim/SimAds.h"

#include "ads/sim/SimAdCards.h"
#include "engine/core/engine.h"

#include <memory>

namespace fl::ads::sim {

SimAdPlugin* install(Engine& engine, ADType type, Options options, bool cards) {
    auto sim = std::make_unique<SimAdPlugin>(type, std::move(options));
    SimAdPlugin* raw = sim.get();
    if (cards) {
        raw->presenter = [raw](const Showing& s) {
            if (SimAdCards* c = SimAdCards::Instance()) c->present(s, raw->now());
        };
    }
    setNativeBridge(std::move(sim));
    // Added once only. The system looks up the current bridge each frame, so a later simulator is
    // pumped as well and another kind of bridge is skipped.
    if (!engine.hasSystem("ad simulator")) {
        engine.addSystem(Phase::Early, "ad simulator", [] {
            if (SimAdPlugin* s = installed()) s->pump();
        });
    }
    return raw;
}

SimAdPlugin* installed() { return dynamic_cast<SimAdPlugin*>(&nativeBridge()); }

}  // namespace fl::ads::sim
