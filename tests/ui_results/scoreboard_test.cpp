// The rolling-digit scoreboard kit: one digit, two digits, bars with rank
// badges, and two bars compared.
#include "results_fixture.h"

#include "ui/results/Scoreboard.h"

namespace fltest {
namespace {

using namespace fl;

// Builds single digits, two-digit boards and pairs of bars in code, starts a roll, lets frames
// pass and compares counters, strip positions and times with worked values. A digit shows the
// number n by sliding its strip to y = n x 55, so currentValue and the strip's position have to
// agree once a roll is over. HistogramTest derives from this fixture and reuses digit() and the
// canvas in ui, which must exist before a digit is built under it. A call such as ToNum() starts a
// roll that needs frames to advance, so settle(), run() or watch() follows it.
struct ScoreboardTest : ResultsTest {
    GameObject* ui = nullptr;
    ScoreboardTest() { build([&] { ui = canvas(); }); }

    // A digit whose strip holds the pictures 0..9 and 0 again, 55 apart.
    ScoreboardItem* digit(const std::string& name, GameObject* parent = nullptr) {
        ScoreboardItem* d = nullptr;
        build([&] {
            GameObject* window = node(name, parent ? parent : ui, {}, {60, 60});
            GameObject* strip = node("Strip", window, {}, {60, 605});
            // Eleven pictures serve ten digits: the one at index 10 shows 0 again at y = -550, so
            // a forward roll can slide on from 9 to 0 in the same direction. The strip's height of
            // 605 is 11 x 55.
            for (int i = 0; i <= 10; ++i) element(std::to_string(i % 10), strip, {0, -55.0f * static_cast<float>(i)});
            d = window->addComponent<ScoreboardItem>();
            d->contentRect = strip;
        });
        return d;
    }
    static float stripY(ScoreboardItem* d) { return d->contentRect->transform().localPosition().y; }
    // Runs until the digit stops rolling (at most `seconds`).
    void settle(ScoreboardItem* d, float seconds = 20) {
        // The time limit keeps a roll that never ends from hanging the test. Nothing is reported
        // when it runs out, so callers check the values afterwards. A digit that is already still
        // gets no frame at all.
        for (float t = 0; t < seconds && d->tweener.isActive(); t += kStep) frame();
    }
};

TEST_F(ScoreboardTest, ADigitRollsToTheNumberAskedFor) {
    ScoreboardItem* d = digit("Units");
    EXPECT_EQ(d->childCount, 11) << "the strip's pictures counted";
    d->Test();
    // At 0.1 s a digit, about three steps fit into 0.35 s, which puts the value between the start
    // and the 6 that Test() rolls to.
    run(0.35f);
    EXPECT_GT(d->currentValue, 1);
    EXPECT_LT(d->currentValue, 6) << "one digit every 0.1 s";
    settle(d);
    EXPECT_EQ(d->currentValue, 6);
    EXPECT_FLOAT_EQ(stripY(d), 6 * 55.0f);
    run(1.0f);
    EXPECT_FLOAT_EQ(stripY(d), 6 * 55.0f) << "and stays";
}

TEST_F(ScoreboardTest, RollingPastNineComesRoundToZero) {
    struct Case {
        const char* what;
        bool forward;
        int from;
        int to;
        // The values currentValue takes after ToNum(), in order. 10 stands for the repeated 0 at
        // the end of the strip; the step after it is 1, so 10 and 0 count as one place.
        std::vector<int> passes;
    };
    const std::vector<Case> cases{
        {"forward from 8 to 2", true, 8, 2, {9, 10, 1, 2}},
        {"backward from 1 to 8", false, 1, 8, {0, 9, 8}},
    };
    for (const Case& c : cases) {
        ScoreboardItem* d = digit(c.what);
        d->forwardMovement = c.forward;
        d->currentValue = c.from;
        // The strip is placed by hand to match currentValue, 8 x 55 = 440 for the first case. With
        // only the number set, the roll would begin from the wrong picture.
        d->contentRect->transform().setLocalPosition({0, 55.0f * static_cast<float>(c.from), 0});
        d->ToNum(c.to);
        // The list starts with the value right after ToNum(), which has already moved one step:
        // from 8 the first entry is 9, not 8. Equal values on later frames are folded into one
        // entry.
        std::vector<int> seen{d->currentValue};
        watch(1.5f, [&] {
            if (d->currentValue != seen.back()) seen.push_back(d->currentValue);
        });
        EXPECT_EQ(seen, c.passes) << c.what;
        EXPECT_EQ(d->currentValue, c.to) << c.what;
        EXPECT_FLOAT_EQ(stripY(d), 55.0f * static_cast<float>(c.to)) << c.what;
    }
}

TEST_F(ScoreboardTest, TotalsCountEveryStep) {
    ScoreboardItem* d = digit("Units");
    // 23 steps from 0 go round the strip twice and end on 3, so the total reads 23 while the digit
    // shown is 3.
    d->ToTotalNum(23);
    settle(d);
    EXPECT_EQ(d->currentTotalValue, 23);
    EXPECT_EQ(d->currentValue, 3);
    // A total of 0 means no steps: the counter goes back from 23 to 0 without a tween, instead of
    // rolling 23 steps backward.
    d->ToTotalNum(0);
    run(0.5f);
    EXPECT_EQ(d->currentTotalValue, 0) << "nothing to roll";
    EXPECT_FALSE(d->tweener.isActive());
}

TEST_F(ScoreboardTest, LoopRunRollsForEver) {
    ScoreboardItem* d = digit("Units");
    d->LoopRun();
    run(5.0f);
    EXPECT_TRUE(d->tweener.isActive());
    // At 0.1 s a step, five seconds leave room for about 50 steps. 20 is a loose lower bound that
    // still proves the roll passed the end of the strip more than once.
    EXPECT_GE(d->currentTotalValue, 20);
}

TEST_F(ScoreboardTest, TwoDigitsEndTogether) {
    struct Case {
        int n;
        int units;
        int tens;
    };
    // 56 has both digits rolling, 5 leaves the tens at rest, and 30 makes the units end on a 0
    // after three full rounds.
    for (Case c : {Case{56, 6, 5}, Case{5, 5, 0}, Case{30, 0, 3}}) {
        Scoreboard* board = nullptr;
        ScoreboardItem* units = nullptr;
        ScoreboardItem* tens = nullptr;
        build([&] {
            GameObject* o = node("Score" + std::to_string(c.n), ui);
            units = digit("Units", o);
            tens = digit("Tens", o);
            board = o->addComponent<Scoreboard>();
            board->scoreboardItem0 = units;
            board->scoreboardItem1 = tens;
        });
        // The board needs one frame before the tens' step time is read and the roll is started.
        frame();
        EXPECT_FLOAT_EQ(tens->spentTimeWith1Num, 1.0f) << "the tens step ten times slower";
        board->ToNum(c.n);
        settle(units);
        settle(tens);
        // The units roll through the whole number, 56 steps for 56, while the tens make 5. That is
        // 5.6 s against 5.0 s, and for 30 it is 3.0 s for both.
        EXPECT_EQ(units->currentTotalValue, c.n) << c.n;
        EXPECT_EQ(tens->currentTotalValue, c.tens) << c.n;
        // The repeated picture at the top of the strip shows 0 as well.
        EXPECT_EQ(units->currentValue % 10, c.units) << c.n;
        EXPECT_EQ(tens->currentValue % 10, c.tens) << c.n;
        run(2.0f);
        EXPECT_EQ(tens->currentTotalValue, c.tens) << c.n << ": and they stay";
    }
}

struct HistogramTest : ScoreboardTest {
    struct Bar {
        ScoreboardHistogram* histogram = nullptr;
        GameObject* header = nullptr;
        std::vector<GameObject*> segments;
        std::vector<GameObject*> badges;
    };
    ScoreboardHistogramGroup* group = nullptr;
    Bar bars[2];

