#pragma once
// The event lists the touch helpers raise: a finger's movement or position
// (one 3-vector), and a changing amount (one float, e.g. how much of a
// picture has been rubbed away).
#include "engine/core/event_list.h"
#include "engine/core/math.h"

namespace fl {

using MyTouchEvent = EventList<Vec3>;
using FloatChangeEvent = EventList<float>;

}  // namespace fl
