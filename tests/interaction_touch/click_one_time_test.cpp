// The tap step: completing once through a real tap, presses instead of
// clicks, repeated taps, stepping aside while another sequence plays, and the
// reminder after a quiet while.
#include "touch_fixture.h"

#include "engine/ui/button.h"
#include "interaction/touch/ClickOneTime.h"
#include "runtime/touch/PointerDown.h"

using namespace fl;

namespace fltest {
namespace {

// Taps a tool on screen and checks how the tap step passes that on: a message to a listener, then
// a move of the sequence that holds the step. Most tests use makeTool, which builds a tool with
// its sequence, the tap step and a waiting step after it; the others build their own scene for a
// special arrangement. The sequence's currentIndex and the journal of received messages are the
// two witnesses, one for progress and one for order. A frame must pass after building before the
// tool is touched.
struct ClickOneTimeTest : TouchTest {
    GameObject* root = nullptr;
    GameObject* tool = nullptr;
    UIInteractiveManager* sequence = nullptr;
    ClickOneTime* click = nullptr;
    HeldStep* after = nullptr;
    GameObject* level = nullptr;

    // A tool holding its sequence: tap it, then a step that waits.
    void makeTool(const std::function<void(ClickOneTime&)>& setUp = {}) {
        build([&] {
            root = canvas();
            level = node("Level");
            level->addComponent<TouchListener>()->tag = "level";
            tool = element("Tool", root, {300, 0});
            sequence = tool->addComponent<UIInteractiveManager>();
            sequence->ShakeWhenDisable2 = false;
            click = fl::GameObject::createUI("Tap", tool)->addComponent<ClickOneTime>();
            click->clickEvent = MyMessage(level, "Play");
            after = fl::GameObject::createUI("After", tool)->addComponent<HeldStep>();
            after->tag = "after";
            // Runs last inside build, so a test can override the settings above, and does so
            // before the first frame.
            if (setUp) setUp(*click);
        });
        frame();
    }
};

TEST_F(ClickOneTimeTest, ATapCompletesTheStepOnceAndASecondTapDoesNothing) {
    makeTool();
    // No Play was called: the sequence makes its first step current by itself.
    ASSERT_EQ(sequence->currentIndex, 0);
    // The step sits on the child "Tap" but acts for the tool that holds the sequence, which is why
    // the tests tap the tool.
    EXPECT_EQ(click->This(), tool);
    ASSERT_NE(tool->getComponent<ui::Button>(), nullptr) << "a button to be clicked is added";

    tap(tool);
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(touchJournal(), (Journal{"level.Play", "after.Play"})) << "the level hears the tap, then the step moves on";
    EXPECT_FALSE(click->enabled());

    tap(tool);
    EXPECT_EQ(sequence->currentIndex, 1) << "a second tap does nothing";
    EXPECT_EQ(touchJournal().size(), 2u);
}

// A level that answers the tap by pushing the sequence on itself, or a tap
// sent by name while another step is current: the sequence moves at most once.
TEST_F(ClickOneTimeTest, TheSequenceMovesOnOnceWhateverTheTapsListenerDoes) {
    // In the first row two things could move the sequence, the message and the step's own
    // completion, yet the index must end at 1, not 2. In the third row the step does not complete
    // itself, so the message alone makes the move.
    struct Case {
        const char* what;
        const char* answer;  // the operation the tap sends to the sequence's object
        bool oneTime;
        int expected;
    } cases[] = {
        {"the level pushes the sequence on too", "PlayNext", true, 1},
        {"the level only listens", "Nothing", true, 1},
        {"the level pushes on a step that never completes itself", "PlayNext", false, 1},
    };
    for (const Case& c : cases) {
        // The fixture is shared by the three rounds, so what the previous one recorded has to go
        // first.
        touchJournal().clear();
        GameObject* later = nullptr;
        build([&] {
            root = canvas();
            tool = element("Tool", root, {300, 0});
            sequence = tool->addComponent<UIInteractiveManager>();
            sequence->ShakeWhenDisable2 = false;
            click = fl::GameObject::createUI("Tap", tool)->addComponent<ClickOneTime>();
            click->oneTimeFinish = c.oneTime;
            click->clickEvent = MyMessage(tool, c.answer, "UIInteractiveManager");
            after = fl::GameObject::createUI("After", tool)->addComponent<HeldStep>();
            after->tag = "after";
            later = fl::GameObject::createUI("Later", tool);
            // This extra step makes a double move visible: the index would be 2 and the journal
            // would also hold "later.Play".
            later->addComponent<HeldStep>()->tag = "later";
        });
        frame();
        tap(tool);
        EXPECT_EQ(sequence->currentIndex, c.expected) << c.what;
        EXPECT_EQ(touchJournal(), Journal{"after.Play"}) << c.what;
        // Converted to std::string because comparing a const char* with a literal would compare
        // addresses, not text.
        if (std::string(c.answer) == "Nothing") {
            // "Click" by name once the step is no longer current moves nothing.
            fl::Engine::instance().sendMessage(&click->gameObject(), "Click");
            EXPECT_EQ(sequence->currentIndex, c.expected) << c.what << ": a late Click";
        }
        // The next round puts its tool at the same place, so the old canvas must be gone before
        // that tool is tapped.
        fl::Engine::instance().destroyImmediate(root);
    }
}

TEST_F(ClickOneTimeTest, ATapBeforeTheStepIsCurrentIsNotCounted) {
    build([&] {
        root = canvas();
        tool = element("Tool", root);
        sequence = tool->addComponent<UIInteractiveManager>();
        sequence->ShakeWhenDisable2 = false;
        // This waiting step takes index 0, which puts the tap step at 1 and the last step at 2.
        fl::GameObject::createUI("First", tool)->addComponent<HeldStep>();
        click = fl::GameObject::createUI("Tap", tool)->addComponent<ClickOneTime>();
        after = fl::GameObject::createUI("After", tool)->addComponent<HeldStep>();
    });
    frame();
    tap(tool);
    EXPECT_EQ(sequence->currentIndex, 0);
    sequence->PlayNext();
    // PlayNext has made the tap step current, so this tap takes the index from 1 to 2. Had the
    // early tap been remembered, the sequence would have moved on without it.
    tap(tool);
    EXPECT_EQ(sequence->currentIndex, 2);
}

TEST_F(ClickOneTimeTest, WithIsPointerDownThePressAloneCompletesTheStep) {
    makeTool([](ClickOneTime& c) { c.IsPointerDown = true; });
    EXPECT_NE(tool->getComponent<PointerDown>(), nullptr);
    press(onScreen(tool));
    EXPECT_EQ(sequence->currentIndex, 1) << "no release needed";
    // Neither the release that ends the completing press nor a full tap afterwards may move the
    // sequence again.
    release(onScreen(tool));
    tap(tool);
    EXPECT_EQ(sequence->currentIndex, 1);
}

TEST_F(ClickOneTimeTest, WithoutOneTimeFinishEveryTapOnlySendsTheMessage) {
    makeTool([](ClickOneTime& c) { c.oneTimeFinish = false; });
    tap(tool);
    tap(tool);
    tap(tool);
    EXPECT_EQ(sequence->currentIndex, 0) << "the step stays current";
    EXPECT_EQ(touchJournal(), (Journal{"level.Play", "level.Play", "level.Play"}));
}

TEST_F(ClickOneTimeTest, TheToolGetsAnInvisiblePictureOnlyWhenItHasNone) {
    GameObject* bare = nullptr;
    build([&] {
        root = canvas();
        // createUI alone gives an object without a picture, whereas element() brings an Image, as
        // the colour set on the second tool shows.
        bare = fl::GameObject::createUI("Bare", root);
        bare->addComponent<UIInteractiveManager>()->ShakeWhenDisable2 = false;
        fl::GameObject::createUI("Tap", bare)->addComponent<ClickOneTime>();
        tool = element("Drawn", root);
        tool->getComponent<ui::Image>()->color = Color(1, 0, 0, 1);
        tool->addComponent<UIInteractiveManager>()->ShakeWhenDisable2 = false;
        fl::GameObject::createUI("Tap", tool)->addComponent<ClickOneTime>();
    });
    frame();
    auto* added = bare->getComponent<ui::Image>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->color.a, 0.0f);
    EXPECT_TRUE(added->raycastTarget) << "invisible, yet it can be tapped";
    // One Image, with its red unchanged: the step neither adds a second picture nor repaints the
    // one it finds.
    EXPECT_EQ(tool->getComponents<ui::Image>().size(), 1u);
    EXPECT_EQ(tool->getComponent<ui::Image>()->color, Color(1, 0, 0, 1));
}

TEST_F(ClickOneTimeTest, TheToolsCanvasGroupTakesTouchesOnlyWhileTheStepIsCurrent) {
    build([&] {
        root = canvas();
        tool = element("Tool", root);
        tool->addComponent<ui::CanvasGroup>();
        // Here the step sits on the tool itself with no sequence round it, so SetEnable stands in
        // for becoming current and ceasing to be.
        click = tool->addComponent<ClickOneTime>();
    });
    frame();
    click->SetEnable(false);
    EXPECT_FALSE(blocks(tool));
    click->SetEnable(true);
    EXPECT_TRUE(blocks(tool));
    click->SetEnable(false);
    EXPECT_FALSE(blocks(tool));
}

TEST_F(ClickOneTimeTest, AnActivatingButtonStepsAsideWhileItsSequencePlays) {
    GameObject* other = nullptr;
    UIInteractiveManager* otherSequence = nullptr;
    build([&] {
        root = canvas();
        other = element("Other", root, {-300, 0});
        otherSequence = other->addComponent<UIInteractiveManager>();
        // Keeps the other sequence idle until the test plays it; otherwise the button would have
        // no idle state to start from.
        otherSequence->AutoPlayFirst = false;
        otherSequence->ShakeWhenDisable2 = false;
        other->addComponent<HeldStep>();
        tool = element("StartButton", root, {300, 0});
        click = tool->addComponent<ClickOneTime>();
        click->isActivationManager = true;
        click->oneTimeFinish = false;
        // The button watches a sequence on another object, not one that contains it.
        click->manager = otherSequence;
    });
    frame();
    click->SetEnable(true);
    run(0.5f);
    EXPECT_EQ(alphaOf(tool), 1.0f) << "shown while the other sequence is idle";

    otherSequence->Play();
    // 0.125 s falls inside the 0.2 s fade, so the alpha lies strictly between 0 and 1; the 0.25 s
    // that follow carry it past the end.
    run(0.125f);
    EXPECT_GT(alphaOf(tool), 0.0f) << "fading out over 0.2 s";
    EXPECT_LT(alphaOf(tool), 1.0f);
    run(0.25f);
    EXPECT_EQ(alphaOf(tool), 0.0f);

    otherSequence->Finish();
    run(0.125f);
    EXPECT_GT(alphaOf(tool), 0.0f);
    EXPECT_LT(alphaOf(tool), 1.0f);
    run(0.25f);
    EXPECT_EQ(alphaOf(tool), 1.0f);

    // Switched off while hidden, it comes back.
    otherSequence->Play();
    run(0.5f);
    EXPECT_EQ(alphaOf(tool), 0.0f);
    // The other sequence is still playing at this point, so it is the switching off, not a Finish,
    // that brings the button back.
    click->SetEnable(false);
    run(0.375f);
    EXPECT_EQ(alphaOf(tool), 1.0f);
}

// The reminder plays after 5 s without a tap. (A shake reminder needs no
// guide: the tool itself wobbles.)
TEST_F(ClickOneTimeTest, TheReminderComesAfterFiveQuietSecondsAndAHeldFingerPostponesIt) {
    makeTool([&](ClickOneTime& c) {
        c.oneTimeFinish = false;
        c.IsPointerDown = true;
        c.guideInfo.guideType = GuideType::Shake;
        // Read through the reference capture when makeTool calls this lambda, by which time the
        // tool has been created.
        c.guideInfo.shakeTran = tool;
    });
    auto wobbling = [&] { return tween::isTweening(tool); };

    run(4.875f);
    EXPECT_FALSE(wobbling());
    run(0.25f);
    EXPECT_TRUE(wobbling()) << "reminded after 5 s";
    // 6.75 s in: the wobble has run out, and the next reminder is not yet due.
    run(1.625f);
    EXPECT_FALSE(wobbling());

    // A press, held for 7 s: no reminder while the finger stays down.
    press(onScreen(tool));
    EXPECT_TRUE(click->isClicked);
    // 7 s at 16 frames a second makes 112 frames. Checking after each one catches even a short
    // wobble that a single check at the end would miss.
    for (int i = 0; i < 7 * 16; ++i) {
        frame();
        ASSERT_FALSE(wobbling()) << "while held, frame " << i;
    }
    release(onScreen(tool));
    EXPECT_FALSE(click->isClicked);
    // The quiet time is counted afresh from the lift: nothing at 4.75 s, wobbling by 5.25 s.
    run(4.75f);
    EXPECT_FALSE(wobbling());
    run(0.5f);
    EXPECT_TRUE(wobbling()) << "5 s after the finger was lifted";
}

TEST_F(ClickOneTimeTest, WithoutAGuideNothingIsReminded) {
    makeTool();
    // Long enough for two 5 s reminders, had there been a guide to show.
    run(12.0f);
    EXPECT_FALSE(tween::isTweening(tool));
    EXPECT_EQ(sequence->currentIndex, 0);
}

}  // namespace
}  // namespace fltest
