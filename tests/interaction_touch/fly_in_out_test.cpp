// The tool presenter: flying in, standing by, being used and flying out,
// with its sounds and messages; pressed into use; the guide's arrow.
#include "touch_fixture.h"

#include "interaction/drag/FollowMouse.h"
#include "interaction/motion/ItemFlyInOut.h"
#include "runtime/touch/PointerDown.h"

using namespace fl;

namespace fltest {
namespace {

// Takes a tool through its whole visit: in from the side, to a stand-by place, to the place of
// use, and out again. The presenter moves the slot while a finger moves the tool inside it, so
// tests compare the slot's world position with the named spots and the tool's local position with
// zero. Messages to the tool and to the level land in one journal, which shows their order as well
// as their number. The steps can be started by message, by direct call or by a finger, and each
// flight needs time to run before its end is checked.
struct FlyInOutTest : TouchTest {
    GameObject* root = canvas();
    GameObject* level = nullptr;
    GameObject* tool = nullptr;
    GameObject* slot = nullptr;
    ItemFlyInOut* presenter = nullptr;
    std::map<std::string, GameObject*> spots;

    void makePresenter(const std::function<void(ItemFlyInOut&)>& setUp = {}) {
        build([&] {
            level = node("Level");
            level->addComponent<TouchListener>()->tag = "level";
            GameObject* panel = fl::GameObject::createUI("Presenter", root);
            panel->transform().stretchToParent();
            presenter = panel->addComponent<ItemFlyInOut>();
            slot = fl::GameObject::createUI("Slot", panel);
            tool = element("Tool", slot);
            tool->addComponent<TouchListener>()->tag = "tool";
            const std::pair<const char*, Vec2> places[] = {
                {"start", {-1200, 0}}, {"in", {-400, 0}}, {"standBy", {0, -300}}, {"use", {300, 200}}, {"out", {1300, 0}}};
            for (const auto& [name, at] : places) {
                GameObject* spot = fl::GameObject::createUI(name, panel);
                spot->transform().setAnchoredPosition(at);
                spots[name] = spot;
            }
            // Gives the place of use a rotation of its own, so a test can see that the slot takes
            // the angle as well as the position.
            spots["use"]->transform().setLocalEulerAngles({0, 0, 30});
            presenter->startPos = spots["start"];
            presenter->inPos = spots["in"];
            presenter->standByPos = spots["standBy"];
            presenter->usePos = spots["use"];
            presenter->outPos = spots["out"];
            presenter->mainItem = tool;
            presenter->mainItemSlot = slot;
            presenter->finishMessage = MyMessage(level, "Done");
            // Called when all the defaults are in place, so a test can clear a spot or change a
            // setting before the first frame.
            if (setUp) setUp(*presenter);
        });
        frame();
    }
    // Use only the five names set up above: operator[] on a map inserts a null pointer for an
    // unknown name, which would then be dereferenced.
    Vec3 at(const char* spot) { return spots[spot]->transform().position(); }
    Vec3 slotAt() { return slot->transform().position(); }
    GameObject* panel() { return &presenter->gameObject(); }
};

TEST_F(FlyInOutTest, TheToolFliesInIsUsedAndFliesOut) {
    makePresenter();
    EXPECT_EQ(alphaOf(panel()), 0.0f) << "hidden until played";
    EXPECT_FALSE(blocks(panel()));

    engine.sendMessage(panel(), "Play");
    EXPECT_EQ(alphaOf(panel()), 1.0f);
    EXPECT_TRUE(blocks(panel()));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"物品入场"}));
    frame();
    EXPECT_LT(slotAt().x, at("in").x) << "on its way in from the start";
    run(0.5f);
    expectNear(slotAt(), at("in"), "in");

    // Dropped on its stand-by place, the tool is used by itself half a second later.
    engine.sendMessage(panel(), "StandBy");
    // The move to the stand-by place is checked 0.4375 s after StandBy, before the use begins;
    // 1.0625 s after it the tool is at the place of use and has been told to play.
    run(0.4375f);
    expectNear(slotAt(), at("standBy"), "standing by", 0.1f);
    EXPECT_TRUE(touchJournal().empty());
    run(0.625f);
    expectNear(slotAt(), at("use"), "at the place of use");
    EXPECT_NEAR(slot->transform().eulerAngles().z, 30.0f, 0.01f) << "turned as the place of use";
    EXPECT_EQ(touchJournal(), (Journal{"tool.Play"}));

    // It plays for PlayingTime (5 s), then leaves.
    run(4.875f);
    EXPECT_EQ(soundCount("小成功"), 0);
    run(0.125f);
    EXPECT_EQ(soundCount("小成功"), 1);
    EXPECT_EQ(soundCount("物品离场"), 1);
    EXPECT_TRUE(touchJournal().size() == 1u) << "not finished while flying out";
    run(0.5625f);
    expectNear(slotAt(), at("out"), "out");
    // The level hears of the end only when the flight out is over, and by then the panel is hidden
    // and lets touches through again.
    EXPECT_EQ(touchJournal(), (Journal{"tool.Play", "level.Done"}));
    EXPECT_EQ(alphaOf(panel()), 0.0f);
    EXPECT_FALSE(blocks(panel()));
}

