/*
 * Rolls digits and grows bars with chained tweens and timed calls. A digit moves its strip one
 * picture per tween, and each completion decides whether to take another step. The two-digit board
 * gives its digits step totals, not digits to stop on. A bar starts its board, header tween and
 * delayed segment calls together, then reports to its group when its own time is up. It doesn't
 * wait for the digits, so bar and board keep pace only while their spentTimeWith1Num values match.
 */
#include "ui/results/Scoreboard.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/move.h"
#include "runtime/MySuperInvoke.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ScoreboardItem) {
    t.op("ToNum", &ScoreboardItem::ToNum);
    t.op("LoopRun", &ScoreboardItem::LoopRun);
    t.op("Test", &ScoreboardItem::Test);
}

FL_REGISTER_COMPONENT(Scoreboard) { t.op("ToNum", &Scoreboard::ToNum); }

FL_REGISTER_COMPONENT(ScoreboardHistogram) {}

FL_REGISTER_COMPONENT(ScoreboardHistogramGroup) {
    t.op("FunTest", &ScoreboardHistogramGroup::FunTest);
    t.op("OneEnded", &ScoreboardHistogramGroup::OneEnded);
}

// ---------------------------------------------------------------- ScoreboardItem

void ScoreboardItem::awake() {
    // A count set in the scene wins. The repeated picture counts too, so a strip of ten digits has
    // 11.
    if (childCount <= 0)
        if (GameObject* strip = contentRect.get()) childCount = strip->childCount();
}

void ScoreboardItem::ToTotalNum(int toValue, int fromValue) {
    tweener.kill();
    endTotalValue = toValue;
    // Clears the digit stop left by an earlier ToNum, which could otherwise end the roll before
    // the total is reached.
    endValue = -1;
    currentValue = fromValue;
    currentTotalValue = fromValue;
    // Already there: nothing to roll (a score of 5 leaves the tens at 0).
    if (totalReached()) return;
    step();
}

void ScoreboardItem::ToNum(int value) {
    tweener.kill();
    endValue = value;
    endTotalValue = -1;
    // Steps before any check, so with 11 pictures and 6 already showing, ToNum(6) makes a full
    // turn of ten steps.
    step();
}

// A negative digit turns off both stops, so endTest keeps stepping until another roll replaces
// this one.
void ScoreboardItem::LoopRun() { ToNum(-1); }

void ScoreboardItem::Test() { ToNum(6); }

bool ScoreboardItem::totalReached() const {
    if (endTotalValue < 0) return false;
    // The test follows the direction: rolling back from 5 to a total of 2 counts 4, 3, 2 and
    // stops.
    return forwardMovement ? currentTotalValue >= endTotalValue : currentTotalValue <= endTotalValue;
}

void ScoreboardItem::step() {
    GameObject* strip = contentRect.get();
    if (!strip) {
        log::warn("{}: the rolling digit has no strip to roll", name());
        return;
    }
    Transform& t = strip->transform();
    auto jumpTo = [&t](float y) {
        Vec3 p = t.localPosition();
        p.y = y;
        t.setLocalPosition(p);
    };
    if (forwardMovement) {
        // On the repeated first picture: back to the real one, unseen.
        if (currentValue + 1 >= childCount) {
            // With 11 pictures 55 apart, place 10 jumps from y 550 to 0, and the tween then runs
            // to 55. Without the jump the strip would move on past its last picture.
            jumpTo(0);
            currentValue = 0;
        }
        ++currentValue;
        ++currentTotalValue;
    } else {
        // On the first picture: over to its repeat at the end, unseen.
        if (currentValue <= 0) {
            // The mirror case: place 0 becomes place 10 at y 550, and the tween runs to 495.
            currentValue = childCount - 1;
            jumpTo(numHeight * static_cast<float>(currentValue));
        }
        --currentValue;
        --currentTotalValue;
    }
    tweener = tween::localMoveYTo(strip, numHeight * static_cast<float>(currentValue), spentTimeWith1Num)
                  .setEase(tween::Ease::Linear)
                  .onComplete([self = Handle<ScoreboardItem>(this)] {
                      // The digit may be destroyed before the tween completes, so the callback
                      // goes through a handle and the chain simply ends.
                      if (ScoreboardItem* s = self.get()) s->endTest();
                  });
}

void ScoreboardItem::endTest() {
    if (endValue >= 0 && endValue == currentValue) return;
    if (totalReached()) return;
    step();
}

void ScoreboardItem::remapAfterClone(const CloneMap& map) {
    contentRect = map.remap(contentRect);
    // Drops the tween reference copied from the source, so that a later kill() on the clone can't
    // stop the source's roll.
    tweener = {};
}

// ---------------------------------------------------------------- Scoreboard

