#pragma once
// A step in which the child holds a tool and touches goods with it, one
// after another. While the finger is down the moved object (the tool)
// follows it; each goods it touches (MyTriggerCheck) gets the hand's action
// and then its own:
//
//   1 looking: the guide arrow points at the nearest goods still in play;
//     the hand hears "AnimStop"
//   2 the tool touched goods G: the hand hears "AnimPlay" (with G when
//     sendTrigger2Hand; moved onto G + triggerPosOffset first when
//     autoCloseToTrigger); nothing follows the finger for animTime
//   3 G hears "AnimPlay", loses its collider and its TriggerActivation (it is
//     never touched again, and is gone from the very next count);
//     finishCheckMsg is sent (its receiver counts what remains); then 1 again
//
// Lifting the finger after touching goods ends the step (Cancel: a pending
// goods reaction is dropped and the sequence moves on); a lift away from
// every goods lets the child try again: the step stays and the next press
// picks the tool up again. With ClickStart the tool goes back to its slot
// (local (0, 0, 0)) on every lift, and only a press on the tool picks it up
// again. A lift during the hand's action is noticed only once the action is
// over.
#include "interaction/drag/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "runtime/MyMessage.h"
#include "runtime/steps/UIInteractiveItem.h"

#include <vector>

namespace fl {

class ItemTrigger : public UIInteractiveItem {
    FL_COMPONENT(ItemTrigger, UIInteractiveItem)

    bool isActive = false;
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck myTriggerCheck;
    int currentStep = 0;
    // Goods that get the guide arrow while the step looks for goods.
    std::vector<Handle<GameObject>> goodsList;
    // Hears "AnimPlay" and "AnimStop".
    Handle<GameObject> Hand;
    // What the hand carries; the moved object unless set (kept for the carrying kit).
    Handle<GameObject> HandContent;
    float animTime = 0.2f;
    MyMessage finishCheckMsg;
    bool sendTrigger2Hand = false;
    bool autoCloseToTrigger = false;
    // UI units from the goods (x 0.01 into world units).
    Vec3 triggerPosOffset;
    // No effect.
    bool IsInOrderTrigger = false;
    // The goods being handled (empty when none).
    Handle<GameObject> goods;

    void Init() override;
    void SetEnable(bool value) override;
    void update() override;

    void Cancel();
    // Holding still (no following, no checks) until ActionEnd.
    void ActionStart();
    void ActionEnd();
    void StartNewRound();
    void ToStep1();
    void ToStep3();

    void remapAfterClone(const CloneMap& map) override;

private:
    void onTouched(GameObject* g);
    void pointGuide();
    void endGoodsGuides();
    void onToolPressed();
    bool m_touched = false;       // goods touched since the step began
    bool m_waitsForTool = false;  // ClickStart: waiting for a press on the tool
    bool m_listening = false;
};

}  // namespace fl
