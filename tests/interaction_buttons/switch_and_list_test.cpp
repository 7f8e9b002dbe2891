// A button that starts a tool's sequence over (tapped, or pulled out of a
// list), the wake-up of a drag-onto-targets task, and the set-up of a list of
// decorations to pull out.
#include "engine/core/engine.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/control.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragBtn.h"
#include "interaction/buttons/DragBtnCreater.h"
#include "interaction/buttons/DragBtnSwitch.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "interaction/buttons/ScrollViewWithDragCreateBtn.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/touch/ItemSelectEffectBG.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/tweens/UIScaleAnim.h"

namespace fltest {

// Keeps what it is sent.
class ButtonsEar : public fl::Component {
    FL_COMPONENT(ButtonsEar, fl::Component)
public:
    std::vector<fl::GameObject*> picked;
    int clicks = 0;
    void Picked(fl::GameObject* go) { picked.push_back(go); }
    void Clicked() { ++clicks; }
};
// The strings are the names that a MyMessage carries, so they must match the ones the tests pass:
// "Clicked" for a switch, "Picked" for a list. Picked takes the object that was tapped, Clicked
// takes nothing.
FL_REGISTER_COMPONENT(ButtonsEar) {
    t.op("Picked", &ButtonsEar::Picked);
    t.op("Clicked", &ButtonsEar::Clicked);
}

namespace {

using namespace fl;

// Shared ground for the three groups of tests below. The canvas root carries the ear, so a message
// aimed at root is counted there. Derived fixtures build their scenes after this constructor and
// may rely on root and ear being set.
struct ListTest : GameTest, Finger<ListTest> {
    GameObject* root = nullptr;
    ButtonsEar* ear = nullptr;

    ListTest() {
        // These two settings outlive a single test: one is global to the physics queries, the
        // other is a list that belongs to the class. Clearing it keeps the buttons of an earlier
        // test from being taken for live ones.
        physics2d::setQueriesHitTriggers(true);
        DragBtn::ActiveDragBtns.clear();
        build([&] {
            root = canvas();
            ear = root->addComponent<ButtonsEar>();
        });
    }
    // A list on the left, 300 x 600 units, scrolling up and down (or sideways).
    GameObject* list(GameObject*& content, bool vertical, Vec2 at = {-700, 0}) {
        GameObject* l = element(vertical ? "List" : "Row", root, at, {300, 600});
        content = element("Content", l, {0, 0}, vertical ? Vec2{300, 1200} : Vec2{1200, 600});
        auto* scroll = l->addComponent<ui::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        // Without inertia the content does not run on after a release, so a position measured then
        // still holds for the next press.
        scroll->inertia = false;
        return l;
    }
    // Builds an idle sequence of plain steps. With AutoPlayFirst off nothing plays by itself and
    // currentIndex stays at -1, which lets a test tell "never started" from "at step 0".
    static UIInteractiveManager* tool(GameObject* parent, int steps) {
        GameObject* t = element("Tool", parent, {300, 300}, {150, 150});
        auto* s = t->addComponent<UIInteractiveManager>();
        s->AutoPlayFirst = false;
        s->ShakeWhenDisable2 = false;
        for (int i = 0; i < steps; ++i) GameObject::createUI("Step" + std::to_string(i), t)->addComponent<UIInteractiveItem>();
        return s;
    }
};

// ---- DragBtnSwitch

struct SwitchTest : ListTest {
    UIInteractiveManager* target = nullptr;  // the sequence the button restarts

