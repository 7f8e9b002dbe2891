/*
 * Builds a drag tool as a sequence of child steps: s1 follows the pointer to the target, an
 * optional step puts the tool back, and the last one sends notify. dragStep finds the first step
 * again by its name, so the two must agree on "s1".
 */
#include "interaction/drag/FollowMouse.h"
#include "levels/kit/Steps.h"
#include "levels/kit/ToolHome.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/tweens/UIPosReset.h"

namespace fl::kit {

Tool dragTool(const std::string& name, GameObject* slot, const std::string& icon, GameObject* target,
              const MyMessage& notify, const DragOptions& options) {
    Tool tool = toolRoot(name, slot, icon, options.size);
    tool.sequence->MarkWhenFinish = options.markWhenFinish;
    // Exactly one of the two marking modes is on.
    tool.sequence->MarkWhenCall = !options.markWhenFinish;
    tool.root->addComponent<ToolHome>();
    auto* follow = step<FollowMouse>("s1", tool.root);
    follow->followStartType = FollowStartType::ClickStart;
    follow->targetPosGO = target;
    follow->targetDistance = options.reach;
    follow->actionMessage = options.actionMessage;
    follow->actionWaitTime = options.actionWaitTime;
    follow->ShakeWhenWait = true;
    // Let go beside the target, the tool glides home and waits for the next try.
    follow->cancelMessage = MyMessage(tool.root, "GlideHome", "ToolHome");
    if (options.returnHome) step<UIPosReset>("s2", tool.root);
    // The message is s3 after a return home and s2 without one, so the numbering has no gap.
    step<SendMessageOneTime>(options.returnHome ? "s3" : "s2", tool.root)->myMessage = notify;
    return tool;
}

FollowMouse* dragStep(const Tool& tool) {
    // A tool without a root or without an s1 child yields nullptr.
    GameObject* s1 = tool.root ? tool.root->find("s1") : nullptr;
    return s1 ? s1->getComponent<FollowMouse>() : nullptr;
}

}  // namespace fl::kit
