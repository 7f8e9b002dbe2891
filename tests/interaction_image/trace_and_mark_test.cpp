// Tracing an arrow chain, turning a dial, and the tick-mark flight of a
// finished sequence.
#include "engine/core/engine.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/buttons/RotateBtn.h"
#include "interaction/marks/MarkDisplayEffect.h"
#include "runtime/steps/MarkFlight.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

namespace fltest {
namespace {

using namespace fl;

// Drives three touch interactions with simulated fingers and stepped time: tracing a chain of
// segments, turning a knob about a centre, and the ticks a finished sequence sends to its mark.
// The trace tests build a chain whose finish message goes to a listener on the same canvas, so the
// listener's counter tells how often a chain was completed. A chain has to be played, and given
// time to appear, before the finger goes down. Positions are taken as screen points, while results
// are read back as indices, alphas, sounds and world positions.
class Listener : public Component {
    FL_COMPONENT(Listener, Component)
public:
    int heard = 0;
    void Traced() { ++heard; }
};
// The name registered here must match the string given to MyMessage, since the chain reaches the
// method by that name.
FL_REGISTER_COMPONENT(Listener) { t.op("Traced", &Listener::Traced); }

struct TraceTest : GameTest, Finger<TraceTest> {
    GameObject* root = nullptr;
    ArrowOrbitBtn* chain = nullptr;
    Listener* level = nullptr;

