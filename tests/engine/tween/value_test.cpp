/*
 * Tweens values through getter and setter lambdas, for floats, vectors and colours. A tween can be
 * given an owner and a channel, by which it is counted and with whose destruction it ends, or
 * neither. Time moves only in run(), so a test can change a value between creating a tween and its
 * start.
 */
#include "tween_fixture.h"

using namespace fl;
using namespace fl::tween;
using namespace fltest;

namespace {

// A component with values the way the UI toolkit's have them.
class Meter : public Component {
    FL_COMPONENT(Meter, Component)
    float fill = 0;
    Vec2 offset;
    Vec3 tilt;
    Color tint = Color::white();
};
FL_REGISTER_COMPONENT(Meter) {}

}  // namespace

TEST_F(TweenTest, ValueTweensOfEveryType) {
    Meter* m = object("meter")->addComponent<Meter>();
    floatTo(m, Channel::Fill, [m] { return m->fill; }, [m](float v) { m->fill = v; }, 1, 1).setEase(Ease::Linear);
    vec2To(m, Channel::Value, [m] { return m->offset; }, [m](Vec2 v) { m->offset = v; }, {4, -2}, 1)
        .setEase(Ease::Linear);
    // Shares its owner and channel with the Vec2 tween above; the count of 4 below shows that
    // neither replaces the other.
    vec3To(m, Channel::Value, [m] { return m->tilt; }, [m](Vec3 v) { m->tilt = v; }, {0, 90, 0}, 1)
        .setEase(Ease::Linear);
    colorTo(m, Channel::Color, [m] { return m->tint; }, [m](Color c) { m->tint = c; }, Color(1, 0, 0, 0.5f), 1)
        .setEase(Ease::Linear);
    run(0.5f);
    EXPECT_FLOAT_EQ(m->fill, 0.5f);
    EXPECT_EQ(m->offset, Vec2(2, -1));
    EXPECT_EQ(m->tilt, Vec3(0, 45, 0));
    EXPECT_EQ(m->tint, Color(1, 0.5f, 0.5f, 0.75f));
    EXPECT_EQ(tweenCount(m), 4);
    EXPECT_EQ(tweenCount(m, Channel::Fill), 1);
    run(0.5f);
    EXPECT_EQ(m->fill, 1);
    EXPECT_EQ(m->offset, Vec2(4, -2));
    EXPECT_EQ(m->tilt, Vec3(0, 90, 0));
    EXPECT_EQ(m->tint, Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, ValueTweenReadsItsStartWhenItStartsOrTakesTheGivenOne) {
    float score = 0;
    int reads = 0;
    auto get = [&] {
        ++reads;
        return score;
    };
    auto set = [&](float v) { score = v; };
    floatTo(get, set, 100, 1).setDelay(0.5f).setEase(Ease::Linear);
    score = 50;  // changed before the tween starts
    // Half a second goes to the delay and half to the tween: from 50 to 100 that gives 75, where a
    // start read at creation would give 50.
    run(1);
    EXPECT_EQ(reads, 1) << "read once";
    EXPECT_FLOAT_EQ(score, 75);
    run(0.5f);
    EXPECT_EQ(score, 100);

    Color c = Color::white();
    // from() replaces the getter's white: halfway from clear to black only the alpha has moved.
    colorTo([&] { return c; }, [&](Color v) { c = v; }, Color::black(), 1).from(Color::clear()).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(c, Color(0, 0, 0, 0.5f));
}

TEST_F(TweenTest, IncrementalValueLoopsCountOn) {
    float v = 1;
    // Each loop adds the same 2 to where the last one ended: 3, 5, then 7 after 1.5 s.
    floatTo([&] { return v; }, [&](float x) { v = x; }, 3, 0.5f).setLoops(3, LoopType::Incremental);
    run(1.5f);
    EXPECT_EQ(v, 7);
}

TEST_F(TweenTest, AValueTweenDiesWithItsOwnerOnly) {
    GameObject* o = object("o");
    Meter* m = o->addComponent<Meter>();
    int sets = 0;
    // The setter counts its calls and does not touch m, so a call after m is destroyed would show
    // in the count.
    floatTo(m, Channel::Fill, [m] { return m->fill; }, [&sets](float) { ++sets; }, 1, 1);
    moveXTo(o, 1, 1);
    run(0.25f);
    const int before = sets;
    engine.destroy(m);
    run(1);
    EXPECT_EQ(sets, before);
    EXPECT_EQ(o->transform().position().x, 1) << "the object's own tween is not the component's";
}
