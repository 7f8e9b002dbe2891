#pragma once
// The tick-mark celebration a finished step sequence flies towards its mark.
// The sequences live below the effects kit, so the kit that draws the flight
// (MarkDisplayEffect) registers it here; with none registered nothing flies
// and the mark simply appears when it is due.
#include "engine/core/math.h"

#include <functional>

namespace fl::mark_flight {

// start is null when the flight starts from the effect's own place.
using Flight = std::function<void(const Vec3* start, Vec3 end)>;

// Replaces the registered flight (an empty function unregisters it).
void setFlight(Flight flight);
// Plays the registered flight, if any.
void fly(const Vec3* start, Vec3 end);

}  // namespace fl::mark_flight
