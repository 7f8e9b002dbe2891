#pragma once
// The shape of a filled picture in its own unit square (s across from the
// left, t down from the top), as triangles: three points each.
#include "engine/render/draw_list.h"

#include <vector>

namespace fl {

std::vector<Vec2> fillTriangles(const Fill& fill);

}  // namespace fl
