/*
 * Looks up one layer name by passing a one-entry list to the physics layers.
 */
#include "interaction/touch/MyLayerMask.h"

namespace fl {

physics2d::LayerMask MyLayerMask::Get(std::string_view layerName) { return physics2d::layerMask({layerName}); }

}  // namespace fl
