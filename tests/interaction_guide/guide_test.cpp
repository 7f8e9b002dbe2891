// The guide: the tapping hand's six taps, the sliding hand, the arrow's bounce
// and fades, ending by a finger on the target, guide records, and a guide
// ended while its taps run never ending a newer one.
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "interaction/guide/Guide.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/touch/GuideInfo.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fl;

namespace fltest {
namespace {

// Shows guides on two spots of a canvas and follows their pictures through time. The constructor
// builds the guide and runs one frame, after which the pictures are hidden; a test then starts a
// guide, advances the clock with frame() and run(), and reads positions, alphas and flags. Hand,
// ring and arrow belong to the one guide and are reused, so a new guide takes over pictures an
// earlier one may still be animating. A frame lasts 0.0625 s, and the waits are chosen to fall
// between the moments when something changes.
struct GuideTest : GameTest, Finger<GuideTest> {
    GameObject* root = nullptr;
    GameObject* spotA = nullptr;
    GameObject* spotB = nullptr;
    Guide* guide = nullptr;

    GuideTest() {
        build([&] {
            root = canvas();
            spotA = element("SpotA", root, {-400, 0}, {160, 160});
            // The spots differ both across and up, so a picture on the wrong spot shows in either
            // direction.
            spotB = element("SpotB", root, {400, 200}, {160, 160});
            guide = buildGuide(root);
        });
        frame();
    }

