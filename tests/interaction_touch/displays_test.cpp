// Pictures in order: stepping forward and back, automatic rounds, the
// count-down's sounds and timing, and the endless flip-book.
#include "touch_fixture.h"

#include "interaction/order/CountDown.h"
#include "interaction/order/ItemDisplayInOrder.h"
#include "interaction/order/LoopDisplayItem.h"

using namespace fl;

namespace fltest {
namespace {

// Steps rows of pictures forwards and backwards and reads from their alphas which one is showing.
// The displays in order are plain objects that a test creates, wires to the holder, initialises
// and then plays; the count-down and the flip-book are components and need a built scene and a
// frame first. Finish events raise a counter in the fixture, so a test can tell a step that ends a
// round from one that does not. The timing checks advance in fractions of a second that fall just
// before or just after a step is due.
struct DisplaysTest : TouchTest {
    GameObject* root = canvas();
    // Uses root, so it must stay declared after it: members are initialised in order of
    // declaration.
    GameObject* holder = node("Pictures", root);
    std::vector<GameObject*> pictures;
    int finished = 0;

    void makePictures(int n) {
        for (int i = 0; i < n; ++i) pictures.push_back(element("P" + std::to_string(i), holder));
    }
    // Which pictures show once every fade has run its course.
    std::vector<bool> shownAfterFades() {
        // Longer than the slowest fade, 0.5 s. The call moves time on, so tests with a timetable
        // must count these 0.625 s as well.
        run(0.625f);
        std::vector<bool> out;
        for (GameObject* p : pictures) out.push_back(alphaOf(p) > 0.5f);
        return out;
    }
    void wire(ItemDisplayInOrder& d) {
        d.displayTranParent = holder;
        // Holds the fixture, not the display, so the counter is still valid to read after a
        // display has gone.
        d.finishEvent.addListener([this] { ++finished; });
    }
};

using Shown = std::vector<bool>;

TEST_F(DisplaysTest, ThreePicturesWithTheLastKeptShown) {
    makePictures(3);
    ItemDisplayInOrder d;
    wire(d);
    d.Init();
    EXPECT_EQ(d.count(), 3) << "the holder's children";
    EXPECT_EQ(d.currentIndex, -1);
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, false}));

    EXPECT_TRUE(d.Play());
    EXPECT_EQ(shownAfterFades(), (Shown{true, false, false}));
    EXPECT_TRUE(d.ShowNext());
    EXPECT_EQ(shownAfterFades(), (Shown{false, true, false}));
    EXPECT_EQ(finished, 0);
    // The return value says whether another step follows. With the last picture kept, the step
    // that shows it already ends the round: false is returned and the finish event fires in the
    // same call.
    EXPECT_FALSE(d.ShowNext()) << "the last one is shown: nothing follows";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, true}));
    // Stepping again at the end moves nothing but does fire the event once more.
    EXPECT_FALSE(d.ShowNext());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, true})) << "the last one stays";
}

TEST_F(DisplaysTest, WithoutKeepingTheLastAFourthStepHidesIt) {
    makePictures(3);
    ItemDisplayInOrder d;
    wire(d);
    d.displayLastItem = false;
    d.Init();
    EXPECT_TRUE(d.Play());
    EXPECT_TRUE(d.ShowNext());
    // With the last picture not kept, a round has one step more: showing picture 2 returns true,
    // and only the step that hides it returns false and finishes.
    EXPECT_TRUE(d.ShowNext()) << "showing the last one, a step still follows";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, true}));
    EXPECT_FALSE(d.ShowNext());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, false}));
}

TEST_F(DisplaysTest, SteppingBackShowsThePictureBefore) {
    makePictures(3);
    ItemDisplayInOrder d;
    wire(d);
    d.Init();
    d.Play();
    d.ShowNext();
    d.ShowNext();  // the last one
    EXPECT_EQ(d.currentIndex, 2);
    // ShowFinal steps back by one, here from index 2 to 1.
    EXPECT_TRUE(d.ShowFinal());
    EXPECT_EQ(d.currentIndex, 1);
    EXPECT_EQ(shownAfterFades(), (Shown{false, true, false}));
    // Reaching the last picture has already raised the counter, so it is cleared to see the event
    // that stepping back to the first one fires.
    finished = 0;
    EXPECT_FALSE(d.ShowFinal()) << "back at the first: none before it";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shownAfterFades(), (Shown{true, false, false}));
    EXPECT_TRUE(d.ShowNext()) << "and forwards again";
    EXPECT_EQ(shownAfterFades(), (Shown{false, true, false}));
}