    HistogramTest() {
        build([&] {
            GameObject* g = node("Compare", ui);
            group = g->addComponent<ScoreboardHistogramGroup>();
            for (int b = 0; b < 2; ++b) {
                Bar& bar = bars[b];
                // The bars stand at x = -150 and x = 150, so b = 0 is the left one.
                GameObject* o = node("Bar" + std::to_string(b), g, {b * 300.0f - 150, -300});
                bar.histogram = o->addComponent<ScoreboardHistogram>();
                // The score's digits hang under the header, so they rise with it as the bar grows.
                bar.header = node("Header", o, {0, 0});
                GameObject* score = node("Score", bar.header);
                auto* units = digit("Units", score);
                auto* tens = digit("Tens", score);
                auto* board = score->addComponent<Scoreboard>();
                board->scoreboardItem0 = units;
                board->scoreboardItem1 = tens;
                bar.histogram->scoreboard = board;
                bar.histogram->header = bar.header;
                bar.histogram->startPos = {0, 0};
                bar.histogram->scoreboardParent = group;
                // Ten segments, 25 apart, begin hidden. One is shown per ten, so this is enough
                // for any two-digit number.
                for (int i = 0; i < 10; ++i) {
                    GameObject* seg = element("Segment" + std::to_string(i), o, {0, 25.0f * static_cast<float>(i)});
                    seg->setActive(false);
                    bar.segments.push_back(seg);
                    bar.histogram->items.emplace_back(seg);
                }
                // The index is the rank less one: badges[0] is for the first place and badges[1]
                // for the second. Both sit at the same spot, so which of them is active is what
                // tells the rank.
                for (int r = 0; r < 2; ++r) {
                    GameObject* badge = element("Badge" + std::to_string(r + 1), o, {0, 300});
                    badge->setActive(false);
                    bar.badges.push_back(badge);
                    bar.histogram->rankingItems.emplace_back(badge);
                }
            }
            group->scoreboardHistogram1 = bars[0].histogram;
            group->scoreboardHistogram2 = bars[1].histogram;
        });
        frame();
    }
    static int activeSegments(const Bar& bar) {
        int n = 0;
        // activeSelf() asks about the segment's own switch, so a hidden parent would not change
        // the count.
        for (GameObject* s : bar.segments) n += s->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(HistogramTest, TheLargerBarGetsTheFirstBadgeAndEachGrowsASegmentPerTen) {
    group->FunTest();  // 56 against 80
    std::vector<float> firstSegments, secondSegments;
    float firstBadge = -1, secondBadge = -1;
    int seenFirst = 0, seenSecond = 0;
    watch(9.0f, [&] {
        // A loop, not an if: should two segments appear in one frame, each still gets its own time
        // and the list's index stays the segment's number.
        while (activeSegments(bars[0]) > seenFirst) {
            ++seenFirst;
            firstSegments.push_back(Time::time());
        }
        while (activeSegments(bars[1]) > seenSecond) {
            ++seenSecond;
            secondSegments.push_back(Time::time());
        }
        // The -1 marks a badge not seen yet, so the time of its first appearance is kept.
        if (firstBadge < 0 && bars[0].badges[1]->activeSelf()) firstBadge = Time::time();
        if (secondBadge < 0 && bars[1].badges[0]->activeSelf()) secondBadge = Time::time();
    });
    const float start = 1 * kStep;  // the comparison began after the first frame
    // The counts are asserted because the loops below index the lists. 56 gives 5 full tens and 80
    // gives 8; the 6 left over earns no segment.
    ASSERT_EQ(firstSegments.size(), 5u);
    ASSERT_EQ(secondSegments.size(), 8u);
    // Segment i appears i seconds after the start, the first one at once, since ten steps of 0.1 s
    // make a second.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(firstSegments[i] - start, static_cast<float>(i), 0.07f) << i;
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(secondSegments[i] - start, static_cast<float>(i), 0.07f) << i;
    // A badge comes when its bar's own count ends, 56 x 0.1 s and 80 x 0.1 s. The smaller bar ends
    // first and still gets the second badge, so the rank follows the numbers and not the order of
    // finishing.
    EXPECT_NEAR(firstBadge - start, 5.6f, 0.07f);
    EXPECT_NEAR(secondBadge - start, 8.0f, 0.07f);
    EXPECT_FALSE(bars[0].badges[0]->activeSelf()) << "the first bar is second";
    EXPECT_FALSE(bars[1].badges[1]->activeSelf());
    EXPECT_EQ(group->endCount, 2);
    // The header climbs one segment height per segment from startPos: 125 for five and 200 for
    // eight.
    EXPECT_NEAR(bars[0].header->transform().anchoredPosition().y, 25.0f * 5, 1e-3f);
    EXPECT_NEAR(bars[1].header->transform().anchoredPosition().y, 25.0f * 8, 1e-3f);
}

TEST_F(HistogramTest, ATieGivesTheFirstBadgeToTheSecondBar) {
    group->ToNum(30, 30);
    // Both counts of 30 end at 3.0 s, so half a second is left for the badges.
    run(3.5f);
    EXPECT_TRUE(bars[0].badges[1]->activeSelf());
    EXPECT_TRUE(bars[1].badges[0]->activeSelf());
    EXPECT_EQ(group->endCount, 2);
}

TEST_F(HistogramTest, AMissingBadgeIsLogged) {
    // The first bar loses both badges, and with 10 against 20 it is the one that needs the second.
    // It ends at 1.0 s and the other at 2.0 s, within the 2.5 s run below.
    bars[0].histogram->rankingItems.clear();
    group->ToNum(10, 20);
    run(2.5f);
    EXPECT_TRUE(log::contains("there is no badge for rank 2"));
    EXPECT_EQ(group->endCount, 2) << "the bar still ends";
}

}  // namespace
}  // namespace fltest
