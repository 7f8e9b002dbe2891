#pragma once
// The rope mini-game: a close-up of the two rope ends on the melon. The left
// hook comes, the child drags it onto the left rope end, traces the knot
// round it (the straight end becomes a knot, sparkles), then the same on the
// right; the close-up goes and the level hears ShengZiGameOver.
//
// The right side opens once however many times the left knot is reported
// (isShowRightGou), and the game finishes once (isFinish).
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class ArrowOrbitBtn;
class RepeatedlyDragItemToChange;
class ViewItemDisplay;

class Lv1ShengZiGame : public Component {
    FL_COMPONENT(Lv1ShengZiGame, Component)

    static constexpr float kHookDelay = 1.0f;
    static constexpr float kDragDelay = 0.5f;
    static constexpr float kTraceDelay = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kNextDelay = 1.0f;

    Handle<ViewItemDisplay> leftGouView;
    Handle<RepeatedlyDragItemToChange> leftGouDrag;
    Handle<ArrowOrbitBtn> leftBtn;
    Handle<GameObject> leftZhi;
    Handle<GameObject> leftJie;
    Handle<ViewItemDisplay> rightGouView;
    Handle<RepeatedlyDragItemToChange> rightGouDrag;
    Handle<ArrowOrbitBtn> rightBtn;
    Handle<GameObject> rightZhi;
    Handle<GameObject> rightJie;
    bool isShowRightGou = false;
    bool isFinish = false;

    void start() override;

    void Play();
    void ShowLeftGou();
    void ShowLeftBtn();
    void ShowLeftJie();
    void ShowRightGou();
    void ShowRightBtn();
    void ShowRightJie();
    void Finish();

    void remapAfterClone(const CloneMap& map) override;

private:
    void showTrace(ArrowOrbitBtn* trace);
    void knot(GameObject* straight, GameObject* knotted, ArrowOrbitBtn* trace);
};

}  // namespace fl