TEST_F(DisplaysTest, EachKindShowsAndHidesAtItsOwnPace) {
    struct Case {
        DisplayAnimType type;
        bool shows;
        // 0.19 s into the next step: the new picture fully shown, the old one gone.
        bool inAtOnce;
        bool outAtOnce;
    };
    const Case cases[] = {
        {DisplayAnimType::Fade, true, false, false},    // 0.5 s each way
        {DisplayAnimType::FadeFast, true, true, true},  // 0.1 s each way
        {DisplayAnimType::Scale, true, true, true},     // opaque at once, growing; fades out in 0.1 s
        {DisplayAnimType::Move, false, false, false},
        {DisplayAnimType::DIY, false, false, false},
    };
    makePictures(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ItemDisplayInOrder d;
        wire(d);
        // The pictures are handed over directly here, and the same two serve each kind in turn
        // with a new display.
        d.displayArray = {pictures[0], pictures[1]};
        d.displayAnimType = c.type;
        d.displayLastItem = false;
        d.Init();
        d.Play();
        run(0.625f);
        EXPECT_EQ(alphaOf(pictures[0]), c.shows ? 1.0f : 0.0f);
        if (c.type == DisplayAnimType::Scale) expectNear(pictures[0]->transform().localScale(), {1, 1, 1});
        EXPECT_TRUE(d.ShowNext());
        EXPECT_EQ(d.currentIndex, 1) << "every kind counts";
        if (c.type == DisplayAnimType::Scale) {
            // One frame lets the growth begin, so the scale is caught on its way up.
            frame();
            EXPECT_LT(pictures[1]->transform().localScale().x, 0.9f) << "growing in";
        }
        // Three frames of 1/16 s: past a fade of 0.1 s, well short of one of 0.5 s.
        run(0.1875f);
        EXPECT_EQ(alphaOf(pictures[1]) == 1.0f, c.inAtOnce);
        // Move and DIY did not show the old picture in the first place, so its alpha is 0 at this
        // point whatever the pace.
        EXPECT_EQ(alphaOf(pictures[0]) == 0.0f, c.outAtOnce || !c.shows);
        run(0.5f);
        EXPECT_EQ(alphaOf(pictures[1]), c.shows ? 1.0f : 0.0f);
        EXPECT_EQ(alphaOf(pictures[0]), 0.0f);
    }
}

TEST_F(DisplaysTest, AnAutomaticRoundShowsEachPictureForItsShareOfTheDuration) {
    makePictures(4);
    ItemDisplayInOrderAuto d;
    wire(d);
    d.displayAnimType = DisplayAnimType::FadeFast;
    d.duration = 2.0f;  // half a second a picture
    d.Init();
    EXPECT_EQ(alphaOf(pictures[0]), 1.0f) << "the first is shown from the start";
    EXPECT_EQ(alphaOf(pictures[1]), 0.0f);

    EXPECT_TRUE(d.Play());
    EXPECT_EQ(d.currentIndex, 1) << "Play moves on from the first";
    // Each of the four pictures gets 2.0 / 4 = 0.5 s. The checks fall at 0.4375 s, 0.5625 s and
    // 1.0625 s after Play, on either side of the first change and just past the second.
    run(0.4375f);
    EXPECT_EQ(d.currentIndex, 1);
    run(0.125f);
    EXPECT_EQ(d.currentIndex, 2);
    run(0.5f);
    EXPECT_EQ(d.currentIndex, 3);
    // The finish event comes with the arrival of the last picture, not after its share of time has
    // passed.
    EXPECT_EQ(finished, 1);
    run(2.0f);
    EXPECT_EQ(d.currentIndex, 3) << "the round ends on the last picture";
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, false, true}));
}

TEST_F(DisplaysTest, AnAutomaticRoundWithoutTheFirstShownStartsFromIt) {
    makePictures(2);
    ItemDisplayInOrderAuto d;
    wire(d);
    // With nothing shown beforehand, Play starts at index 0 instead of 1. Each picture has 1.0 / 2
    // = 0.5 s, so 0.5625 s is enough for the change to index 1.
    d.AutoShowFirstItem = false;
    d.duration = 1.0f;
    d.Init();
    EXPECT_EQ(alphaOf(pictures[0]), 0.0f);
    d.Play();
    EXPECT_EQ(d.currentIndex, 0);
    run(0.5625f);
    EXPECT_EQ(d.currentIndex, 1);
}

TEST_F(DisplaysTest, APendingStepOfADisplayThatIsGoneNeverRuns) {
    makePictures(3);
    {
        // Leaves scope with steps pending, the next of them due 3.0 / 3 = 1 s after Play. Run
        // after that, such a step would work on a destroyed object.
        ItemDisplayInOrderAuto d;
        wire(d);
        d.duration = 3.0f;
        d.Init();
        d.Play();
    }
    run(4.0f);  // the display went away with its steps still due
    EXPECT_EQ(finished, 0);

    ItemDisplayInOrderAuto d;
    wire(d);
    d.duration = 3.0f;
    d.Init();
    d.Play();
    run(0.5f);
    // Half a second in, before the first 1 s share is over, so the index is still the 1 that Play
    // set.
    d.Stop();
    run(4.0f);
    EXPECT_EQ(d.currentIndex, 1) << "stopped where it was";
    d.Play();  // a new Play starts a new round
    run(1.0625f);
    EXPECT_EQ(d.currentIndex, 2);
}

