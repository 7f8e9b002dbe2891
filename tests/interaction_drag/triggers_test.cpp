// Drop targets and the trigger check: who counts as touched, when the out
// notice comes, and a target that reacts only once.
#include "drag_fixture.h"

#include "engine/physics2d/box_collider2d.h"
#include "interaction/triggers/DisplayChangeWithTrigger.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fltest {
namespace {

using namespace fl;

// Moves a small check point about a canvas and reads what MyTriggerCheck reported from the drag
// journal. The constructor builds the point and connects the check's in and out events to the
// journal. target() lays a picture with both a trigger area and a TriggerActivation, and checkAt()
// moves the point and asks once. Tests then compare the journal, in order, with what they expect.
// Whether a miss is reported depends on the checks before it, so the order of the calls matters.
struct TriggerTest : DragTest {
    GameObject* point = nullptr;
    MyTriggerCheck check;

    TriggerTest() {
        build([&] { point = item("Point", {-600, 0}, {10, 10}); });
        frame();
        check.InitWithGO(point);
        // The next check measures its move from lastPos. Starting it at the point's own place,
        // (-6, 0) in world units, makes the first checkAt a move from there and not from the
        // origin.
        check.lastPos = point->transform().position();
        check.InTriggerEvent.addListener([](Vec3, GameObject* g) { dragJournal().push_back("in:" + g->name()); });
        check.OutTriggerEvent.addListener([] { dragJournal().push_back("out"); });
    }
    // A target of `size` UI units, a trigger area with its TriggerActivation.
    GameObject* target(const std::string& name, Vec2 pos, Vec2 size = {100, 100}) {
        GameObject* t = item(name, pos, size);
        t->addComponent<TriggerActivation>();
        triggers::addArea(t, size);
        return t;
    }
    // Moves the check point to a place on the canvas and checks there.
    void checkAt(Vec2 ui) {
        // One UI unit is 0.01 world units, so checkAt({300, 0}) puts the point at (3, 0).
        point->transform().setPosition({ui.x * 0.01f, ui.y * 0.01f, 0});
        check.Check();
    }
};

TEST_F(TriggerTest, AOneTimeTargetReactsOnceAndIsGoneForTheVeryNextQuery) {
    GameObject* patch = target("Patch", {0, 0});
    GameObject* hand = item("Hand", {-300, 0});
    auto* activation = patch->getComponent<TriggerActivation>();
    activation->oneTime = true;
    std::vector<std::pair<Vec3, std::string>> heardBy;
    activation->OnTrigger.addListener([&](Vec3 p, GameObject* who) { heardBy.emplace_back(p, who->name()); });

    ASSERT_EQ(triggers::hitsAt({0, 0}, 0).size(), 1u);
    // No frame runs between this call and the queries below, so the target has to be retired
    // inside Activation itself.
    activation->Activation({0.1f, 0.2f, 0}, hand);
    ASSERT_EQ(heardBy.size(), 1u);
    EXPECT_FLOAT_EQ(heardBy[0].first.y, 0.2f);
    EXPECT_EQ(heardBy[0].second, "Hand");
    // Same frame: the collider no longer answers, nothing counts it in play.
    EXPECT_TRUE(triggers::hitsAt({0, 0}, 0).empty());
    EXPECT_FALSE(triggers::inPlay(patch));
    EXPECT_FALSE(activation->enabled());
}

TEST_F(TriggerTest, AnOrdinaryTargetReactsToEveryActivation) {
    GameObject* patch = target("Patch", {0, 0});
    auto* activation = patch->getComponent<TriggerActivation>();
    int heardCount = 0;
    activation->OnTrigger.addListener([&](Vec3, GameObject*) { ++heardCount; });
    // Without oneTime, calls in a row with no frame between them each reach the listener, and a
    // null toucher is accepted.
    for (int i = 0; i < 3; ++i) activation->Activation(nullptr);
    EXPECT_EQ(heardCount, 3);
    EXPECT_TRUE(triggers::inPlay(patch));
}

// The check starts as if it were touching something: the miss at -300 says out although nothing
// was met before, and the miss at -500 is silent. The hit on the patch arms the notice again, so
// the miss at (300, 0) is reported and the one at (500, 300) is not.
TEST_F(TriggerTest, TheFirstMissRaisesTheOutNoticeOnceAndLaterMissesNothing) {
    target("Patch", {0, 0});
    checkAt({-300, 0});  // moved 3 world units: a query, a miss
    checkAt({-500, 0});
    EXPECT_EQ(heard(), (Journal{"out"}));
    checkAt({0, 0});
    checkAt({300, 0});
    checkAt({500, 300});
    EXPECT_EQ(heard(), (Journal{"out", "in:Patch", "out"}));
}

TEST_F(TriggerTest, AMoveOfAtMostTheDetectionDistanceAsksNothing) {
    target("Patch", {0, 0});
    checkAt({0, 0});
    ASSERT_EQ(heard(), (Journal{"in:Patch"}));
    struct Case {
        Vec2 to;
        bool asks;
    };
    // From the last query at (0, 0): 20 UI units is 0.2 world units.
    const Case cases[] = {{{10, 0}, false}, {{0, 19}, false}, {{12, 16}, false}, {{0, 21}, true}, {{-30, 0}, true}};
    for (const Case& c : cases) {
        dragJournal().clear();
        // Going back to the origin lets each case be measured alone: (12, 16) is 20 UI units,
        // exactly the limit, and asks nothing, while (0, 21) asks. All these places lie on the
        // patch, which reaches 50 units each way, so silence means no query was made. A target
        // still under the point is reported again by each query.
        check.lastPos = {};
        checkAt(c.to);
        EXPECT_EQ(!heard().empty(), c.asks) << c.to.x << ", " << c.to.y;
    }
}

TEST_F(TriggerTest, ListedTargetsAreTheOnlyOnesAcceptedAndAnEmptiedEntryRetiresOne) {
    GameObject* a = item("A", {0, 0});
    GameObject* b = item("B", {300, 0});
    target("Other", {600, 0});
    // The last entry is empty from the start, and set-up has to step over it.
    check.targetTriggers = {Handle<GameObject>(a), Handle<GameObject>(b), Handle<GameObject>()};
    check.InitWithGO(point);
    // Set-up made both listed entries targets of their picture's size.
    for (GameObject* t : {a, b}) {
        ASSERT_NE(t->getComponent<TriggerActivation>(), nullptr);
        auto* box = t->getComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_FLOAT_EQ(box->size.x, 100);
    }
    checkAt({0, 0});
    checkAt({300, 0});
    checkAt({600, 0});  // a target, but not one of the listed: a miss
    // B keeps its area and its TriggerActivation; the emptied entry alone turns the check at (300,
    // 20) into a miss. It follows the miss at 600, so it adds no second out.
    check.targetTriggers[1].reset();
    checkAt({300, 20});
    EXPECT_EQ(heard(), (Journal{"in:A", "in:B", "out"}));
}

TEST_F(TriggerTest, OneQueryOverAnAcceptedAndARefusedHitRaisesBothInHitOrder) {
    GameObject* floor = item("Floor", {0, 0}, {400, 400});
    triggers::addArea(floor, {400, 400});  // covered, but no TriggerActivation
    target("Patch", {0, 0});
    // A single Check refuses the floor, which gives out, and accepts the patch, which gives in. A
    // refused hit does not end the walk through the hits.
    checkAt({0, 0});
    EXPECT_EQ(heard(), (Journal{"out", "in:Patch"}));
}

TEST_F(TriggerTest, TheMaskFiltersOnlyWhenNoTargetsAreListed) {
    physics2d::registerLayer(9, "Patches");
    GameObject* patch = target("Patch", {0, 0});
    GameObject* other = target("Other", {300, 0});
    patch->layer = 9;
    check.castLayerMask = physics2d::layerMask({"Patches"});
    checkAt({300, 0});  // Other is on Default: filtered away
    checkAt({0, 0});
    EXPECT_EQ(heard(), (Journal{"out", "in:Patch"}));
    dragJournal().clear();
    // Other already has its area and TriggerActivation, so it can be listed without another
    // InitWithGO.
    check.targetTriggers = {Handle<GameObject>(other)};
    checkAt({300, 0});  // listed: the mask no longer applies
    EXPECT_EQ(heard(), (Journal{"in:Other"}));
    // Layer names live outside the fixture, so they are put back for the tests that follow.
    physics2d::resetLayers();
}

TEST_F(TriggerTest, SetUpMakesATargetOfThePicturesSizeOrAHundredSquare) {
    // This object has no picture to take a size from, so its area falls back to 100 by 100.
    GameObject* bare = GameObject::createUI("Bare", root);
    TriggerActivation::EditorInit(bare);
    auto* box = bare->getComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, (Vec2{100, 100}));
    ASSERT_NE(bare->getComponent<TriggerActivation>(), nullptr);
    // Asked again, it keeps the one it has.
    box->size = {40, 40};
    TriggerActivation::EditorInit(bare);
    EXPECT_EQ(bare->getComponents<BoxCollider2D>().size(), 1u);
    EXPECT_EQ(bare->getComponent<BoxCollider2D>()->size, (Vec2{40, 40}));
}