TEST_F(FlyInOutTest, TheToolFollowsTheFingerToItsStandByPlace) {
    makePresenter();
    presenter->Play();
    run(0.5625f);
    const Vec2 home = onScreen(tool);

    // Taken a little way and let go, it goes back into its slot.
    press(home);
    slide(home, home + Vec2{120, 40}, 6);
    EXPECT_NEAR(onScreen(tool).x, home.x + 120, 1.0f) << "on the finger";
    EXPECT_NEAR(onScreen(tool).y, home.y + 40, 1.0f);
    release(home + Vec2{120, 40});
    // The tool's place is relative to its slot, so zero means it is back home. The slot itself did
    // not move during the drag.
    expectNear(tool->transform().localPosition(), {}, "back in its slot");
    run(1.0f);
    expectNear(slotAt(), at("in"), "still waiting where it flew in");
    EXPECT_TRUE(touchJournal().empty());

    // Taken near its stand-by place, it stands by and is used by itself.
    press(onScreen(tool));
    const Vec2 from = onScreen(tool), to = onScreen(spots["standBy"]);
    // Twenty moves cover the whole way to the spot. The limit of 30 ends the loop if the tool is
    // not caught, and the assertion after it then reports that.
    int frames = 0;
    while (tool->getComponent<FollowMouse>() && frames < 30) moveTo(Vec2::lerp(from, to, ++frames / 20.0f));
    ASSERT_EQ(tool->getComponent<FollowMouse>(), nullptr) << "close enough, it follows the finger no more";
    EXPECT_LT(frames, 20) << "before the finger is on the spot";
    run(0.4375f);
    expectNear(slotAt(), at("standBy"), "standing by", 0.1f);
    // The slot flies to the stand-by place while the tool, let go by the follower, slides to the
    // slot's middle; both have to arrive together.
    expectNear(tool->transform().position(), at("standBy"), "the tool glided into its slot", 0.1f);
    release(to);
    run(0.625f);
    expectNear(slotAt(), at("use"), "at the place of use");
    EXPECT_EQ(touchJournal(), (Journal{"tool.Play"}));
    EXPECT_EQ(tool->getComponent<PointerDown>(), nullptr) << "the press listener the follower brought has gone";

    // Pressed and moved now, the tool stays where it is used.
    const Vec2 used = onScreen(tool);
    press(used);
    slide(used, used + Vec2{150, 0}, 6);
    release(used + Vec2{150, 0});
    expectNear(slotAt(), at("use"), "in use");
    expectNear(tool->transform().localPosition(), {}, "not dragged");
}

TEST_F(FlyInOutTest, WithoutAutoPlayAPressOnTheToolPutsItToUse) {
    makePresenter([](ItemFlyInOut& p) {
        p.ItemAutoPlay = false;
        // Without a place of use there is no flight before the use, so the tool can be told to
        // play in the same moment as the press.
        p.usePos = {};
        p.PlayingTime = -1;
    });
    presenter->FlyIn();
    run(0.5625f);
    presenter->StandBy();
    run(1.0f);
    EXPECT_TRUE(touchJournal().empty()) << "waits for a press";
    ASSERT_NE(tool->getComponent<PointerDown>(), nullptr);

    tap(tool);
    EXPECT_EQ(touchJournal(), (Journal{"tool.Play"})) << "at once, without a place of use";
    // The listener's removal is checked only after a frame has passed.
    frame();
    EXPECT_EQ(tool->getComponent<PointerDown>(), nullptr) << "the press listener it added is gone";
    tap(tool);
    EXPECT_EQ(touchJournal().size(), 1u);

    // Twice the 5 s after which the tool leaves by default.
    run(10.0f);
    EXPECT_EQ(touchJournal().size(), 1u) << "a negative PlayingTime keeps the tool in play";
    EXPECT_EQ(alphaOf(panel()), 1.0f);
}

