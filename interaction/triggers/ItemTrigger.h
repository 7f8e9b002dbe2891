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
//
// goodsList: goods that get the guide arrow while the step looks for goods.
// The round of looking, holding still and starting over is ToolRound's.
#include "interaction/drag/ToolRound.h"
#include "runtime/MyMessage.h"

namespace fl {

class ItemTrigger : public ToolRound {
    FL_COMPONENT(ItemTrigger, ToolRound)

    float animTime = 0.2f;
    MyMessage finishCheckMsg;
    bool sendTrigger2Hand = false;
    bool autoCloseToTrigger = false;
    // UI units from the goods (x 0.01 into world units).
    Vec3 triggerPosOffset;
    // No effect.
    bool IsInOrderTrigger = false;

    void Init() override;
    void SetEnable(bool value) override;
    void update() override;

    void Cancel();
    void ToStep1() override;
    void ToStep3();

    void remapAfterClone(const CloneMap& map) override;

private:
    void onGoods(GameObject* g) override;
    void endGoodsGuides();
    bool m_touched = false;  // goods touched since the step began
};

}  // namespace fl
