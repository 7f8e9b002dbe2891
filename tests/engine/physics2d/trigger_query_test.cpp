/*
 * Checks which colliders point and line queries return when solids and triggers overlap, depending
 * on the layer mask, the filter's own trigger choice and a switch that holds for the whole world.
 * The fixture puts that switch and the layer table into a known state around each test. lay() then
 * stacks three boxes on the origin, and the tests compare the returned names, order included.
 */
#include "physics_test.h"

using namespace fl;
using namespace fl::physics2d;
using namespace fltest;

namespace {

struct TriggerQueryTest : PhysicsTest {
    TriggerQueryTest() {
        setQueriesHitTriggers(true);
        resetLayers();
        registerLayer(8, "Targets");
    }
    // The switch and the layer table are set through free functions, not through the engine
    // member, so they are put back here for the next test in the process.
    ~TriggerQueryTest() override {
        setQueriesHitTriggers(true);
        resetLayers();
    }
    // A floor, a drop target over it (a trigger on "Targets") and a solid
    // crate on "Targets", all covering the origin, made in that order.
    void lay() {
        box("floor", {0, 0}, {6, 6});
        auto* target = box("target", {0, 0}, {2, 2});
        target->isTrigger = true;
        target->gameObject().layer = 8;
        box("crate", {0, 0}, {1, 1})->gameObject().layer = 8;
    }
};

}  // namespace

TEST_F(TriggerQueryTest, AFilterChoosesSolidsTriggersOrBothInCreationOrder) {
    lay();
    struct Case {
        QueryFilter filter;
        Names hits;
    };
    // The last case is empty because the only trigger sits on "Targets", which its mask leaves
    // out.
    const Case cases[] = {
        {{kAllLayers, TriggerHits::Default}, {"floor", "target", "crate"}},
        {{kAllLayers, TriggerHits::Include}, {"floor", "target", "crate"}},
        {{kAllLayers, TriggerHits::Ignore}, {"floor", "crate"}},
        {{kAllLayers, TriggerHits::Only}, {"target"}},
        {{layerMask({"Targets"}), TriggerHits::Default}, {"target", "crate"}},
        {{layerMask({"Targets"}), TriggerHits::Ignore}, {"crate"}},
        {{layerMask({"Default"}), TriggerHits::Only}, {}},
    };
    for (const Case& c : cases) {
        const int kind = static_cast<int>(c.filter.triggers);
        EXPECT_EQ(names(pointQuery({0, 0}, c.filter)), c.hits) << "mask " << c.filter.mask << " kind " << kind;
        // A line whose ends coincide has to answer like a point query, so one expected list serves
        // both.
        EXPECT_EQ(names(lineQuery({0, 0}, {0, 0}, c.filter)), c.hits) << "mask " << c.filter.mask << " kind " << kind;
    }
}

TEST_F(TriggerQueryTest, TheWorldCanLeaveTriggersOutOfQuestionsThatDoNotChoose) {
    lay();
    // This switch only decides for filters left at Default; Only and Include below still reach the
    // target.
    setQueriesHitTriggers(false);
    EXPECT_EQ(namesAt({0, 0}), (Names{"floor", "crate"}));
    EXPECT_EQ(overlapPoint({0, 0}, QueryFilter{kAllLayers, TriggerHits::Only})->name(), "target");
    EXPECT_EQ(names(pointQuery({0, 0}, QueryFilter{kAllLayers, TriggerHits::Include})),
              (Names{"floor", "target", "crate"}));
    // A line from outside meets the target's edge before the crate's.
    std::vector<LineHit> hits = lineHits({-5, 0}, {0, 0}, QueryFilter{layerMask({"Targets"}), TriggerHits::Include});
    // Along y = 0 from x = -5, the line enters the 2-wide target at x = -1 and the 1-wide crate at
    // x = -0.5.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "target");
    EXPECT_EQ(hits[1].collider->name(), "crate");
    setQueriesHitTriggers(true);
    EXPECT_EQ(namesAt({0, 0}), (Names{"floor", "target", "crate"}));
}

TEST_F(TriggerQueryTest, ATriggerSwitchedOffOrDestroyedIsGoneForTheNextQuestion) {
    lay();
    auto only = QueryFilter{kAllLayers, TriggerHits::Only};
    Collider2D* target = overlapPoint({0, 0}, only);
    ASSERT_NE(target, nullptr);
    target->setEnabled(false);
    EXPECT_EQ(overlapPoint({0, 0}, only), nullptr);
    target->setEnabled(true);
    EXPECT_EQ(overlapPoint({0, 0}, only), target);
    // No frame is stepped before the next query, so the collider has to leave the answers at once.
    fl::destroy(target);
    EXPECT_EQ(overlapPoint({0, 0}, only), nullptr);
}
