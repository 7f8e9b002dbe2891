#pragma once
// A step in which the moved object (the tool) follows the finger until it
// reaches a target, or while it is rubbed over trigger areas.
//
// Starting: AutoStart, the drag begins as soon as the step is current (the
// tool jumps to the finger with a "doudou"); ClickStart, when the finger goes
// down on the tool (which then draws above its neighbours when it has a
// canvas of its own).
//
// While dragging, the tool sits on the finger. Each time it has moved more
// than checkDistance (UI units; 20 = 0.2 world units) since the last test:
// - reach mode: the first target (targetPosGOArray in order, else
//   targetPosGO) nearer than targetDistance (strictly, in the plane) wins:
//   actionMessage goes to the level, the tool glides onto the target in 0.5 s
//   and, actionWaitTime later, the sequence moves on. With
//   actionOneTimeDestory the tool vanishes and the sequence moves on at once;
//   the glide still runs. The sequence moves on once in every case, also
//   when the level pushes it on itself in answer to actionMessage.
// - rub mode (isTriggerCheck): every trigger area under Point (the accepted
//   targetTriggers, or any with a TriggerActivation) is activated; effects
//   and triggerSound at most every triggerEffectCreateInterval;
//   InTriggerMessage at most every triggerDurationTime / 10, each counting
//   0.1 into triggerValue when useTriggerValue: ten sends (triggerValue 1)
//   move the sequence on. A test over no accepted area sends
//   OutTriggerMessage and stops the sound half a second later.
//
// Lifting the finger cancels the step (cancelMessage; the step switches off
// and the sequence waits) unless NotCancel. Idle for 5 s with ShakeWhenWait,
// the tool gives the "not now" shake.
#include "engine/core/math.h"
#include "engine/physics2d/layers.h"
#include "engine/tween/tween.h"
#include "interaction/drag/FollowStartType.h"
#include "runtime/MyMessage.h"
#include "runtime/steps/UIInteractiveItem.h"

#include <string>
#include <vector>

namespace fl {

class TriggerActivation;

class FollowMouse : public UIInteractiveItem {
    FL_COMPONENT(FollowMouse, UIInteractiveItem)

    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kIdleShakeAfter = 5.0f;
    static constexpr float kSoundStopDelay = 0.5f;

    // ---- Reach mode
    Handle<GameObject> targetPosGO;
    // Several possible targets; when not empty it replaces targetPosGO (which
    // is overwritten while they are scanned).
    std::vector<Handle<GameObject>> targetPosGOArray;
    // World units; 0 or less: the target's width x 0.01, found at Init.
    float targetDistance = -1;
    MyMessage actionMessage;
    float actionWaitTime = 0;
    bool actionOneTimeDestory = false;

    // ---- Dragging
    bool isDraging = false;
    // A glide or a rub wait runs: no following, no tests.
    bool inAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyMessage cancelMessage;
    bool NotCancel = false;
    // While the finger is up, the tool stays at local (0, 0, 0).
    bool positionResetWhenUntouch = false;
    // UI units between two tests.
    float checkDistance = 20;
    Vec3 lastPos;
    bool ShakeWhenWait = false;
    float lastClickTime = 1;
    // Shown (and its particles played) while dragging.
    Handle<GameObject> dragEffect;
    tween::Tween tweener;

    // ---- Rub mode
    bool isTriggerCheck = false;
    // Where the rub is tested; the tool when empty.
    Handle<GameObject> Point;
    std::vector<Handle<GameObject>> targetTriggers;
    // Used only when targetTriggers is empty and the mask is not 0.
    physics2d::LayerMask castLayerMask = 0;
    float InTriggerWaitTime = 0;
    MyMessage InTriggerMessage;
    MyMessage OutTriggerMessage;
    bool useTriggerValue = false;
    float triggerDurationTime = 1;
    float lastSendTime = 0;
    // +0.1 per sent contact; never reset here.
    float triggerValue = 0;
    // An effect made on contact under this object's parent at triggerExportPoint.
    std::string triggerEffectTemplate;
    Handle<GameObject> triggerExportPoint;
    float triggerEffectLife = 5;
    float triggerEffectCreateInterval = 0.5f;
    float lastCreateTime = 0;
    std::string triggerSound;

    float triggerMessageSendInterval() const { return triggerDurationTime / 10; }

    void Init() override;
    void SetEnable(bool value) override;
    // Moves the sequence on, once: nothing when it has already gone on.
    void NextStep() override;
    void update() override;
    // A follower taken off its tool stops listening to the tool's presses.
    void onDestroy() override;

    // Sends cancelMessage, nothing else.
    void Cancel();
    // Scene set-up: a child "Point" at the centre for Point and
    // triggerExportPoint when they are empty.
    void AddPoint();
    // The finger went down on the tool (ClickStart).
    void OnPointerDown();
    void ShowGuide();
    void ActionEnd();
    void StopTriggerSoundInvoke();

    void remapAfterClone(const CloneMap& map) override;

private:
    void startDragging();
    void stopListening();
    void stopDragging();
    void released(GameObject* moved);
    void reachTest(GameObject* moved);
    void actionStart(GameObject* moved);
    void triggerCheck(Vec3 p);
    void contact(TriggerActivation* area, Vec3 p);
    void outOfTriggers();
    void setOwnSortingOverride(bool on);

    Handle<Component> m_pressSource;
    std::uint64_t m_pressListener = 0;
};

}  // namespace fl