    TraceTest() {
        build([&] { root = canvas(); });
        frame();
        chain = ArrowOrbitBtn::Create({0, 0, 0}, root);
        level = root->addComponent<Listener>();
        chain->finishMessage = MyMessage(root, "Traced");
        frame();
    }
    Vec2 segment(int i) const { return screenCenter(chain->btns[i].get()); }
    float segmentAlpha(int i) const { return alphaOf(chain->btns[i].get()); }
    // Presses on the first segment and slides over the next `upTo` ones.
    void traceTo(int upTo) {
        press(segment(0));
        // Each slide begins where the last one ended, so the finger's path has no gap. An upTo of
        // 4 covers segments 0 to 4. The finger is still down on return; a caller that wants the
        // touch to end must release it.
        for (int i = 1; i <= upTo; ++i) slide(segment(i - 1), segment(i), 4);
    }
};

TEST_F(TraceTest, OneContinuousTouchOverEverySegmentFinishesTheChain) {
    chain->Play();
    run(0.5f);
    // An assertion, not an expectation, because traceTo(4) indexes the segments up to number 4.
    ASSERT_EQ(chain->count(), 5);
    traceTo(4);
    // Checked before the release: reaching the last segment is what finishes the chain, not
    // lifting the finger.
    EXPECT_EQ(level->heard, 1);
    EXPECT_EQ(soundCount("箭头音效"), 5);
    release(segment(4));
    run(0.6f);
    EXPECT_TRUE(root->find("ArrowOrbitBtn") == nullptr) << "it fades out and is gone";
}

TEST_F(TraceTest, ATraceBrokenHalfWayHidesEverySegmentAndStartsOver) {
    chain->Play();
    run(0.5f);
    traceTo(2);
    run(0.125f);
    EXPECT_FLOAT_EQ(segmentAlpha(1), 1.0f) << "traced segments light up";
    release(segment(2));
    run(0.125f);
    EXPECT_EQ(chain->currentIndex, -1);
    EXPECT_TRUE(chain->isFlicker);
    // Starts at 1, so the alpha of segment 0 is not tested here.
    for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(segmentAlpha(i), 0.0f) << i;
    EXPECT_EQ(level->heard, 0);
    // And again from the start, all the way.
    traceTo(4);
    EXPECT_EQ(level->heard, 1);
}

TEST_F(TraceTest, SkippingASegmentTracesNothingFurther) {
    chain->Play();
    run(0.5f);
    press(segment(0));
    slide(segment(0), segment(1), 4);
    // Stored instead of written as a number, since the test only asks that later moves leave it
    // unchanged.
    const int reached = chain->currentIndex;
    moveTo(segment(3));  // jumps over segment 2
    moveTo(segment(4));
    EXPECT_EQ(chain->currentIndex, reached);
    EXPECT_EQ(level->heard, 0);
}

TEST_F(TraceTest, AChainNotYetShownHearsNothing) {
    run(0.5f);
    traceTo(4);
    EXPECT_EQ(level->heard, 0);
    EXPECT_EQ(soundCount("箭头音效"), 0);
    EXPECT_EQ(chain->currentIndex, -1);
}

TEST_F(TraceTest, TheRoundChainGoesAllTheWayRound) {
    // The fixture's own chain is not played in this test, so the one message counted below comes
    // from the round chain, though both report to the same listener.
    ArrowOrbitBtn* round = ArrowOrbitBtn::CreateRound({3, 0, 0}, root);
    frame();
    round->finishMessage = MyMessage(root, "Traced");
    round->Play();
    run(0.5f);
    ASSERT_EQ(round->count(), 8);
    press(screenCenter(round->btns[0].get()));
    // Seven slides join the eight segments; the way back from segment 7 to 0 is not needed to
    // finish.
    for (int i = 1; i < 8; ++i) slide(screenCenter(round->btns[i - 1].get()), screenCenter(round->btns[i].get()), 4);
    EXPECT_EQ(level->heard, 1);
}

TEST(RotateAngle, ZeroBelowTheCentreGrowingCounterClockwise) {
    struct Case {
        float theta, angle;
    } cases[] = {{-90, 0}, {0, 90}, {-45, 45}, {-135, -45}, {180, -90}, {135, -135}, {89, 179}};
    // The expected angle is theta plus 90, less 360 once it passes 180: 89 gives 179, while 135
    // gives 225 and so -135.
    for (const Case& c : cases) EXPECT_NEAR(RotateBtn::AngleFor(c.theta), c.angle, 1e-3f) << c.theta;
}

struct DialTest : GameTest, Finger<DialTest> {};

TEST_F(DialTest, TheKnobStaysOnItsCircleUnderTheFingersDirection) {
    GameObject* centre = nullptr;
    GameObject* knob = nullptr;
    RotateBtn* dial = nullptr;
    build([&] {
        GameObject* root = canvas();
        centre = element("Centre", root, {0, 0}, {20, 20});
        knob = element("Knob", root, {0, -200}, {80, 80});
        dial = knob->addComponent<RotateBtn>();
        dial->Center = centre;
    });
    frame();
    std::vector<float> heard;
    dial->onValueChanged.addListener([&](float a) { heard.push_back(a); });
    // The knob sits 200 canvas units below the centre, which makes 2 world units; the positions
    // below are in world units too.
    EXPECT_NEAR(dial->distance, 2.0f, 1e-4f);
    const Vec2 c = screenCenter(centre);
    press(screenCenter(knob));
    moveTo(c + Vec2{300, 0});  // to the right, well outside the circle
    EXPECT_NEAR(knob->transform().position().x, 2.0f, 1e-3f);
    // Only the finger's direction counts: 300 to the right is theta 0, hence angle 90, and the
    // knob stays 2 units from the centre.
    EXPECT_NEAR(knob->transform().position().y, 0.0f, 1e-3f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 90.0f, 0.01f);
    release(c + Vec2{300, 0});
    moveTo(c + Vec2{0, -300});
    EXPECT_NEAR(heard.back(), 90.0f, 0.01f) << "a released knob stays";
    dial->ResetPos();
    EXPECT_NEAR(knob->transform().position().y, -2.0f, 1e-3f);
    EXPECT_NEAR(knob->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

struct MarkTest : GameTest {};

TEST_F(MarkTest, AFinishedSequenceFliesThreeTicksToItsMarkWithTheirSounds) {
    GameObject* tick = nullptr;
    UIInteractiveManager* sequence = nullptr;
    build([&] {
        GameObject* root = canvas();
        GameObject* tool = element("Tool", root, {-400, 0}, {100, 100});
        tick = element("Tick", root, {500, 300}, {60, 60});
        sequence = tool->addComponent<UIInteractiveManager>();
        sequence->MarkWhenFinish = true;
        sequence->mark = tick;
        // The sequence has this single step, so one PlayNext after the first frame runs past it
        // and finishes.
        GameObject::createUI("Step", tool)->addComponent<UIInteractiveItem>();
    });
    frame();
    sequence->PlayNext();
    ASSERT_TRUE(sequence->isFinish);
    MarkDisplayEffect* effect = MarkDisplayEffect::Instance();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->flying(), 3);
    EXPECT_EQ(soundCount("daojuchuxian"), 1);
    // Time since the finish adds up over the checks: 0.875 s, then 2.125 s, 2.375 s and finally
    // 3.5 s.
    run(0.875f);
    EXPECT_EQ(soundCount("变身音效"), 1);
    run(1.25f);
    EXPECT_EQ(soundCount("小成功"), 1);
    run(0.25f);
    // Arrived (0.8 s + 1.5 s): on the mark.
    int onMark = 0;
    // The ticks are looked up by name among the effect's siblings. Destroyed ones are skipped, and
    // only the x position is compared with the mark.
    for (GameObject* c : effect->gameObject().parent()->children())
        if (c->name() == "FlyingMark" && !c->destroyed())
            onMark += std::abs(c->transform().position().x - tick->transform().position().x) < 0.01f;
    EXPECT_EQ(onMark, 3);
    run(1.125f);
    EXPECT_EQ(effect->flying(), 0) << "faded and gone";
}

}  // namespace
}  // namespace fltest
