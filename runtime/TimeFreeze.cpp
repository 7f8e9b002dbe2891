/*
 * Keeps the list of held freezes and writes the resulting scale to the engine's clock. Operations
 * that change the shared registry finish with apply(), and Current() works the scale out from the
 * registry each time. No earlier scale is saved and restored, so freezes can end in any order.
 */
#include "runtime/TimeFreeze.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <vector>

namespace fl {
namespace {

struct Freeze {
    TimeFreeze::Token token;
    float scale;
    std::string who;
};

struct Registry {
    std::vector<Freeze> freezes;
    float base = 1;
    // Reset leaves this counter alone, so a token from before it cannot match a later freeze.
    TimeFreeze::Token next = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

void apply() { Time::setTimeScale(TimeFreeze::Current()); }

}  // namespace

TimeFreeze::Token TimeFreeze::Hold(float scale, const std::string& who) {
    Registry& r = registry();
    const Token token = r.next++;
    r.freezes.push_back({token, std::clamp(scale, 0.0f, 1.0f), who});
    log::info("time freeze {} ({}) held: time scale {}", token, who, Current());
    apply();
    return token;
}

void TimeFreeze::Release(Token token) {
    Registry& r = registry();
    auto it = std::find_if(r.freezes.begin(), r.freezes.end(), [token](const Freeze& f) { return f.token == token; });
    if (it == r.freezes.end()) return;
    // Copied because erasing the entry destroys the string the log line needs.
    const std::string who = it->who;
    r.freezes.erase(it);
    log::info("time freeze {} ({}) released: time scale {}", token, who, Current());
    apply();
}

bool TimeFreeze::IsHeld(Token token) {
    const Registry& r = registry();
    return std::any_of(r.freezes.begin(), r.freezes.end(), [token](const Freeze& f) { return f.token == token; });
}

void TimeFreeze::SetBaseScale(float scale) {
    // Only the lower end is limited, so unlike a freeze the base may exceed 1.
    registry().base = std::max(scale, 0.0f);
    apply();
}

float TimeFreeze::BaseScale() { return registry().base; }

float TimeFreeze::Current() {
    const Registry& r = registry();
    // With base 2 and holds of 0.5 and 0.1 the scale is 0.1; releasing the 0.1 gives 0.5, and
    // releasing both gives 2.
    if (r.freezes.empty()) return r.base;
    float lowest = r.freezes.front().scale;
    for (const Freeze& f : r.freezes) lowest = std::min(lowest, f.scale);
    return lowest;
}

std::size_t TimeFreeze::ActiveCount() { return registry().freezes.size(); }

void TimeFreeze::Reset() {
    Registry& r = registry();
    r.freezes.clear();
    r.base = 1;
    apply();
}

}  // namespace fl
