/*
 * Builds a tool that answers a press. Step s1 waits for the press, s2 sends `notify`, and an
 * optional s3 keeps the sequence from finishing.
 */
#include "interaction/touch/ClickOneTime.h"
#include "levels/kit/Steps.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl::kit {

namespace {
// Long enough that only the level ends it.
constexpr float kWaitForLevel = 9999;
}  // namespace

Tool tapTool(const std::string& name, GameObject* slot, const std::string& icon, const MyMessage& notify,
             const TapOptions& options) {
    Tool tool = toolRoot(name, slot, icon);
    tool.sequence->MarkWhenCall = options.markWhenCall;
    // Always the opposite of MarkWhenCall. When the tick belongs to the finish, s3 below also
    // holds back the tick, because the sequence cannot finish before it.
    tool.sequence->MarkWhenFinish = !options.markWhenCall;
    auto* tap = step<ClickOneTime>("s1", tool.root);
    tap->IsPointerDown = true;
    tap->oneTimeFinish = true;
    tap->guideInfo.guideType = GuideType::Click;
    tap->guideInfo.clickTran = tool.root;
    step<SendMessageOneTime>("s2", tool.root)->myMessage = notify;
    if (options.waitForLevel) step<DelayOneTime>("s3", tool.root)->delayTime = kWaitForLevel;
    return tool;
}

}  // namespace fl::kit
