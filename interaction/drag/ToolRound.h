#pragma once
// What the steps in which the child holds a tool and touches goods with it
// have in common (ItemTrigger: touch them one after another; ItemCarry: carry
// them into a bag). The moved object (the tool) follows the finger; the goods
// are myTriggerCheck's targets.
//
//   ToStep1()          looking: the guide arrow points at the nearest goods
//                      still in play, the hand hears "AnimStop"
//   ActionStart/End    holding still (no following, no checks) in between
//   StartNewRound()    looking again, nothing in hand
//
// With ClickStart a lift sends the tool back to its slot (local (0, 0, 0))
// and only a press on the tool, while the step is current, picks it up again.
#include "engine/core/value.h"
#include "interaction/drag/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "runtime/steps/UIInteractiveItem.h"

#include <vector>

namespace fl {

class ToolRound : public UIInteractiveItem {
    FL_COMPONENT(ToolRound, UIInteractiveItem)

    bool isActive = false;
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    // The goods.
    MyTriggerCheck myTriggerCheck;
    int currentStep = 0;
    // Goods the step keeps an eye on (its guide arrows, its pulse).
    std::vector<Handle<GameObject>> goodsList;
    // Hears "AnimPlay" and "AnimStop".
    Handle<GameObject> Hand;
    // What the hand carries; the moved object unless set.
    Handle<GameObject> HandContent;
    // The goods being handled (empty when none).
    Handle<GameObject> goods;

    void ActionStart();
    void ActionEnd();
    void StartNewRound();
    virtual void ToStep1();

    void remapAfterClone(const CloneMap& map) override;

protected:
    // For Init: the goods check reports to onGoods, HandContent defaults to
    // the moved object, and presses on the tool are heard (once).
    void initRound();
    // For SetEnable(true): looking, nothing in hand, following the finger.
    void startRound();
    // ClickStart's lift: the tool goes back to its slot and waits for a press.
    void waitForTool();
    // The goods check found goods g.
    virtual void onGoods(GameObject* g) {}
    void tellHand(const char* message, const Value& arg = {});

    bool m_waitsForTool = false;  // ClickStart: waiting for a press on the tool

private:
    void onToolPressed();
    bool m_listening = false;
};

}  // namespace fl