    // A button holding a one-step sequence whose step is the switch, under `parent`.
    DragBtnSwitch* button(GameObject* parent, Vec2 at, const std::string& name = "Switch") {
        GameObject* b = element(name, parent, at, {200, 200});
        // AutoPlayFirst is left alone here, unlike in tool(): the tests never call Play on this
        // sequence and count on the switch step running after the first frame.
        b->addComponent<UIInteractiveManager>()->ShakeWhenDisable2 = false;
        auto* s = GameObject::createUI("Step", b)->addComponent<DragBtnSwitch>();
        // The pointer is copied at this moment, so a test has to build the tool before it calls
        // button().
        s->manager = target;
        s->ClickMsg = MyMessage(root, "Clicked");
        return s;
    }
};

// Puts the same button in three places and reads which check it chose for itself; nothing here
// sets the flags. One flag is expected per place. Inside a list it is the direction across the
// scrolling, so that a pull can be told from a scroll.
TEST_F(SwitchTest, HowTheButtonIsOperatedFollowsWhereItStands) {
    DragBtnSwitch *free = nullptr, *inColumn = nullptr, *inRow = nullptr;
    build([&] {
        target = tool(root, 2);
        GameObject* content = nullptr;
        list(content, true);
        inColumn = button(content, {}, "InColumn");
        list(content, false, {0, -300});
        inRow = button(content, {}, "InRow");
        free = button(root, {600, -300}, "Free");
    });
    frame();
    struct Case {
        const char* what;
        DragBtnSwitch* s;
        bool point, horizontal, vertical;
    } cases[] = {{"outside a list: tapped", free, true, false, false},
                 {"in a list scrolling up and down: pulled sideways", inColumn, false, true, false},
                 {"in a list scrolling sideways: pulled up or down", inRow, false, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.s->isPointCheck, c.point) << c.what;
        EXPECT_EQ(c.s->isHorizontalCheck, c.horizontal) << c.what;
        EXPECT_EQ(c.s->isVerticalCheck, c.vertical) << c.what;
    }
    auto* image = free->This()->getComponent<ui::Image>();
    ASSERT_NE(image, nullptr);
    GameObject* bare = nullptr;
    build([&] {
        // Made with createUI because element() brings an image of its own, and this case needs a
        // button that has none.
        bare = GameObject::createUI("Bare", root);
        bare->addComponent<UIInteractiveManager>()->ShakeWhenDisable2 = false;
        GameObject::createUI("Step", bare)->addComponent<DragBtnSwitch>();
    });
    frame();
    ASSERT_NE(bare->getComponent<ui::Image>(), nullptr) << "a button without a picture gets one to be hit";
    EXPECT_EQ(bare->getComponent<ui::Image>()->color.a, 0.0f) << "an invisible one";
}

// The tool is walked by hand from step 0 to step 2 so that the second tap has something to undo:
// an index of 0 after it can only come from a restart.
TEST_F(SwitchTest, ATapRestartsTheToolsSequenceAndTheButtonStandsAsideWhileItPlays) {
    DragBtnSwitch* s = nullptr;
    build([&] {
        target = tool(root, 3);
        s = button(root, {-400, -200});
    });
    frame();
    GameObject* b = s->This();
    EXPECT_FLOAT_EQ(alphaOf(b), 1.0f) << "shown while the tool is idle";
    tap(b);
    EXPECT_EQ(target->currentIndex, 0);
    EXPECT_EQ(ear->clicks, 1);
    frame();
    EXPECT_FLOAT_EQ(alphaOf(b), 0.0f) << "see-through while the tool plays";
    target->PlayNext();
    target->PlayNext();
    EXPECT_EQ(target->currentIndex, 2);
    // The button is at alpha 0 here and must still take the tap: being see-through does not put it
    // out of play.
    tap(b);
    EXPECT_EQ(target->currentIndex, 0) << "from its first step again";
    EXPECT_EQ(ear->clicks, 2);
    target->Finish();
    frame();
    EXPECT_FLOAT_EQ(alphaOf(b), 1.0f) << "shown again once the tool has finished";

    // Switched off, it hears nothing and comes back opaque.
    target->Play();
    frame();
    // Switched off while the tool plays and the button is see-through, so the alpha of 1 below has
    // to come from SetEnable and not from the tool finishing.
    s->SetEnable(false);
    run(0.25f);
    EXPECT_FLOAT_EQ(alphaOf(b), 1.0f);
    EXPECT_FALSE(s->isClicked);
    // Moves the tool from step 0 to step 1. Had the tap been heard, the index would be back at 0
    // and the clicks at 3.
    target->PlayNext();
    tap(b);
    EXPECT_EQ(target->currentIndex, 1) << "a tap on a switched-off button restarts nothing";
    EXPECT_EQ(ear->clicks, 2);
}

TEST_F(SwitchTest, InAColumnASidewaysPullRestartsTheToolAndAScrollDoesNot) {
    DragBtnSwitch* s = nullptr;
    GameObject* content = nullptr;
    build([&] {
        target = tool(root, 2);
        list(content, true);
        s = button(content, {});
    });
    frame();
    const Vec2 start = screenCenter(s->This());
    press(start);
    // 2 units across against 60 down makes this a scroll; the later pull, 40 across against 3 up,
    // is a sideways one.
    slide(start, start + Vec2{2, -60}, 6);
    release(start + Vec2{2, -60});
    EXPECT_EQ(target->currentIndex, -1) << "a scroll of the list";
    EXPECT_EQ(ear->clicks, 0);
    // The scroll may have carried the button along with the content, so its centre is measured
    // again before the second press.
    const Vec2 now = screenCenter(s->This());
    press(now);
    slide(now, now + Vec2{40, 3}, 4);
    // Checked before the release: the pull restarts the tool while the finger is still down.
    EXPECT_EQ(target->currentIndex, 0) << "pulled sideways";
    EXPECT_EQ(ear->clicks, 1);
    release(now + Vec2{40, 3});
    s->SetEnable(false);
    EXPECT_EQ(s->This()->getComponent<DragDirectionCheckBtn>()->HorizontalEventCount, 0) << "the listener is taken off";
}

TEST_F(SwitchTest, TheHintComesAfterFiveQuietSecondsAndAHeldFingerPutsItOff) {
    DragBtnSwitch* s = nullptr;
    build([&] {
        target = tool(root, 2);
        s = button(root, {-400, -200});
        s->guideInfo.guideType = GuideType::Shake;
        s->guideInfo.shakeTran = s->This();
    });
    frame();
    GameObject* b = s->This();
    auto wobbling = [&] { return tween::isTweening(b); };
    // 4.875 s is just short of the limit, and the next 0.25 s brings the total to 5.125 s, just
    // past it. The hint is seen as a running tween on the button.
    run(4.875f);
    EXPECT_FALSE(wobbling());
    run(0.25f);
    EXPECT_TRUE(wobbling()) << "5 s after the step began";
    run(2.0f);

    // A press held for 7 s: the restart, and no hint while the finger stays.
    press(screenCenter(b));
    ASSERT_TRUE(s->isClicked);
    // With the tool finished, its play cannot be what holds the hint back; that leaves the finger.
    target->Finish();
    // A frame lasts a sixteenth of a second, so 7 * 16 frames make 7 s, longer than the 5 s after
    // which a clock left running would have started the shake.
    for (int i = 0; i < 7 * 16; ++i) {
        frame();
        ASSERT_FALSE(wobbling()) << "held, frame " << i;
    }
    release(screenCenter(b));
    frame();
    EXPECT_FALSE(s->isClicked);
    // With the frame above this makes 4.8125 s since the lift, and the next 0.375 s makes 5.1875
    // s. The clock therefore starts anew at the lift and does not resume from before the press.
    run(4.75f);
    EXPECT_FALSE(wobbling());
    run(0.375f);
    EXPECT_TRUE(wobbling()) << "5 s after the finger was lifted";
}

// ---- RepeatedlyDragItemToChange

struct WakeUpTest : ListTest {
    RepeatedlyDragItemToChange* task = nullptr;
    GameObject* items = nullptr;
    GameObject* targets = nullptr;
    std::vector<GameObject*> leaves;
    std::vector<Collider2D*> colliders;

