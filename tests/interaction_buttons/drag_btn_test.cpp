// Pulling a decoration out of a list and dropping it on a model: which way
// the finger goes decides between scrolling the list and pulling a copy out;
// the copy changes the model's look or glides home and is gone.
#include "engine/core/engine.h"
#include "engine/tween/control.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragBtn.h"
#include "interaction/buttons/DragBtnCreater.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "engine/physics2d/physics2d.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

namespace fltest {
namespace {

using namespace fl;
using J = DragDirectionCheckBtn::Judgement;

// Checks first the bare decision between sideways and up-down, then the whole gesture on a small
// scene with a vertical list and a model that has two looks. A press on the list's item followed
// by a sideways pull puts a copy on the canvas and locks the list. The copy then follows the
// finger until it touches the model, which shows the look named by the copy's valueName, or until
// it is let go and glides home. Copies that are out are kept in the static
// DragBtn::ActiveDragBtns, which the fixture empties before a test.
TEST(DragDirectionJudge, ADirectionWithListenersMustWinByThreeWhenTheOtherHasNone) {
    struct Case {
        const char* what;
        Vec2 d;
        int horizontal, vertical;
        J expected;
    } cases[] = {
        {"vertical list, (12, 5): neither", {12, 5}, 1, 0, J::None},
        {"vertical list, (16, 5): pulled out sideways", {16, 5}, 1, 0, J::Horizontal},
        {"vertical list, (4, 6): scrolls", {4, 6}, 1, 0, J::Vertical},
        {"vertical list, (-16, -5): pulled out to the left", {-16, -5}, 1, 0, J::Horizontal},
        {"horizontal list, (5, 16): pulled out upwards", {5, 16}, 0, 1, J::Vertical},
        {"horizontal list, (5, 12): scrolls sideways", {5, 12}, 0, 1, J::Horizontal},
        {"horizontal list, (6, 4): scrolls sideways", {6, 4}, 0, 1, J::Horizontal},
        {"both listened, (6, 5): sideways", {6, 5}, 1, 1, J::Horizontal},
        {"no listeners, (5, 6): up-down", {5, 6}, 0, 0, J::Vertical},
        {"no listeners, (6, 6): neither", {6, 6}, 0, 0, J::None},
    };
    // In the vertical list, 12 across is short of 3 * 5 = 15 and gives None, while 16 is past it
    // and gives Horizontal. The two kinds of list are not mirror images: (12, 5) in the vertical
    // one stays undecided, but (5, 12) in the horizontal one already scrolls sideways.
    for (const Case& c : cases) EXPECT_EQ(DragDirectionCheckBtn::Judge(c.d, c.horizontal, c.vertical), c.expected) << c.what;
}

struct DragOutTest : GameTest, Finger<DragOutTest> {
    GameObject* root = nullptr;
    GameObject* list = nullptr;
    GameObject* content = nullptr;
    GameObject* item = nullptr;
    GameObject* model = nullptr;
    ui::ScrollRect* scroll = nullptr;