void Scoreboard::start() {
    if (ScoreboardItem* units = scoreboardItem0.get()) units->spentTimeWith1Num = spentTimeWith1Num;
    // The tens take ten times as long per step: at 0.1 s per unit, one tens step lasts 1 s, a full
    // turn of the units.
    if (ScoreboardItem* tens = scoreboardItem1.get()) tens->spentTimeWith1Num = spentTimeWith1Num * 10;
}

void Scoreboard::ToNum(int n) {
    ScoreboardItem* units = scoreboardItem0.get();
    ScoreboardItem* tens = scoreboardItem1.get();
    if (!units || !tens) log::warn("{}: the scoreboard is missing a digit", name());
    // Passes the whole number, not its last digit: 56 rolls the units through five full turns and
    // on to 6, while the tens take 5 steps.
    if (units) units->ToTotalNum(n, 0);
    if (tens) tens->ToTotalNum(n / 10, 0);
}

void Scoreboard::remapAfterClone(const CloneMap& map) {
    scoreboardItem0 = map.remap(scoreboardItem0);
    scoreboardItem1 = map.remap(scoreboardItem1);
}

// ---------------------------------------------------------------- ScoreboardHistogram

void ScoreboardHistogram::ToNum(int value, int rank) {
    ranking = rank;
    showItemIndex = 0;
    if (Scoreboard* board = scoreboard.get()) board->ToNum(value);
    // For 56 at 0.1 s and 25 per ten, the header rises 125 in 5.6 s, segments appear at 0, 1, 2, 3
    // and 4 s, and end() runs at 5.6 s.
    const float seconds = spentTimeWith1Num * static_cast<float>(value);
    const int tens = value / 10;
    if (GameObject* top = header.get()) {
        const Vec2 to{startPos.x, startPos.y + itemHeight * static_cast<float>(tens)};
        tween::anchorMoveTo(top, to, seconds).setEase(tween::Ease::Linear);
    }
    const Handle<ScoreboardHistogram> self(this);
    for (int i = 0; i < tens; ++i)
        MySuperInvoke::Run(spentTimeWith1Num * 10 * static_cast<float>(i), [self] {
            if (ScoreboardHistogram* s = self.get()) s->showNextSegment();
        });
    MySuperInvoke::Run(seconds, [self] {
        if (ScoreboardHistogram* s = self.get()) s->end();
    });
}

void ScoreboardHistogram::showNextSegment() {
    // The index advances even when the segment's handle is empty, so later segments keep their
    // places.
    const auto i = static_cast<std::size_t>(showItemIndex++);
    if (i >= items.size()) {
        log::warn("{}: the bar has no segment {}", name(), i);
        return;
    }
    if (GameObject* segment = items[i].get()) segment->setActive(true);
}

void ScoreboardHistogram::end() {
    const int slot = ranking - 1;
    if (slot >= 0 && slot < static_cast<int>(rankingItems.size()) && rankingItems[static_cast<std::size_t>(slot)]) {
        GameObject* badge = rankingItems[static_cast<std::size_t>(slot)].get();
        badge->setActive(true);
        if (auto* display = badge->getComponent<ViewItemDisplay>()) display->Show();
    } else {
        log::warn("{}: there is no badge for rank {}", name(), ranking);
    }
    // Runs with or without a badge, so a bad rank doesn't keep the bar from being counted.
    if (ScoreboardHistogramGroup* group = scoreboardParent.get()) group->OneEnded();
}

void ScoreboardHistogram::remapAfterClone(const CloneMap& map) {
    scoreboard = map.remap(scoreboard);
    header = map.remap(header);
    for (auto& h : items) h = map.remap(h);
    for (auto& h : rankingItems) h = map.remap(h);
    scoreboardParent = map.remap(scoreboardParent);
}

// ---------------------------------------------------------------- ScoreboardHistogramGroup

void ScoreboardHistogramGroup::ToNum(int value1, int value2) {
    endCount = 0;
    ScoreboardHistogram* first = scoreboardHistogram1.get();
    ScoreboardHistogram* second = scoreboardHistogram2.get();
    // Both bars are checked before either starts, so one never grows alone.
    if (!first || !second) {
        log::warn("{}: the comparison needs both bars", name());
        return;
    }
    const bool firstWins = value1 > value2;
    first->ToNum(value1, firstWins ? 1 : 2);
    second->ToNum(value2, firstWins ? 2 : 1);
}

void ScoreboardHistogramGroup::FunTest() { ToNum(56, 80); }

void ScoreboardHistogramGroup::OneEnded() { ++endCount; }

void ScoreboardHistogramGroup::remapAfterClone(const CloneMap& map) {
    scoreboardHistogram1 = map.remap(scoreboardHistogram1);
    scoreboardHistogram2 = map.remap(scoreboardHistogram2);
}

}  // namespace fl