    // Builds the task asleep in three ways that Play has to undo: the group over the leaves lets
    // touches through, so does the group on each target, and the targets' colliders are off. The
    // colliders are switched off after the first frame, so they are off when a test calls Play.
    WakeUpTest() {
        build([&] {
            items = element("Leaves", root, {-400, 0}, {400, 200});
            items->addComponent<ui::CanvasGroup>()->blocksRaycasts = false;
            for (int i = 0; i < 3; ++i) leaves.push_back(element("Leaf" + std::to_string(i), items, {-120.0f + 120 * i, 0}, {100, 100}));
            leaves[2]->addComponent<UIScaleAnim>()->durationMin = 0.5f;  // one of its own already
            targets = element("Tray", root, {400, 0}, {400, 200});
            for (int i = 0; i < 2; ++i) {
                GameObject* t = element("Spot" + std::to_string(i), targets, {-100.0f + 200 * i, 0}, {150, 150});
                triggers::addArea(t, {150, 150});
                t->addComponent<ui::CanvasGroup>()->blocksRaycasts = false;
                colliders.push_back(t->getComponent<Collider2D>());
            }
            task = root->addComponent<RepeatedlyDragItemToChange>();
            task->DragItemParent = items;
            task->TargetParent = targets;
        });
        frame();
        for (Collider2D* c : colliders) c->setEnabled(false);
    }
    float scaleOf(int i) const { return leaves[i]->transform().localScale().x; }
};

TEST_F(WakeUpTest, PlayLetsTheItemsAndTargetsTakeTouchesAgainAndSetsTheItemsBreathing) {
    task->Play();
    EXPECT_TRUE(blocks(items));
    for (Collider2D* c : colliders) {
        EXPECT_TRUE(c->enabled());
        EXPECT_TRUE(blocks(&c->gameObject()));
    }
    EXPECT_TRUE(task->isAnimPlaying);
    for (int i = 0; i < 3; ++i) {
        // Leaf 2 came with a UIScaleAnim and the other two without. A count of one for each means
        // that Play adds the component where it is missing and reuses it where it exists, with the
        // same limits set on both kinds.
        const auto breaths = leaves[i]->getComponents<UIScaleAnim>();
        ASSERT_EQ(breaths.size(), 1u) << i << ": one breath, the item's own when it has one";
        EXPECT_EQ(breaths[0]->scaleMax, Vec3(1.1f, 1.1f, 1)) << i;
        EXPECT_EQ(breaths[0]->scaleMin, Vec3(0.9f, 0.9f, 1)) << i;
    }
    run(0.5f);
    EXPECT_GT(scaleOf(0), 1.0f) << "growing";
    // Both values start outside the range 0.9 to 1.1, so the first sample replaces them. The 48
    // frames last 3 s, time enough to pass the top and the bottom of a breath.
    float biggest = 0, smallest = 2;
    for (int f = 0; f < 48; ++f) {
        frame();
        biggest = std::max(biggest, scaleOf(1));
        smallest = std::min(smallest, scaleOf(1));
    }
    EXPECT_NEAR(biggest, 1.1f, 0.01f);
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
}

TEST_F(WakeUpTest, TheBreathStartsOnceStopsAndSettlesAndWithoutUseAnimNothingBreathes) {
    task->AnimPlay();
    run(0.25f);
    const float part = scaleOf(0);
    task->AnimPlay();  // already breathing: nothing restarts
    EXPECT_FLOAT_EQ(scaleOf(0), part);
    // One more frame tells a breath that goes on from one that was begun again: begun anew, the
    // scale would be back near 1 instead of above part.
    run(0.0625f);
    EXPECT_GT(scaleOf(0), part);
    task->AnimStop();
    EXPECT_FALSE(task->isAnimPlaying);
    // The flag drops at once, but the scale gets 2.5 s to settle. A breath also passes through 1
    // on its way, so it is the second look, a second later, that shows it has stopped.
    run(2.5f);
    EXPECT_NEAR(scaleOf(0), 1.0f, 1e-3f) << "settled back";
    run(1.0f);
    EXPECT_NEAR(scaleOf(0), 1.0f, 1e-3f) << "and stays";
    task->AnimPlay();
    EXPECT_TRUE(task->isAnimPlaying) << "it can start again";

    RepeatedlyDragItemToChange* still = nullptr;
    GameObject* stones = nullptr;
    build([&] {
        stones = element("Stones", root, {0, 300}, {300, 100});
        element("Stone", stones, {}, {80, 80});
        still = root->addComponent<RepeatedlyDragItemToChange>();
        still->DragItemParent = stones;
        still->useAnim = false;
    });
    frame();
    still->Play();
    EXPECT_EQ(stones->child(0)->getComponent<UIScaleAnim>(), nullptr);
    EXPECT_FALSE(still->isAnimPlaying);
    still->AnimStop();  // nothing to stop
    // useAnim keeps its default, under which the leaves did breathe, so it is the missing item
    // parent that leaves isAnimPlaying false.
    RepeatedlyDragItemToChange* empty = root->addComponent<RepeatedlyDragItemToChange>();
    empty->Play();  // nothing set up: nothing happens
    EXPECT_FALSE(empty->isAnimPlaying);
}

// ---- ScrollViewWithDragCreateBtn

struct PrepareTest : ListTest {
    GameObject* content = nullptr;
    GameObject* model = nullptr;
    GameObject* other = nullptr;
    ScrollViewWithDragCreateBtn* prepare = nullptr;
    std::vector<GameObject*> items;

