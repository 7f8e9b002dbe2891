#pragma once
// What a drop target or a trigger check tells its listeners when something
// touches it: the world position of the check point at that moment, and an
// object (who touched, or what was touched: each sender says which).
#include "engine/core/event_list.h"
#include "engine/core/math.h"

namespace fl {

class GameObject;

using TriggerEvent = EventList<Vec3, GameObject*>;

}  // namespace fl
