/*
 * Builds a tool that works by rubbing, and prepares the areas it rubs. toolRoot supplies the icon
 * and the sequence; the steps are then added in playing order: rub, reset of position, and the
 * message to the level.
 */
#include "interaction/drag/FollowMouse.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "levels/kit/Steps.h"
#include "levels/kit/ToolHome.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIPosReset.h"

namespace fl::kit {

// The activation is added only when missing, so an area shared by several tools can pass through
// here again without gaining a second one.
void rubArea(GameObject* area, Vec2 size) {
    if (!area->getComponent<TriggerActivation>()) area->addComponent<TriggerActivation>();
    triggers::addArea(area, size);
}

Tool rubTool(const std::string& name, GameObject* slot, const std::string& icon, const std::vector<GameObject*>& areas,
             Vec2 tip, const MyMessage& notify, const RubOptions& options) {
    Tool tool = toolRoot(name, slot, icon);
    tool.sequence->MarkWhenFinish = options.markWhenFinish;
    // The two flags are opposites, so the tick comes either at the finish or at the level's call.
    tool.sequence->MarkWhenCall = !options.markWhenFinish;
    tool.root->addComponent<ToolHome>();
    GameObject* tipObject = build::node("Tip", tool.root, tip, {10, 10});
    auto* rub = step<FollowMouse>("s1", tool.root);
    rub->followStartType = FollowStartType::ClickStart;
    rub->isTriggerCheck = true;
    for (GameObject* a : areas) rub->targetTriggers.emplace_back(a);
    // One node serves both as the point that follows the finger and as the trigger point, so
    // contacts are counted at the tip and not at the icon's centre.
    rub->Point = tipObject;
    rub->triggerExportPoint = tipObject;
    rub->InTriggerMessage = options.inTrigger;
    rub->triggerDurationTime = options.duration;
    rub->useTriggerValue = options.useTriggerValue;
    rub->triggerEffectTemplate = options.effectTemplate;
    rub->triggerSound = options.sound;
    // Lifted half-way, the tool glides home and the rub goes on at the next press.
    rub->cancelMessage = MyMessage(tool.root, "GlideHome", "ToolHome");
    step<UIPosReset>("s2", tool.root);
    // With no target the step is not created, and the sequence ends after s2.
    if (notify.TargetGO) step<SendMessageOneTime>("s3", tool.root)->myMessage = notify;
    return tool;
}

}  // namespace fl::kit
