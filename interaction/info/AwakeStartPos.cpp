/*
 * Zeroes the local position in awake(), overwriting whatever was set before.
 */
#include "interaction/info/AwakeStartPos.h"

#include "engine/core/transform.h"

namespace fl {

FL_REGISTER_COMPONENT(AwakeStartPos) {}

void AwakeStartPos::awake() { transform().setLocalPosition({0, 0, 0}); }

}  // namespace fl
