/*
 * Checks how particles move and look: a test builds a system with make(), steps it with frame()
 * and run(), and compares the views that particles() returns. The views are in world coordinates
 * for both simulation spaces, so a system that is moved or turned after its burst shows which
 * particles follow it. Order matters for that reason: the transform set before the first frame
 * decides where particles are born, and later changes reach just the local ones. Tests that loop
 * over cases destroy each system before the next is built.
 */
#include "particles_test.h"

#include <cmath>

using namespace fl;
using namespace fltest;

namespace {

// atan2 takes x first here, so the angle is measured from the y axis: (0, 1) gives 0 and (1, 0)
// gives 90. fabs drops the side, so left and right count alike.
float angleFromUp(Vec2 d) { return std::fabs(std::atan2(d.x, d.y)) * kRad2Deg; }

}  // namespace

TEST_F(ParticlesTest, WorldParticlesStayPutWhileLocalOnesFollowTheSystem) {
    struct Case {
        SimulationSpace space;
        Vec3 expectedPosition;
        float expectedSize;
    };
    // Both are born at (1, 2) with size 1. The later move by 5 in x and the scale of 2 must leave
    // the world particle alone and carry the local one to x 6 and size 2.
    const Case cases[] = {
        {SimulationSpace::World, {1, 2, 0}, 1},
        {SimulationSpace::Local, {6, 2, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space == SimulationSpace::World ? "world" : "local");
        auto* ps = make("mover", [&](ParticleSystem& p) {
            p.simulationSpace = c.space;
            p.bursts = burst(1);
        });
        ps->transform().setLocalPosition({1, 2, 0});
        frame();
        ps->transform().setLocalPosition({6, 2, 0});
        ps->transform().setLocalScale({2, 2, 1});
        frame();
        auto views = ps->particles();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_NEAR(views[0].position.x, c.expectedPosition.x, 1e-4);
        EXPECT_NEAR(views[0].position.y, c.expectedPosition.y, 1e-4);
        EXPECT_NEAR(views[0].size, c.expectedSize, 1e-4);
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, LocalParticlesTurnWithTheSystem) {
    auto* ps = make("turner", [](ParticleSystem& p) {
        p.shape.kind = EmitterShape::Kind::Edge;
        // An edge of no length is a single point that still aims up, so the path is known exactly.
        p.shape.length = 0;
        p.startSpeed = 1;  // heading up
        p.bursts = burst(1);
    });
    run(1);
    ps->transform().setLocalEulerAngles({0, 0, 90});  // up now points to the world's left
    // After a second at speed 1 the particle is at (0, 1) in local terms, which the turn by 90
    // degrees takes to (-1, 0).
    auto views = ps->particles();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_NEAR(views[0].position.x, -1, 0.05f);
    EXPECT_NEAR(views[0].position.y, 0, 1e-3);
    EXPECT_NEAR(views[0].rotation, 90, 1e-3);
}

TEST_F(ParticlesTest, WorldParticlesSetOffAlongTheSystemsAim) {
    auto* ps = make("aimed", [](ParticleSystem& p) {
        p.simulationSpace = SimulationSpace::World;
        p.shape.kind = EmitterShape::Kind::Edge;
        p.shape.length = 0;
        p.startSpeed = 1;
        p.bursts = burst(1);
    });
    ps->transform().setLocalEulerAngles({0, 0, -90});  // up points to the world's right
    ps->transform().setLocalScale({3, 3, 1});          // local units are 3 world units
    run(1);
    ps->transform().setLocalEulerAngles({0, 0, 0});  // turning it afterwards changes nothing
    // Speed 1 in local units is 3 in the world, so a second takes the particle to x 3. Size and
    // rotation were likewise fixed at birth, as 3 and -90, and outlast the turn back.
    auto views = ps->particles();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_NEAR(views[0].position.x, 3, 0.1f);
    EXPECT_NEAR(views[0].position.y, 0, 1e-3);
    EXPECT_NEAR(views[0].size, 3, 1e-3);
    EXPECT_NEAR(views[0].rotation, -90, 1e-3);
}

TEST_F(ParticlesTest, GravityPullsDownTheWorld) {
    struct Case {
        const char* what;
        SimulationSpace space;
        Vec3 euler;
    };
    // In local space the pull has to be turned into the system's own axes. Applied unturned, it
    // would lift the particle of the upside-down system to y 6 instead of dropping it to 4.
    const Case cases[] = {
        {"world", SimulationSpace::World, {0, 0, 0}},
        {"local", SimulationSpace::Local, {0, 0, 0}},
        {"local, system upside down", SimulationSpace::Local, {0, 0, 180}},
        {"local, system turned", SimulationSpace::Local, {0, 0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* ps = make("falling", [&](ParticleSystem& p) {
            p.simulationSpace = c.space;
            p.gravity = 2;
            p.bursts = burst(1);
        });
        ps->transform().setLocalPosition({4, 5, 0});
        ps->transform().setLocalEulerAngles(c.euler);
        // Lets the burst out first, so that the run after it is a full second of falling.
        frame();
        run(1);
        auto views = ps->particles();
        ASSERT_EQ(views.size(), 1u);
        // Half of g t² after a second: one unit down, and nowhere sideways.
        EXPECT_NEAR(views[0].position.x, 4, 1e-3);
        EXPECT_NEAR(views[0].position.y, 5 - 1, 0.05f);
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, ColourAndSizeChangeOverLifetime) {
    auto* ps = make("fading", [](ParticleSystem& p) {
        p.startLifetime = 2;
        p.startSize = 2;
        p.startColor = Color{1, 1, 1, 0.5f};
        // Key times are fractions of the lifetime, not seconds. After 1 s of 2 the fraction is
        // 0.5, which mixes red and blue to (0.5, 0, 0.5) and gives a size of 2 * 0.5 = 1.
        p.colorOverLifetime.keys = {{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 1}}};
        p.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
        p.bursts = burst(1);
    });
    frame();
    auto born = ps->particles();
    ASSERT_EQ(born.size(), 1u);
    EXPECT_NEAR(born[0].color.r, 1, 0.01f);
    EXPECT_NEAR(born[0].size, 2, 0.02f);
    run(1);  // half of its life
    auto mid = ps->particles();
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_NEAR(mid[0].color.r, 0.5f, 0.02f);
    EXPECT_NEAR(mid[0].color.g, 0, 1e-4);
    EXPECT_NEAR(mid[0].color.b, 0.5f, 0.02f);
    EXPECT_NEAR(mid[0].color.a, 0.5f, 1e-4) << "the start colour multiplies the gradient";
    EXPECT_NEAR(mid[0].size, 1, 0.02f);
}

TEST_F(ParticlesTest, CurvesHoldTheirEndsAndTakeKeysInAnyOrder) {
    ColorGradient g;
    // Without keys the gradient is white and the curve is 1. Both are used as factors, so leaving
    // them unset does not alter the start values.
    EXPECT_EQ(g.evaluate(0.3f), Color::white());
    g.keys = {{0.75f, Color{0, 0, 0, 0}}, {0.25f, Color{1, 1, 1, 1}}};
    FloatCurve f;
    EXPECT_EQ(f.evaluate(0.3f), 1);
    f.keys = {{1, 4}, {0.5f, 2}, {0, 0}};
    struct Case {
        float t;
        float gray;
        float value;
    };
    // In order, the curve runs 0, 2, 4 at times 0, 0.5, 1, so 0.25 gives 1 and 0.75 gives 3. The
    // gradient is halfway between its keys at 0.5. Times of -1 and 2 take the value of the nearest
    // end.
    const Case cases[] = {{0, 1, 0}, {0.25f, 1, 1}, {0.5f, 0.5f, 2}, {0.75f, 0, 3}, {1, 0, 4}, {2, 0, 4}, {-1, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(g.evaluate(c.t).r, c.gray, 1e-5) << "t " << c.t;
        EXPECT_NEAR(g.evaluate(c.t).a, c.gray, 1e-5) << "t " << c.t;
        EXPECT_NEAR(f.evaluate(c.t), c.value, 1e-5) << "t " << c.t;
    }
}

TEST_F(ParticlesTest, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        const char* what;
        EmitterShape shape;
        std::function<void(Vec2 pos, Vec2 dir)> check;
    };
    // All kinds get the same numbers, and the checks below show which ones count: a radius of 2
    // for circle and cone, a length of 4 as 2 to either side, and a box of 2 by 1 as 1 and 0.5
    // from its centre.
    auto shapeOf = [](EmitterShape::Kind k) {
        EmitterShape s;
        s.kind = k;
        s.radius = 2;
        s.angle = 30;
        s.length = 4;
        s.boxSize = {2, 1};
        return s;
    };
    const Case cases[] = {
        {"point", shapeOf(EmitterShape::Kind::Point),
         [](Vec2 pos, Vec2) { EXPECT_NEAR(pos.length(), 0, 1e-5); }},
        {"circle", shapeOf(EmitterShape::Kind::Circle),
         [](Vec2 pos, Vec2 dir) {
             EXPECT_LE(pos.length(), 2 + 1e-4);
             // Close to the centre the outward direction is poorly defined, and dividing by a
             // length near zero would spoil the comparison.
             if (pos.length() > 0.05f) {
                 EXPECT_NEAR(dir.dot(pos / pos.length()), 1, 1e-3) << "heading outwards";
             }
         }},
        {"cone", shapeOf(EmitterShape::Kind::Cone),
         [](Vec2 pos, Vec2 dir) {
             // The cone starts from a flat base on the x axis and fans out by up to 30 degrees to
             // either side of up.
             EXPECT_NEAR(pos.y, 0, 1e-5);
             EXPECT_LE(std::fabs(pos.x), 2 + 1e-4);
             EXPECT_LE(angleFromUp(dir), 30 + 1e-2);
         }},
        {"edge", shapeOf(EmitterShape::Kind::Edge),
         [](Vec2 pos, Vec2 dir) {
             EXPECT_NEAR(pos.y, 0, 1e-5);
             EXPECT_LE(std::fabs(pos.x), 2 + 1e-4);
             EXPECT_NEAR(angleFromUp(dir), 0, 1e-2);
         }},
        {"box", shapeOf(EmitterShape::Kind::Box),
         [](Vec2 pos, Vec2 dir) {
             EXPECT_LE(std::fabs(pos.x), 1 + 1e-4);
             EXPECT_LE(std::fabs(pos.y), 0.5f + 1e-4);
             EXPECT_NEAR(angleFromUp(dir), 0, 1e-2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* ps = make("shaped", [&](ParticleSystem& p) {
            p.shape = c.shape;
            p.startSpeed = 1;
            p.bursts = burst(200);
        });
        ps->transform().setLocalPosition({10, 20, 0});
        frame();
        auto born = ps->particles();
        frame();
        auto later = ps->particles();
        ASSERT_EQ(born.size(), 200u);
        ASSERT_EQ(later.size(), 200u);
        // The point spreads in direction alone, and the edge and the box in position alone, so the
        // sum of both is tested.
        float spreadX = 0, spreadDir = 0;
        for (std::size_t i = 0; i < born.size(); ++i) {
            Vec2 pos = born[i].position.xy() - Vec2{10, 20};
            // Movement over one frame divided by its duration gives the velocity. Matching by
            // index relies on particles() keeping its order between the two frames.
            Vec2 dir = (later[i].position.xy() - born[i].position.xy()) / kFrame;
            EXPECT_NEAR(dir.length(), 1, 1e-2) << "start speed";
            c.check(pos, dir);
            spreadX = std::max(spreadX, std::fabs(pos.x));
            spreadDir = std::max(spreadDir, angleFromUp(dir));
        }
        // The shape is filled, not a single spot: something must be spread out.
        EXPECT_GT(spreadX + spreadDir, 0.5f);
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, RandomStartValuesStayInTheirRange) {
    auto* ps = make("mixed", [](ParticleSystem& p) {
        p.startSize = FloatRange(1, 2);
        p.startRotation = FloatRange(-45, 45);
        p.startColor = ColorRange(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
        p.bursts = burst(100);
    });
    frame();
    // Each limit starts beyond the far end of its range, so the first particle replaces all four.
    float lo = 10, hi = 0, rotLo = 90, rotHi = -90;
    for (const ParticleView& v : ps->particles()) {
        EXPECT_GE(v.size, 1);
        EXPECT_LE(v.size, 2);
        EXPECT_GE(v.rotation, -45);
        EXPECT_LE(v.rotation, 45);
        // One random factor has to drive the whole colour: red is 1 - k and blue is k, which add
        // up to 1. Channels drawn separately would not.
        EXPECT_NEAR(v.color.r + v.color.b, 1, 1e-5) << "on the way from red to blue";
        lo = std::min(lo, v.size);
        hi = std::max(hi, v.size);
        rotLo = std::min(rotLo, v.rotation);
        rotHi = std::max(rotHi, v.rotation);
    }
    // Staying in range is not enough, as a constant would do so too; the values must cover over
    // half of it.
    EXPECT_GT(hi - lo, 0.5f);
    EXPECT_GT(rotHi - rotLo, 45);
}

TEST_F(ParticlesTest, SameSeedSameEffect) {
    auto setup = [](std::uint32_t seed) {
        return [seed](ParticleSystem& p) {
            p.randomSeed = seed;
            p.shape.kind = EmitterShape::Kind::Circle;
            p.startSpeed = FloatRange(0.5f, 2);
            p.startSize = FloatRange(0.1f, 0.3f);
            p.rateOverTime = 40;
        };
    };
    auto* a = make("a", setup(11));
    auto* b = make("b", setup(11));
    auto* c = make("c", setup(12));
    run(0.5f);
    auto va = a->particles(), vb = b->particles(), vc = c->particles();
    ASSERT_EQ(va.size(), vb.size());
    // 40 a second for half a second makes about 20 particles, so more than 5 leaves a margin and
    // keeps the loop from passing on nothing.
    ASSERT_GT(va.size(), 5u);
    bool differs = false;
    for (std::size_t i = 0; i < va.size(); ++i) {
        // Compared exactly, without a tolerance: equal seeds and equal steps must give equal
        // values.
        EXPECT_EQ(va[i].position, vb[i].position);
        EXPECT_EQ(va[i].size, vb[i].size);
        // The system with the other seed may hold fewer particles, hence the bound.
        if (i < vc.size() && !(va[i].position == vc[i].position)) differs = true;
    }
    EXPECT_TRUE(differs) << "another seed gives another effect";

    // A new run from the same seed plays the same again.
    auto firstFrame = [&] {
        // Clearing removes the particles still alive, so the views returned belong to the new run
        // alone.
        a->stop(true, ParticleSystem::StopMode::Clear);
        a->play();
        frame();
        return a->particles();
    };
    auto once = firstFrame();
    auto twice = firstFrame();
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i].position, twice[i].position);
}
