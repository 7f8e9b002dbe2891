#pragma once
// The disc brush of the pictures the player rubs: where a touch lands on the
// pixel map, and which pixels a brush of radius R covers there.
//
// The map's columns run from 0 to width - 1 and its rows from 0 to
// height - 1, from the bottom-left corner of the picture's rectangle. A point
// (lx, ly) in the rectangle's own units, measured from its centre, lands on
// the pixel nearest to (lx + width / 2, ly + height / 2), the halves taken by
// integer division: one map pixel per unit of the rectangle.
//
// The brush covers the offsets (i, k) with i² + k² <= R² and |i|, |k| < R:
// on row k, the columns from -half(k) to half(k).
#include "interaction/image/Point.h"
#include "engine/core/math.h"

namespace fl::brush {

Point centre(Vec2 local, int width, int height);
// The half width of row k of a brush of radius R (-1: the row is empty).
int rowHalf(int radius, int k);
// How many pixels the brush covers, on the map or off it.
int area(int radius);

}  // namespace fl::brush