    // The list is told about model alone; other is an equally able target that its copies must
    // ignore. The fields of prepare are set before Prepare is called, and that happens inside
    // build, so the first frame already starts the prepared buttons.
    PrepareTest() {
        build([&] {
            list(content, true);
            const char* names[] = {"Star", "Moon", "Heart"};
            for (int i = 0; i < 3; ++i) {
                items.push_back(element(names[i], content, {0, 200.0f - 200 * i}, {180, 160}));
                // The green part differs from item to item (0, 0.2, 0.4), so a template that took
                // its picture from the wrong item would show it in the colour.
                items.back()->getComponent<ui::Image>()->color = Color(1, 0.2f * i, 0.5f, 1);
            }
            element("Label", items[1], {0, -60}, {100, 30});  // Moon has a child before its template
            model = element("Model", root, {400, 0}, {400, 400});
            // The model's children share their names with list items: a dropped Moon is expected
            // to bring up the child Moon and hide Star.
            element("Star", model, {}, {400, 400});
            element("Moon", model, {}, {400, 400});
            model->addComponent<TriggerActivation>();
            triggers::addArea(model, {400, 400});
            model->addComponent<ChangeDisplayManager>();
            other = element("Other", root, {-100, -420}, {300, 200});
            other->addComponent<TriggerActivation>();
            triggers::addArea(other, {300, 200});
            prepare = content->parent()->addComponent<ScrollViewWithDragCreateBtn>();
            prepare->triggerGameObject = model;
            prepare->content = content;
            prepare->clickMsg = MyMessage(root, "Picked");
            prepare->Prepare();
        });
        frame();
    }
    // A pulled copy keeps the template's name and hangs directly under root, while the templates
    // sit inside their items, so root's children yield the copies alone. A copy already marked as
    // destroyed is not counted.
    std::vector<GameObject*> copies() const {
        std::vector<GameObject*> found;
        for (GameObject* c : root->children())
            if (c->name() == ScrollViewWithDragCreateBtn::kTemplateName && !c->destroyed()) found.push_back(c);
        return found;
    }
    // The first 30 units go straight sideways, which in a list that scrolls up and down pulls out
    // a copy instead of scrolling. The finger is still down at the end, so the caller has to
    // release it.
    void pullTo(GameObject* item, Vec2 to) {
        const Vec2 start = screenCenter(item);
        press(start);
        slide(start, start + Vec2{30, 0}, 3);
        slide(start + Vec2{30, 0}, to, 12);
    }
};

TEST_F(PrepareTest, EveryItemGetsAHiddenTemplateOfItsPictureNamedAfterItDroppingOnTheTargetOnly) {
    for (GameObject* item : items) {
        GameObject* tpl = item->find(ScrollViewWithDragCreateBtn::kTemplateName);
        ASSERT_NE(tpl, nullptr) << item->name();
        EXPECT_FALSE(tpl->activeSelf()) << item->name() << ": kept hidden";
        EXPECT_EQ(item->getComponent<DragBtnCreater>()->copyTemplate.get(), tpl) << item->name();
        EXPECT_EQ(tpl->getComponent<ui::Image>()->color, item->getComponent<ui::Image>()->color) << item->name();
        EXPECT_FLOAT_EQ(tpl->transform().width(), 180) << item->name();
        EXPECT_FLOAT_EQ(tpl->transform().height(), 160) << item->name();
        EXPECT_EQ(tpl->getComponent<GameObjectInfo>()->valueName, item->name());
        EXPECT_EQ(item->getComponent<GameObjectInfo>()->valueName, item->name());
        const auto& targets = tpl->getComponent<DragBtn>()->myTriggerCheck.targetTriggers;
        ASSERT_EQ(targets.size(), 1u) << item->name();
        EXPECT_EQ(targets[0].get(), model);
        EXPECT_NE(item->getComponent<ItemSelectEffectBtn>(), nullptr);
    }
    EXPECT_TRUE(items[1]->find("Label")->activeSelf()) << "the item's other children are left alone";
}

TEST_F(PrepareTest, APulledCopyChangesTheModelsLookAndATapTellsTheLevelWhichItem) {
    pullTo(items[1], screenCenter(model));
    // Looked at before the release: reaching the model is enough for the drop.
    EXPECT_TRUE(copies().empty()) << "dropped on the model and gone";
    EXPECT_FLOAT_EQ(alphaOf(model->find("Moon")), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(model->find("Star")), 0.0f);
    release(screenCenter(model));
    // Over a target that is not its own, a copy does nothing and goes home.
    pullTo(items[0], screenCenter(other));
    ASSERT_EQ(copies().size(), 1u);
    release(screenCenter(other));
    run(1.0f);
    EXPECT_TRUE(copies().empty());
    EXPECT_FLOAT_EQ(alphaOf(model->find("Moon")), 1.0f) << "the model's look is unchanged";

    tap(items[2]);
    // A count of one also shows that the two pulls before this tap sent no message.
    ASSERT_EQ(ear->picked.size(), 1u);
    EXPECT_EQ(ear->picked[0], items[2]);
}

// The fixture has already called Prepare once, so this is the second run over the same items. A
// doubled part would show as a second template, creator or button, and a doubled listener as two
// messages for one tap.
TEST_F(PrepareTest, PreparingAgainAddsNothingAndATapStillTellsOnce) {
    prepare->Prepare();
    frame();
    for (GameObject* item : items) {
        int templates = 0;
        for (GameObject* c : item->children()) templates += c->name() == ScrollViewWithDragCreateBtn::kTemplateName;
        EXPECT_EQ(templates, 1) << item->name();
        EXPECT_EQ(item->getComponents<DragBtnCreater>().size(), 1u);
        EXPECT_EQ(item->getComponents<ButtonWithEvent>().size(), 1u);
    }
    tap(items[0]);
    EXPECT_EQ(ear->picked.size(), 1u) << "one message a tap";
    // A list of items set by hand is prepared instead of the content's
    // children, here while the game runs: the item's first child is left be.
    GameObject* extra = nullptr;
    build([&] {
        extra = element("Cloud", root, {0, 400}, {120, 120});
        element("Label", extra, {0, -50}, {100, 30});
        prepare->items = {extra};
    });
    frame();
    prepare->Prepare();
    frame();
    auto* creator = extra->getComponent<DragBtnCreater>();
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->copyTemplate.get(), extra->find(ScrollViewWithDragCreateBtn::kTemplateName));
    EXPECT_TRUE(extra->find("Label")->activeSelf());
    EXPECT_FALSE(creator->copyTemplate.get()->activeSelf());
    EXPECT_EQ(items[0]->getComponents<DragBtnCreater>().size(), 1u) << "the content's children are not touched";
}

}  // namespace
}  // namespace fltest
