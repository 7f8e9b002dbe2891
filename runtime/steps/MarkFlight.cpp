/*
 * Keeps one replaceable callback and forwards each flight to it, passing a null start through
 * unchanged.
 */
#include "runtime/steps/MarkFlight.h"

#include <utility>

namespace fl::mark_flight {
namespace {
Flight& registered() {
    static Flight flight;
    return flight;
}
}  // namespace

void setFlight(Flight flight) { registered() = std::move(flight); }

void fly(const Vec3* start, Vec3 end) {
    if (const Flight& flight = registered()) flight(start, end);
}

}  // namespace fl::mark_flight