TEST_F(FlyInOutTest, WithoutAnOutPlaceItFinishesAtOnce) {
    makePresenter([](ItemFlyInOut& p) { p.outPos = {}; });
    presenter->FlyIn();
    // No time passes between the two calls, so the checks below show that message, sound and
    // hiding all happen within MoveOutScreen. The success sound still plays, but with no flight
    // there is no leaving sound.
    presenter->MoveOutScreen();
    EXPECT_EQ(touchJournal(), (Journal{"level.Done"}));
    EXPECT_EQ(soundCount("小成功"), 1);
    EXPECT_EQ(soundCount("物品离场"), 0);
    EXPECT_EQ(alphaOf(panel()), 0.0f);
}

TEST_F(FlyInOutTest, AToolThatCannotPlayIsReported) {
    makePresenter();
    presenter->MainItemPlay();
    EXPECT_FALSE(log::contains("had no receiver"));
    // Takes away the tool's only receiver of "Play", so the same call that went through before is
    // now logged as unheard.
    destroy(tool->getComponent<TouchListener>());
    presenter->MainItemPlay();
    EXPECT_TRUE(log::contains("\"Play\" to \"Tool\" had no receiver"));
}

TEST_F(FlyInOutTest, ALevelFlyingTheToolInBeforeTheFirstFrameKeepsItShown) {
    build([&] {
        level = node("Level");
        GameObject* panel = fl::GameObject::createUI("Presenter", root);
        presenter = panel->addComponent<ItemFlyInOut>();
        // Only the slot is set, no places at all. FlyIn must cope with the missing start and log
        // it.
        presenter->mainItemSlot = fl::GameObject::createUI("Slot", panel);
    });
    // Called before the component has had its first frame. The hiding that normally happens at the
    // start must not undo it.
    presenter->FlyIn();
    frame();
    EXPECT_EQ(alphaOf(panel()), 1.0f);
    EXPECT_TRUE(log::contains("no startPos"));
}

TEST_F(FlyInOutTest, TheGuidesArrowIsTakenAwayByTheNextPressOnTheTool) {
    makePresenter([](ItemFlyInOut& p) { p.ItemAutoPlay = false; });
    presenter->FlyIn();
    run(0.5625f);
    presenter->GuideShow();
    // This local hides the fixture's press() for the rest of the test, which therefore touches the
    // tool through tap().
    auto* press = tool->getComponent<PointerDown>();
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->trigger.listenerCount(), 2u) << "the finger-following and the guide";
    presenter->StandBy();
    // Still two, though not the same two: standing by drops the finger-following and adds the wait
    // for use, 2 - 1 + 1.
    EXPECT_EQ(press->trigger.listenerCount(), 2u) << "the guide and the use both wait for the press";
    run(0.5625f);
    tap(tool);
    frame();
    EXPECT_EQ(tool->getComponent<PointerDown>(), nullptr) << "neither listens any more";
    // A place of use is set here, so the message comes only after the slot has flown there, not
    // with the tap.
    run(0.5625f);
    EXPECT_EQ(touchJournal(), (Journal{"tool.Play"})) << "used after its move to the place of use";
}

TEST_F(FlyInOutTest, AnOwnPressListenerOfTheToolIsLeftInPlace) {
    int own = 0;
    makePresenter([&](ItemFlyInOut& p) {
        p.ItemAutoPlay = false;
        p.usePos = {};
        // Added during set-up, so the tool already has a press listener of its own when the
        // presenter starts to listen.
        tool->addComponent<PointerDown>()->trigger.addListener([&] { ++own; });
    });
    presenter->FlyIn();
    run(0.5625f);
    presenter->StandBy();
    run(0.5625f);
    tap(tool);
    tap(tool);
    // The tool's own listener hears both taps, while the presenter reacts to the first alone.
    EXPECT_EQ(own, 2);
    EXPECT_EQ(touchJournal(), (Journal{"tool.Play"}));
    // The component stays because the presenter removes only what it brought itself.
    EXPECT_NE(tool->getComponent<PointerDown>(), nullptr);
}

}  // namespace
}  // namespace fltest