struct CountDownTest : DisplaysTest {
    CountDown* countDown = nullptr;
    GameObject* level = nullptr;

    void makeCountDown() {
        build([&] {
            makePictures(3);
            level = node("Level");
            level->addComponent<TouchListener>()->tag = "level";
            countDown = node("CountDown", root)->addComponent<CountDown>();
            // The display is a member of the component, so its pictures are set through it, before
            // the first frame.
            countDown->itemDisplayInOrder.displayTranParent = holder;
            countDown->finishMessage = MyMessage(level, "Done");
            countDown->finishEvent.addListener([this] { ++finished; });
        });
        frame();
    }
    int ticks() { return soundCount(CountDown::kTickSound); }
};

TEST_F(CountDownTest, ThreeTwoOneTicksTwiceThenFinishesAtFourSeconds) {
    makeCountDown();
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, false})) << "hidden until played";
    countDown->Play();
    EXPECT_EQ(ticks(), 1) << "a tick with the first number";
    EXPECT_EQ(shownAfterFades(), (Shown{true, false, false}));

    run(0.3125f);  // 0.9375 s in
    EXPECT_EQ(ticks(), 1);
    run(0.125f);  // 1.0625 s
    EXPECT_EQ(ticks(), 2) << "a tick with the second number";
    // This call takes the clock from 1.0625 s to 1.6875 s, which is why 0.375 s more reaches
    // 2.0625 s.
    EXPECT_EQ(shownAfterFades(), (Shown{false, true, false}));
    run(0.375f);  // 2.0625 s
    EXPECT_EQ(ticks(), 2) << "no tick with the last number";
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, true}));
    run(1.25f);  // 3.9375 s
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(touchJournal().empty());
    run(0.125f);  // 4.0625 s
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(touchJournal(), (Journal{"level.Done"}));
    EXPECT_EQ(ticks(), 2);
    run(3.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shownAfterFades(), (Shown{false, false, true})) << "the last number stays";
}

TEST_F(CountDownTest, FinishingEarlyDropsWhatIsStillToCome) {
    makeCountDown();
    countDown->Play();
    run(1.5f);
    // At 1.5 s two numbers have come, so there are two ticks and the index is 1; both must still
    // hold after the 4 s mark has passed.
    engine.sendMessage(&countDown->gameObject(), "Finish");
    EXPECT_EQ(finished, 1);
    run(4.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ticks(), 2);
    EXPECT_EQ(countDown->itemDisplayInOrder.currentIndex, 1);
}

TEST_F(CountDownTest, PlayingAgainCountsAfresh) {
    makeCountDown();
    countDown->Play();
    run(1.5f);
    countDown->Play();
    // Ends 5.625 s after the first Play, beyond the finish times of both rounds. A count of one
    // shows that the second Play dropped the first round's finish. The ticks add up, two from each
    // round.
    run(4.125f);
    EXPECT_EQ(finished, 1) << "one finish, 4 s after the second Play";
    EXPECT_EQ(ticks(), 4);
}

TEST_F(DisplaysTest, TheFlipBookGoesRoundAndRound) {
    makePictures(3);
    LoopDisplayItem* loop = nullptr;
    build([&] {
        loop = holder->addComponent<LoopDisplayItem>();
        loop->time = 0.25f;
    });
    auto shown = [&] {
        // The result is the index of the one fully opaque picture, -1 if there is none and -2 if
        // there are several, so an overlap cannot pass for a valid index.
        int only = -1;
        for (int i = 0; i < 3; ++i)
            if (alphaOf(pictures[static_cast<std::size_t>(i)]) == 1.0f) {
                if (only != -1) return -2;  // two at once
                only = i;
            }
        return only;
    };
    frame();
    EXPECT_EQ(shown(), 1) << "it moves on from the first at once";
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        run(0.25f);
        seen.push_back(shown());
    }
    // The book was at 1 before the loop; six changes give 2, 0, 1 twice over, wrapping from the
    // last picture to the first.
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1, 2, 0, 1}));
}

TEST_F(DisplaysTest, AFlipBookWithNothingToShowSaysSo) {
    build([&] { node("Empty", root)->addComponent<LoopDisplayItem>(); });
    frame();
    // An empty holder must get through a second of running and leave only the log line.
    run(1.0f);
    EXPECT_TRUE(log::contains("no pictures to flip through"));
}

}  // namespace
}  // namespace fltest
