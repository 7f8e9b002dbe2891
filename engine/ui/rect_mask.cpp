/*
 * Turns the object's rectangle into a clip rectangle in whole screen pixels: the bounding box of
 * its four mapped corners, so a turned mask clips to the larger upright box.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

namespace fl::ui {

FL_REGISTER_COMPONENT(RectMask) {}

PixelRect RectMask::screenClip(const View& view) const {
    const Transform& t = transform();
    const Rect r = t.rect();
    const Transform2D map = view.localToScreen(t.localToWorld());
    const Vec2 pts[4] = {map.apply({r.x, r.y}), map.apply({r.x, r.y + r.h}), map.apply({r.x + r.w, r.y + r.h}),
                         map.apply({r.x + r.w, r.y})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The edges are rounded, not the size, so masks that share an edge meet without a gap: 10.4 to
    // 20.6 becomes left 10, width 11.
    const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x1)), bottom = static_cast<int>(std::lround(y1));
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace fl::ui
