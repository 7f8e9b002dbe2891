#pragma once
// The rolling-digit scoreboard kit.
//
//   ScoreboardItem            one rolling digit: a vertical strip of digit
//                             pictures (bottom to top, the first repeated at
//                             the end, numHeight apart) moved a digit at a time
//   Scoreboard                two digits, units and tens, that end together
//   ScoreboardHistogram       a bar that grows a segment per ten with a
//                             number on top and a rank badge at the end
//   ScoreboardHistogramGroup  two bars compared: the larger gets badge 1
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <vector>

namespace fl {

class ScoreboardItem : public Component {
    FL_COMPONENT(ScoreboardItem, Component)

    Handle<GameObject> contentRect;  // the strip of digit pictures
    float spentTimeWith1Num = 0.1f;  // seconds per digit
    int currentValue = 0;            // the digit shown (its place on the strip)
    int currentTotalValue = 0;       // steps counted since ToTotalNum
    int targetValue = 0;             // kept for the scenes that set it
    float numHeight = 55;            // strip offset per digit
    bool forwardMovement = true;
    // Pictures on the strip; the strip's children when the scene leaves it at 0.
    int childCount = 0;
    int endTotalValue = -1;  // below 0: no total to stop at
    int endValue = -1;       // below 0: no digit to stop at
    tween::Tween tweener;

    void awake() override;

    // Rolls from `fromValue` until `toValue` steps have been counted.
    void ToTotalNum(int toValue, int fromValue = 0);
    // Rolls until the strip shows `value` (below 0: for ever).
    void ToNum(int value);
    void LoopRun();
    void Test();

    void remapAfterClone(const CloneMap& map) override;

private:
    void step();
    void endTest();
    bool totalReached() const;
};

class Scoreboard : public Component {
    FL_COMPONENT(Scoreboard, Component)

    Handle<ScoreboardItem> scoreboardItem0;  // units
    Handle<ScoreboardItem> scoreboardItem1;  // tens
    float spentTimeWith1Num = 0.1f;

    void start() override;

    // Both digits roll from 0: the units n steps, the tens n / 10 steps.
    void ToNum(int n);

    void remapAfterClone(const CloneMap& map) override;
};

class ScoreboardHistogramGroup;

class ScoreboardHistogram : public Component {
    FL_COMPONENT(ScoreboardHistogram, Component)

    Handle<Scoreboard> scoreboard;
    float itemHeight = 25;  // the header rises this much per ten
    Vec2 startPos;          // the header's anchored position at 0
    Handle<GameObject> header;
    std::vector<Handle<GameObject>> items;         // bar segments, bottom first
    std::vector<Handle<GameObject>> rankingItems;  // rank badges, index 0 = first place
    float spentTimeWith1Num = 0.1f;
    int showItemIndex = 0;  // the next segment to activate
    int ranking = 0;
    Handle<ScoreboardHistogramGroup> scoreboardParent;

    // Grows the bar to `value` and ends with the badge of `ranking` (1 = first).
    void ToNum(int value, int ranking);

    void remapAfterClone(const CloneMap& map) override;

private:
    void showNextSegment();
    void end();
};

class ScoreboardHistogramGroup : public Component {
    FL_COMPONENT(ScoreboardHistogramGroup, Component)

    Handle<ScoreboardHistogram> scoreboardHistogram1;
    Handle<ScoreboardHistogram> scoreboardHistogram2;
    int endCount = 0;  // bars that have ended

    // The larger value gets badge 1, the other badge 2; on a tie the first
    // bar gets 2 and the second 1.
    void ToNum(int value1, int value2);
    void FunTest();
    // A bar has ended.
    void OneEnded();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
