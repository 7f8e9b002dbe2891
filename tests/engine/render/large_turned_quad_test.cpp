#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fl;

// A big picture turned at any angle, reaching past the frame's edges, draws
// without upsetting the software renderer (it used to read outside the
// texture and crash), and still covers the middle of the frame.
TEST(LargeTurnedQuad, DrawsAtEveryAngle) {
    auto r = createHeadlessRenderer(320, 180);
    ASSERT_TRUE(r);
    auto pic = std::make_shared<Picture>(1560, 1560, Rgba8{255, 200, 0, 255});
    for (int deg = 0; deg < 360; deg += 15) {
        DrawList list;
        float a = static_cast<float>(deg) * 3.14159265f / 180, c = std::cos(a), s = std::sin(a), h = 390;
        Vec2 ctr{160, 90};
        auto turned = [&](float x, float y) { return Vec2{ctr.x + x * c - y * s, ctr.y + x * s + y * c}; };
        list.addQuad(pic, Quad{turned(-h, -h), turned(h, -h), turned(h, h), turned(-h, h)}, RectF{0, 0, 1, 1},
                     Rgba8::white());
        r->beginFrame(Rgba8{0, 0, 0, 255});
        r->draw(list);
        r->endFrame();
        Picture frame = r->readPixels();
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(frame.pixel(160, 90), (Rgba8{255, 200, 0, 255})) << deg << " degrees";
        EXPECT_EQ(frame.pixel(2, 2), (Rgba8{255, 200, 0, 255})) << deg << " degrees: the corner is covered too";
    }
}
