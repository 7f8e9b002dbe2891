#include "interaction/image/ImageChange2.h"

#include "engine/core/game_object.h"
#include "interaction/image/Brush.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(ImageChange2) {}

bool ImageChange2::ColorIsRight(Rgba8 color) const { return Hide2Display ? color.a > 127 : color.a < 128; }

// Reveal paints black onto a clear layer; erase clears a black layer that
// starts shown. (Started at alpha zeroValue, an erase layer would be all but
// invisible and already count as cleared, so it could never be finished.)
void ImageChange2::Init() {
    fitToSource();
    Picture& m = ensureMap(Rgba8{0, 0, 0, Hide2Display ? std::uint8_t{0} : std::uint8_t{255}});
    rightCount = 0;
    pointCount = width * height;
    apply(m.bounds());
    completion = 0;
    isFinish = false;
}

void ImageChange2::DisplayOriginColor(Vec3 pos, GameObject*, bool) {
    if (!gameObject().activeInHierarchy()) return;
    if (!map) Init();
    const Point c = BrushCentreAt(pos);
    const int R = drawRange;
    const int w = map->width(), h = map->height();
    const Rgba8 painted{0, 0, 0, Hide2Display ? std::uint8_t{255} : toByte(kEraseAlpha)};
    auto* px = reinterpret_cast<Rgba8*>(map->mutableBytes().data());
    int top = h, bottom = -1, left = w, right = -1;
    for (int k = -R + 1; k < R; ++k) {
        const int half = brush::rowHalf(R, k);
        const int y = c.y + k;
        if (half < 0 || y < 0 || y >= h) continue;
        const int x0 = std::max(0, c.x - half), x1 = std::min(w - 1, c.x + half);
        if (x0 > x1) continue;
        const int row = h - 1 - y;
        Rgba8* line = px + static_cast<std::size_t>(row) * w;
        for (int x = x0; x <= x1; ++x) {
            if (ColorIsRight(line[x])) continue;
            line[x] = painted;
            ++rightCount;
        }
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    if (bottom >= top) apply(PixelRect{left, top, right - left + 1, bottom - top + 1});
    completion = pointCount > 0 ? static_cast<float>(rightCount) / static_cast<float>(pointCount) : 0.0f;
    if (completion >= completionStandard) Finish();
}

void ImageChange2::DisplayOriginColor() {
    if (!map) Init();
    const std::uint8_t a = Hide2Display ? 255 : 0;
    auto bytes = map->mutableBytes();
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = a;
    apply(map->bounds());
    rightCount = pointCount;
    completion = 1;
}

// Once until the next Init: painting on over a finished layer says nothing more.
void ImageChange2::Finish() {
    if (isFinish) return;
    isFinish = true;
    DisplayOriginColor();
    finishEvent.invoke();
}

}  // namespace fl