    GameObject* hand() const { return guide->hand.get(); }
    GameObject* arrow() const { return guide->arrow.get(); }
    GameObject* ring() const { return guide->circle.get(); }
    // The finger's turn in degrees, -180..180.
    float fingerTurn() const {
        // A turn of -30 degrees may be read back as 330, which would pass for a turn up. Folding
        // makes 330 into -30 and -330 into 30, so the signs can be compared.
        const float z = std::fmod(guide->finger.get()->transform().localEulerAngles().z, 360.0f);
        return z > 180.0f ? z - 360.0f : (z <= -180.0f ? z + 360.0f : z);
    }
    float arrowAlpha() const { return alphaOf(arrow()); }
    static Vec3 at(const GameObject* o) { return o->transform().position(); }
};

TEST_F(GuideTest, StartsIdleWithItsPicturesPutAway) {
    EXPECT_EQ(Guide::Instance(), guide);
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_FALSE(ring()->activeSelf());
    EXPECT_FALSE(arrow()->activeSelf());
    EXPECT_FALSE(guide->isPointGuide || guide->isLineGuide);
}

TEST_F(GuideTest, ATappingHandTapsSixTimesThenGoesAway) {
    guide->CreateAt(spotA);
    ASSERT_TRUE(hand()->activeSelf());
    EXPECT_TRUE(ring()->activeSelf());
    EXPECT_TRUE(guide->isPointGuide);
    EXPECT_NEAR(Vec3::distance(at(hand()), at(spotA)), 0.0f, 1e-4f);
    // ClickPosition marks where the finger is expected. For a tap that is the hand's own spot; for
    // a slide it is the far end.
    EXPECT_NEAR(Vec3::distance(at(guide->ClickPosition.get()), at(spotA)), 0.0f, 1e-4f);

    frame();  // the first half of the first tap: the finger turns up
    EXPECT_GT(fingerTurn(), 20.0f);
    // This is 0.1875 s after the start, inside the second half of the first tap, which runs from
    // 0.1 to 0.2 s.
    run(0.125f);  // the second half: it turns down
    EXPECT_LT(fingerTurn(), -20.0f);
    frame();
    EXPECT_EQ(guide->displayCount, 1) << "one tap in 0.2 s";

    run(0.875f);  // 1.125 s: the sixth tap is still being shown
    EXPECT_TRUE(hand()->activeSelf());
    // displayCount counts finished taps: the fifth ended at 1.0 s, and the sixth lasts until 1.2
    // s.
    EXPECT_EQ(guide->displayCount, 5);
    run(0.125f);  // 1.25 s: six taps of 0.2 s are over
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_FALSE(ring()->activeSelf());
    EXPECT_EQ(guide->displayCount, 6);
    EXPECT_FALSE(guide->isPointGuide);
}

TEST_F(GuideTest, ASlidingHandSlidesInHalfASecondAndGoesAwayOnArrival) {
    guide->CreateAt(spotA, spotB);
    EXPECT_TRUE(guide->isLineGuide);
    run(0.25f);
    const Vec3 middle = Vec3::lerp(at(spotA), at(spotB), 0.5f);
    // A quarter of a second is half of the slide, so even movement puts the hand midway between
    // the spots. A slide that eased in at one end only would miss that place.
    EXPECT_NEAR(Vec3::distance(at(hand()), middle), 0.0f, 0.05f) << "it moves evenly";
    EXPECT_NEAR(Vec3::distance(at(guide->ClickPosition.get()), at(spotB)), 0.0f, 1e-4f);
    // Together with the first wait this makes 0.5625 s, one frame past the arrival at 0.5 s.
    run(0.3125f);
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_FALSE(guide->isLineGuide);
}

TEST_F(GuideTest, TheArrowBouncesFifteenUiUnitsAboveItsSpotFadingInAndOutAgain) {
    guide->CreateArrowAt(spotB);
    ASSERT_TRUE(arrow()->activeSelf());
    // The spot's height is the zero line of the bounce. The arrow may move up or down from it by
    // 15 UI units, which are 0.15 world units, but not sideways.
    const float spotY = at(spotB).y;
    float highest = 0, lowest = 0;
    for (int i = 0; i < 48; ++i) {  // the 3 s of the bounce
        frame();
        const float dy = at(arrow()).y - spotY;
        highest = std::max(highest, dy);
        lowest = std::min(lowest, dy);
        EXPECT_NEAR(at(arrow()).x, at(spotB).x, 1e-4f);
    }
    EXPECT_GT(highest, 0.05f) << "it bounces";
    EXPECT_LE(highest, 0.15f + 1e-3f) << "no higher than 15 UI units";
    EXPECT_GE(lowest, -0.15f - 1e-3f);
    EXPECT_NEAR(arrowAlpha(), 0.0f, 1e-3f) << "faded in over 0.5 s, shown 2 s, faded out over 0.5 s";
    EXPECT_TRUE(arrow()->activeSelf()) << "the arrow stays, invisible";
}

TEST_F(GuideTest, ASecondArrowRestartsTheFadeInWhileTheFirstArrowsFadeOutStillComes) {
    guide->CreateArrowAt(spotA);
    run(1.0f);
    EXPECT_NEAR(arrowAlpha(), 1.0f, 1e-3f);
    guide->CreateArrowAt(spotB);
    // The wide tolerance leaves room for the bounce, which can hold the arrow up to 0.15 away from
    // its spot.
    EXPECT_NEAR(Vec3::distance(at(arrow()), at(spotB)), 0.0f, 0.2f);
    run(1.75f);  // 2.75 s: the first arrow's fade-out (2.5 s to 3 s) is half done
    // The second arrow's fade-in ended at 1.5 s and its own fade-out starts only at 3.5 s, so an
    // alpha between the two bounds can come only from the first arrow's fade-out. Starting a new
    // arrow does not cancel it.
    EXPECT_LT(arrowAlpha(), 0.9f);
    EXPECT_GT(arrowAlpha(), 0.1f);
}

TEST_F(GuideTest, AFingerHeldOnTheTargetEndsTheGuideAndAFingerElsewhereDoesNot) {
    guide->CreateArrowAt(spotA);
    // The finger rests on the other spot for four frames, so a guide that reacted to a held finger
    // anywhere would have ended by now.
    press(screenCenter(spotB));
    run(0.25f);
    EXPECT_TRUE(arrow()->activeSelf()) << "a finger elsewhere does nothing";
    release(screenCenter(spotB));

    press(screenCenter(spotA));
    EXPECT_FALSE(arrow()->activeSelf());
    EXPECT_FALSE(guide->isPointGuide);
    EXPECT_TRUE(log::contains("点上了"));
    release(screenCenter(spotA));
}

TEST_F(GuideTest, AGuideEndedWhileItsHandTapsNeverEndsTheNextOne) {
    guide->CreateAt(spotA);
    run(0.0625f);  // in the middle of a tap
    guide->End();
    EXPECT_FALSE(hand()->activeSelf());
    // The new guide starts its count again from 0, while the old one still had more than five taps
    // to go.
    guide->CreateAt(spotB);
    run(1.0625f);
    EXPECT_TRUE(hand()->activeSelf()) << "the new guide taps its own six times";
    // Five taps of 0.2 s fit into 1.0625 s. Had the ended guide's taps gone on counting, the
    // number would be higher and the hand would leave too early.
    EXPECT_EQ(guide->displayCount, 5);
    run(0.25f);
    EXPECT_FALSE(hand()->activeSelf());
}

TEST_F(GuideTest, TheParticleRingPlaysOnItsSpotForASecond) {
    // This call takes a place in the world, where CreateAt and CreateArrowAt are given an object.
    guide->CreateParticleAt(at(spotB));
    GameObject* particles = guide->particleCircle.get();
    ASSERT_TRUE(particles->activeSelf());
    EXPECT_TRUE(particles->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_NEAR(Vec3::distance(at(particles), at(spotB)), 0.0f, 1e-4f);
    run(1.125f);
    EXPECT_FALSE(particles->activeSelf());
}

struct RecordCase {
    GuideType type;
    bool handShown;
    bool arrowShown;
};

TEST_F(GuideTest, AGuideRecordShowsItsKindOfGuide) {
    for (const RecordCase c : {RecordCase{GuideType::Null, false, false}, RecordCase{GuideType::Click, true, false},
                               RecordCase{GuideType::Arrow, false, true}, RecordCase{GuideType::Drag, true, false}}) {
        GuideInfo info;
        info.guideType = c.type;
        // All the places are filled in for each kind, so the type alone decides which picture
        // appears.
        info.clickTran = spotA;
        info.arrowTran = spotA;
        info.dragItemTran = spotA;
        info.dragTargetTran = spotB;
        info.Play();
        EXPECT_EQ(hand()->activeSelf(), c.handShown) << static_cast<int>(c.type);
        EXPECT_EQ(arrow()->activeSelf(), c.arrowShown) << static_cast<int>(c.type);
        // End is static and has to clear the hand as well as the arrow, or the next case would
        // start with a picture left from this one.
        GuideInfo::End();
        EXPECT_FALSE(hand()->activeSelf());
        EXPECT_FALSE(arrow()->activeSelf());
    }
}

TEST_F(GuideTest, WithoutAGuideInTheSceneARecordShowsNothing) {
    // The guide must be gone at once: Instance() is asked on the next line with no frame between.
    // Play and End then have to cope with a null instance.
    engine.destroyImmediate(&guide->gameObject());
    ASSERT_EQ(Guide::Instance(), nullptr);
    GuideInfo info;
    info.guideType = GuideType::Click;
    info.clickTran = spotA;
    info.Play();
    GuideInfo::End();
    frame();
}

}  // namespace
}  // namespace fltest