    DragOutTest() {
        // This setting belongs to the physics as a whole, so it is set here and does not depend on
        // what an earlier test left.
        physics2d::setQueriesHitTriggers(true);
        DragBtn::ActiveDragBtns.clear();
        build([&] {
            root = canvas();
            // A list scrolling up and down on the left, 300 x 600 units.
            list = element("List", root, {-700, 0}, {300, 600});
            // Twice as high as the list, so there is room to scroll.
            content = element("Content", list, {0, 0}, {300, 1200});
            scroll = list->addComponent<ui::ScrollRect>();
            scroll->content = content;
            scroll->horizontal = false;
            scroll->vertical = true;
            // Without gliding, the content's position depends on the finger alone.
            scroll->inertia = false;
            item = element("Star", content, {0, 0}, {200, 200});
            // The template for the copies. They keep its name, which copies() searches for, and
            // its valueName must equal the name of one of the model's looks.
            GameObject* tpl = element("StarCopy", item, {0, 0}, {200, 200});
            tpl->addComponent<GameObjectInfo>()->valueName = "Star";
            // Adding this is enough for the item to have a DragDirectionCheckBtn as well, which a
            // later test fetches from it.
            item->addComponent<DragBtnCreater>();
            // The model on the right shows one of two looks.
            model = element("Model", root, {400, 0}, {400, 400});
            GameObject* plain = element("Plain", model, {0, 0}, {400, 400});
            GameObject* star = element("Star", model, {0, 0}, {400, 400});
            (void)plain;
            (void)star;
            model->addComponent<TriggerActivation>();
            triggers::addArea(model, {400, 400});
            model->addComponent<ChangeDisplayManager>();
        });
        frame();
    }
    // A hundred UI units make one world unit, so (-200, -150) is (-2, -1.5) in the world.
    static Vec2 at(Vec2 ui) { return ui::mainView().worldToScreen({ui.x * 0.01f, ui.y * 0.01f, 0}); }
    static std::vector<GameObject*> copies(GameObject* under) {
        std::vector<GameObject*> found;
        // The template bears the same name but stays under the item, so the parent that is
        // searched matters. Destroyed objects can still be among the children for a while and are
        // passed over.
        for (GameObject* c : under->children())
            if (c->name() == "StarCopy" && c->activeSelf() && !c->destroyed()) found.push_back(c);
        return found;
    }
    float lookAlpha(const std::string& name) const { return alphaOf(model->find(name)); }
    // Shutters that change along with the model (their looks "Plain" and
    // "Star"); every change either of them reports counts in `changes`.
    GameObject* shutters = nullptr;
    int changes = 0;
    ChangeDisplayManager* shuttersAlong() {
        build([&] {
            shutters = element("Shutters", root, {400, 400}, {200, 100});
            element("Plain", shutters, {}, {200, 100});
            element("Star", shutters, {}, {200, 100});
            shutters->addComponent<ChangeDisplayManager>();
        });
        frame();
        auto* main = model->getComponent<ChangeDisplayManager>();
        auto* along = shutters->getComponent<ChangeDisplayManager>();
        // The link goes one way, from the model to the shutters; a test that wants a loop adds the
        // way back itself.
        main->Association = along;
        main->changeDisplayEvent.addListener([&] { ++changes; });
        along->changeDisplayEvent.addListener([&] { ++changes; });
        return along;
    }
};

TEST_F(DragOutTest, ASidewaysPullMakesACopyThatFollowsTheFingerAndLocksTheListsScrolling) {
    const Vec2 start = screenCenter(item);
    press(start);
    // 30 across against 3 down is well past three times as much, so this counts as a sideways
    // pull.
    slide(start, start + Vec2{30, 3}, 3);
    ASSERT_EQ(copies(root).size(), 1u) << "the copy goes on the canvas, out of the list";
    EXPECT_FALSE(scroll->vertical) << "the list holds still while the copy is out";
    const float contentY = content->transform().anchoredPosition().y;
    // This stretch also has a large vertical part, which would move the content if the list were
    // not locked.
    slide(start + Vec2{30, 3}, at({-200, -150}), 6);
    GameObject* copy = copies(root)[0];
    EXPECT_NEAR(copy->transform().position().x, -2.0f, 0.05f);
    EXPECT_NEAR(copy->transform().position().y, -1.5f, 0.05f);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, contentY);
    release(at({-200, -150}));
    // Checked straight after the release, while the copy still has its glide home ahead of it.
    EXPECT_TRUE(scroll->vertical) << "lifting the finger gives the list its scrolling back";
}

TEST_F(DragOutTest, AnUpDownMovementScrollsTheListAndPullsNothingOut) {
    const Vec2 start = screenCenter(item);
    const float before = content->transform().anchoredPosition().y;
    press(start);
    // Up-down has no listeners here, so it needs no threefold lead: 60 against 2 scrolls the list.
    slide(start, start + Vec2{2, -60}, 6);
    release(start + Vec2{2, -60});
    EXPECT_TRUE(copies(root).empty());
    EXPECT_TRUE(copies(item).empty());
    EXPECT_GT(content->transform().anchoredPosition().y, before + 30) << "the content moved up with the finger";
    EXPECT_TRUE(scroll->vertical);
}

TEST_F(DragOutTest, AFirstMovementThatJumpsTooFarLeavesTheJudgementPending) {
    auto* judge = item->getComponent<DragDirectionCheckBtn>();
    const Vec2 start = screenCenter(item);
    press(start);
    // One jump of 150 pixels where slide() would take small steps. mouseMoveCheck staying true
    // means that the direction is still to be judged.
    moveTo(start + Vec2{150, 0});
    EXPECT_TRUE(judge->mouseMoveCheck);
    EXPECT_TRUE(copies(root).empty());
    // Now 20 pixels from the press, although 130 from the point before, and the judgement falls.
    moveTo(start + Vec2{20, 0});
    EXPECT_FALSE(judge->mouseMoveCheck);
    EXPECT_EQ(copies(root).size(), 1u);
}

TEST_F(DragOutTest, ACopyDroppedOnTheModelShowsItsLookAndIsGone) {
    const Vec2 start = screenCenter(item);
    press(start);
    slide(start, start + Vec2{30, 0}, 3);
    // The finger is still down at the end of this. The touch alone changes the look, without
    // waiting for a release.
    slide(start + Vec2{30, 0}, screenCenter(model), 12);
    EXPECT_TRUE(copies(root).empty()) << "the copy is gone on touching the model";
    EXPECT_FLOAT_EQ(lookAlpha("Star"), 1.0f);
    EXPECT_FLOAT_EQ(lookAlpha("Plain"), 0.0f);
    EXPECT_TRUE(DragBtn::ActiveDragBtns.empty());
    // The finger went on moving over the model after the first touch, yet the change sounded once.
    EXPECT_EQ(soundCount("换装小件"), 1);
    // The finger goes up with no copy left to let go of.
    release(screenCenter(model));
}

TEST_F(DragOutTest, ACopyReleasedOverNothingGlidesHomeOnceFadesAndIsGone) {
    const Vec2 start = screenCenter(item);
    press(start);
    slide(start, start + Vec2{30, 0}, 3);
    GameObject* copy = copies(root).at(0);
    // Read as a value while the copy exists, to compare with the place where the glide ends.
    const Vec3 home = copy->getComponent<DragBtn>()->defPos;
    slide(start + Vec2{30, 0}, at({-100, 300}), 6);
    release(at({-100, 300}));
    // Released: every frame finds the finger up, but one glide runs, not one per frame.
    for (int i = 0; i < 4; ++i) {
        frame();
        EXPECT_EQ(tween::tweenCount(copy, tween::Channel::Position), 1);
    }
    // Five steps of the half-second glide are already over, four of them in the loop above, so
    // this runs just to its end.
    run(0.5f - 5 * kStep);
    EXPECT_NEAR(copy->transform().position().x, home.x, 0.01f);
    EXPECT_NEAR(copy->transform().position().y, home.y, 0.01f);
    ASSERT_FALSE(copy->destroyed()) << "it fades first";
    // Time for the fade. From here on the copy's pointer is left alone, since the object may be
    // gone; the canvas is searched instead.
    run(0.25f);
    EXPECT_TRUE(copies(root).empty());
    EXPECT_TRUE(DragBtn::ActiveDragBtns.empty());
}

TEST_F(DragOutTest, ClearGroupTakesAwayTheCopiesOfThatGroupOnly) {
    auto pull = [&](const std::string& group) {
        // Pulled out by a direct call, so no finger is down. An active copy would take that as a
        // release and glide home, which is why isActive is cleared below.
        DragBtn* btn = item->getComponent<DragBtnCreater>()->PullOut();
        btn->groupId = group;
        btn->isActive = false;  // held still for the test
    };
    pull("roof");
    pull("door");
    // The "door" copy sits between two of "roof", so the clearing has to remove entries on both
    // sides of one that stays.
    pull("roof");
    frame();
    ASSERT_EQ(DragBtn::ActiveDragBtns.size(), 3u);
    DragBtn::ClearGroup("roof");
    // The list is shorter at once, while the copies on the canvas are counted after a frame.
    ASSERT_EQ(DragBtn::ActiveDragBtns.size(), 1u);
    EXPECT_EQ(DragBtn::ActiveDragBtns[0].get()->groupId, "door");
    frame();
    EXPECT_EQ(copies(root).size(), 1u);
}

TEST_F(DragOutTest, AssociatedLooksChangeAlongAndAChainThatComesBackStops) {
    auto* main = model->getComponent<ChangeDisplayManager>();
    // The helper linked the model to the shutters; this links the shutters back to the model.
    shuttersAlong()->Association = main;  // a loop: must still end
    GameObject* token = GameObject::createUI("Token", root);
    token->addComponent<GameObjectInfo>()->valueName = "Star";
    main->ChangeDisplay(token);
    // One report from each of the two managers. A chain that went round again would report more,
    // or not end at all.
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(alphaOf(shutters->find("Star")), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(shutters->find("Plain")), 0.0f);
    EXPECT_EQ(soundCount("换装小件"), 1) << "only the first of the chain sparkles and sounds";
}

TEST_F(DragOutTest, ALookPutBackChangesTheChainButReportsNoChoice) {
    shuttersAlong();
    auto* main = model->getComponent<ChangeDisplayManager>();
    // ShowLook passes the look along the chain just as ChangeDisplay does, but without the event
    // and the sound.
    main->ShowLook("Star");
    EXPECT_FLOAT_EQ(alphaOf(shutters->find("Star")), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(shutters->find("Plain")), 0.0f);
    EXPECT_EQ(changes, 0) << "nobody chose it just now";
    EXPECT_EQ(soundCount("换装小件"), 0);

    GameObject* token = GameObject::createUI("Token", root);
    // "Star" is showing by now, so "Plain" makes this a real change of look.
    token->addComponent<GameObjectInfo>()->valueName = "Plain";
    main->ChangeDisplay(token);
    // The count was 0 before this call, so both reports come from it.
    EXPECT_EQ(changes, 2) << "a choice is reported along the chain";
    EXPECT_FLOAT_EQ(alphaOf(shutters->find("Plain")), 1.0f);
}

}  // namespace
}  // namespace fltest
