/*
 * Builds draw lists in memory and checks the geometry they hold, without drawing anything. A test
 * adds shapes to a DrawList, then follows a command's firstIndex and indexCount through indices()
 * into vertices(); area and bounds reduce that walk to numbers that do not depend on how a shape
 * was cut into triangles. The parametrised fill suite takes both measurements for a table of
 * partial fills of kSquare. The test for refused input reads the shared log, so it clears the log
 * before acting.
 */
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/transform2d.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// A side of 100 lets fill amounts be read straight off: 0.3 of the square is 3000 square pixels,
// with an edge at 30.
const Quad kSquare = transformedCorners(RectF{0, 0, 100, 100});

// Area covered by a command's triangles, in screen pixels.
float area(const DrawList& list, const DrawCommand& cmd) {
    float sum = 0;
    // The body reads i + 1 and i + 2, so indexCount has to be a multiple of three.
    for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 3) {
        Vec2 a = list.vertices()[list.indices()[i]].position;
        Vec2 b = list.vertices()[list.indices()[i + 1]].position;
        Vec2 c = list.vertices()[list.indices()[i + 2]].position;
        // Half the absolute cross product of two edges is the triangle's area in either winding:
        // (0,10), (10,0), (0,0) gives |10 * -10 - 0| / 2 = 50. Overlapping triangles count twice,
        // so an overlap shows up as too large a sum.
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

RectF bounds(const DrawList& list, const DrawCommand& cmd) {
    // The box starts inside out, so the first vertex sets all four sides. Only vertices reached
    // through the command's own indices count.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
        Vec2 p = list.vertices()[list.indices()[i]].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool close(const RectF& a, const RectF& b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.w - b.w) < 0.01f &&
           std::abs(a.h - b.h) < 0.01f;
}

TEST(Transform2D, RotatesCounterClockwiseOnScreenAndComposesRightToLeft) {
    Vec2 p = Transform2D::rotation(90).apply({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);  // right turns to up: y points down on the screen
    // Applied right to left, (1, 1) scales to (2, 3) and then moves to (7, 3). The other order
    // would move first to (6, 1) and end at (12, 3).
    Transform2D t = Transform2D::translation(5, 0) * Transform2D::scaling(2, 3);
    Vec2 q = t.apply({1, 1});
    EXPECT_FLOAT_EQ(q.x, 7);  // scaled first, then moved
    EXPECT_FLOAT_EQ(q.y, 3);
}

TEST(DrawList, KeepsCommandsInTheOrderTheyWereAdded) {
    auto a = std::make_shared<const Picture>(2, 2);
    auto b = std::make_shared<const Picture>(2, 2);
    DrawList list;
    list.addQuad(a, kSquare, {0, 0, 1, 1}, Rgba8::white());
    list.addRect({0, 0, 5, 5}, Rgba8::black(), PixelRect{1, 2, 3, 4});
    list.addQuad(b, kSquare, {0, 0, 1, 1}, Rgba8::white());
    ASSERT_EQ(list.commands().size(), 3u);
    // This compares pointers, not pixels: a and b are pictures of the same size, so only identity
    // tells the commands apart.
    EXPECT_EQ(list.commands()[0].texture, a);
    EXPECT_EQ(list.commands()[1].texture, nullptr);
    EXPECT_EQ(list.commands()[1].clip, (PixelRect{1, 2, 3, 4}));
    EXPECT_EQ(list.commands()[2].texture, b);
    // The quad and the rectangle take two triangles each, so the third command starts at index 6 +
    // 6 = 12.
    EXPECT_EQ(list.commands()[2].firstIndex, 12u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.vertices().empty());
}

TEST(DrawList, TrianglesAreAppendedWithTheirOwnIndices) {
    DrawList list;
    list.addRect({0, 0, 1, 1}, Rgba8::white());
    Vertex v[3] = {{{0, 0}, Rgba8::white(), {}}, {{10, 0}, Rgba8::white(), {}}, {{0, 10}, Rgba8::white(), {}}};
    // The reversed order makes the first index point at (0, 10). The rectangle's vertices come
    // earlier in the list, so the caller's indices must be shifted on the way in; unshifted, index
    // 2 would pick one of the rectangle's corners.
    std::uint32_t idx[3] = {2, 1, 0};
    list.addTriangles(nullptr, v, idx);
    ASSERT_EQ(list.commands().size(), 2u);
    const DrawCommand& cmd = list.commands()[1];
    EXPECT_EQ(cmd.indexCount, 3u);
    EXPECT_EQ(list.vertices()[list.indices()[cmd.firstIndex]].position, (Vec2{0, 10}));
    EXPECT_FLOAT_EQ(area(list, cmd), 50);
}

TEST(DrawList, RefusesBrokenTriangleLists) {
    Vertex v[3] = {};
    // With three vertices, 3 is the first index out of range.
    std::uint32_t outOfRange[3] = {0, 1, 3};
    // All four indices are in range, so only their number is wrong: one is left over after the
    // first triangle.
    std::uint32_t notWhole[4] = {0, 1, 2, 0};
    DrawList list;
    log::clear();
    list.addTriangles(nullptr, v, outOfRange);
    EXPECT_TRUE(log::contains("index 3 beyond"));
    list.addTriangles(nullptr, v, notWhole);
    EXPECT_TRUE(log::contains("whole triangles"));
    EXPECT_TRUE(list.empty());
    // A refused list must leave no vertices behind either, not just no command.
    EXPECT_TRUE(list.vertices().empty());
}

TEST(DrawList, AnEmptySpriteAddsNothing) {
    DrawList list;
    list.addSprite(Sprite(), Transform2D{});
    list.addFilledSprite(Sprite(), Transform2D{}, Rgba8::white(), Fill{});
    EXPECT_TRUE(list.empty());
}

TEST(DrawList, SpritesArePlacedByTheirPivot) {
    auto picture = std::make_shared<const Picture>(40, 20);
    Sprite s = Sprite::whole(picture);
    s.pivot = {0.0f, 0.0f};  // bottom-left corner
    DrawList list;
    list.addSprite(s, Transform2D::translation(100, 50));
    // The pivot lands on (100, 50) and is the bottom-left corner, so the 20 pixel high picture
    // reaches up to y = 30.
    EXPECT_TRUE(close(bounds(list, list.commands()[0]), RectF{100, 30, 40, 20}));
}

struct FillCase {
    // It becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    Fill fill;
    RectF expectedBounds;
};

class FilledQuad : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledQuad, CoversItsAmountOfTheQuadOnTheOriginSide) {
    const FillCase& c = GetParam();
    DrawList list;
    list.addFilledQuad(nullptr, kSquare, {0, 0, 1, 1}, Rgba8::white(), c.fill);
    ASSERT_EQ(list.commands().size(), 1u);
    // This holds for radial fills too: an eighth of a turn from the top is the triangle (50,50),
    // (50,0), (100,0), whose area of 1250 is 0.125 * 10000.
    EXPECT_NEAR(area(list, list.commands()[0]), c.fill.amount * 10000, 0.5);
    // Area cannot tell which side was filled, and bounds cannot tell an eighth of a turn from a
    // quarter, so each case needs both checks.
    EXPECT_TRUE(close(bounds(list, list.commands()[0]), c.expectedBounds));
}

// Bounds follow from origin and direction: 0.4 from the right starts at x = 60, and half a turn
// clockwise from the bottom sweeps the left half. Three quarters from the right already touches
// every edge, so only its area of 7500 separates it from a full fill.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledQuad,
    ::testing::Values(
        FillCase{"HorizontalLeft", {FillMethod::Horizontal, FillOrigin::Left, 0.3f}, {0, 0, 30, 100}},
        FillCase{"HorizontalRight", {FillMethod::Horizontal, FillOrigin::Right, 0.4f}, {60, 0, 40, 100}},
        FillCase{"VerticalTop", {FillMethod::Vertical, FillOrigin::Top, 0.25f}, {0, 0, 100, 25}},
        FillCase{"VerticalBottom", {FillMethod::Vertical, FillOrigin::Bottom, 0.25f}, {0, 75, 100, 25}},
        FillCase{"RadialTopClockwise", {FillMethod::Radial360, FillOrigin::Top, 0.25f, true}, {50, 0, 50, 50}},
        FillCase{"RadialTopAnticlockwise", {FillMethod::Radial360, FillOrigin::Top, 0.25f, false}, {0, 0, 50, 50}},
        FillCase{"RadialBottomClockwise", {FillMethod::Radial360, FillOrigin::Bottom, 0.5f, true}, {0, 0, 50, 100}},
        FillCase{"RadialTopEighth", {FillMethod::Radial360, FillOrigin::Top, 0.125f, true}, {50, 0, 50, 50}},
        FillCase{"RadialRightThreeQuarters", {FillMethod::Radial360, FillOrigin::Right, 0.75f, true}, {0, 0, 100, 100}},
        FillCase{"Full", {FillMethod::Radial360, FillOrigin::Left, 1.0f}, {0, 0, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawList, NothingIsFilledAtZeroAndAmountsAreClamped) {
    DrawList list;
    // NaN compares false with everything, so a plain "amount <= 0" test would let it through; it
    // has to count as nothing filled.
    for (float amount : {0.0f, -0.5f, std::nanf("")})
        list.addFilledQuad(nullptr, kSquare, {0, 0, 1, 1}, Rgba8::white(), Fill{FillMethod::Vertical, FillOrigin::Top, amount});
    EXPECT_TRUE(list.empty());
    list.addFilledQuad(nullptr, kSquare, {0, 0, 1, 1}, Rgba8::white(), Fill{FillMethod::Vertical, FillOrigin::Top, 3.0f});
    ASSERT_EQ(list.commands().size(), 1u);
    // An amount of 3 acts as 1: the area is 10000, not 30000.
    EXPECT_NEAR(area(list, list.commands()[0]), 10000, 0.5);
}

TEST(DrawList, FilledPartsFollowTheQuadAndItsTextureCoordinates) {
    // A picture flipped upside down: its top edge lies at the bottom of the screen.
    Quad flipped = transformedCorners(RectF{0, 0, 100, 100}, Transform2D::translation(0, 100) * Transform2D::scaling(1, -1));
    DrawList list;
    list.addFilledQuad(nullptr, flipped, {0.5f, 0, 0.5f, 1}, Rgba8::white(),
                       Fill{FillMethod::Vertical, FillOrigin::Top, 0.25f});
    const DrawCommand& cmd = list.commands()[0];
    // The flip maps y to 100 - y, so the picture's top quarter, 0 to 25, lands at 75 to 100 on the
    // screen.
    EXPECT_TRUE(close(bounds(list, cmd), RectF{0, 75, 100, 25}));
    for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
        const Vertex& v = list.vertices()[list.indices()[i]];
        // The source rectangle starts at u = 0.5, so cutting the quad must interpolate inside that
        // half and not restart from 0. The small margin allows for float rounding.
        EXPECT_GE(v.uv.x, 0.5f - 1e-5f);
        EXPECT_LE(v.uv.y, 0.25f + 1e-5f);  // the picture's top quarter
    }
}

}  // namespace
}  // namespace fl