TEST_F(TriggerTest, ATouchedTargetSwapsItsLooksEveryTime) {
    GameObject* patch = nullptr;
    GameObject* dirty = nullptr;
    GameObject* clean = nullptr;
    build([&] {
        patch = target("Patch", {0, 0});
        dirty = item("Dirty", {}, {100, 100}, patch);
        clean = item("Clean", {}, {100, 100}, patch);
        // Both looks are children of the patch before EditorInit runs. The first one starts at
        // alpha 1 and the second at 0, and one activation exchanges the two values.
        patch->addComponent<DisplayChangeWithTrigger>()->EditorInit();
    });
    frame();
    EXPECT_FLOAT_EQ(alphaOf(dirty), 1);
    EXPECT_FLOAT_EQ(alphaOf(clean), 0);
    patch->getComponent<TriggerActivation>()->Activation(nullptr);
    EXPECT_FLOAT_EQ(alphaOf(dirty), 0);
    EXPECT_FLOAT_EQ(alphaOf(clean), 1);
}

TEST_F(TriggerTest, ALookChangeWithoutATargetAboveIsReported) {
    // Neither item() nor this test adds a TriggerActivation, so there is nothing to listen to, and
    // the log has to say so by the end of the first frame.
    build([&] { item("Loose", {0, 0})->addComponent<DisplayChangeWithTrigger>(); });
    frame();
    EXPECT_TRUE(log::contains("has no TriggerActivation"));
}

}  // namespace
}  // namespace fltest
