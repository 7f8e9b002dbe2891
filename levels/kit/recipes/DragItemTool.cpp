/*
 * Builds a tool that is dragged as a whole: the DragItem sits on the root, while a small child
 * carries the trigger and so travels with the icon over the target points. The trigger takes both
 * the message for a reached point and the one for the finish.
 */
#include "engine/ui/canvas_group.h"
#include "interaction/drag/DragItem.h"
#include "interaction/triggers/ItemActionTrigger.h"
#include "levels/kit/recipes/Recipes.h"
#include "ui/helpers/UiBuild.h"

namespace fl::kit {

DragItemTool dragItemTool(const std::string& name, GameObject* slot, const std::string& icon,
                          const std::vector<GameObject*>& points, const MyMessage& reach, const MyMessage& finish,
                          const DragItemOptions& options) {
    DragItemTool tool;
    tool.root = build::picture(name, slot, icon, {}, kToolSize);
    tool.root->addComponent<ui::CanvasGroup>();
    tool.item = tool.root->addComponent<DragItem>();
    tool.item->AutoPlay = options.autoPlay;
    tool.item->MarkWhenCall = options.markWhenCall;
    tool.item->ShakeWhenDisable = true;
    // The tick sits at the lower right, about 42.6 units out each way, and overhangs the icon's
    // edge.
    tool.mark = build::picture("Mark", tool.root, "common/tick", {kToolSize.x * 0.38f, -kToolSize.y * 0.38f}, {60, 60});
    tool.mark->setActive(false);
    tool.item->mark = tool.mark;
    GameObject* triggerObject = build::node("Trigger", tool.root, {}, {10, 10});
    tool.trigger = triggerObject->addComponent<ItemActionTrigger>();
    for (GameObject* p : points) tool.trigger->targetTrans.emplace_back(p);
    // Given receivers replace the target of reach, of which then only the message name is used.
    if (options.receivers.empty())
        tool.trigger->msgTargetGO = reach.TargetGO;
    else
        for (GameObject* r : options.receivers) tool.trigger->msgTargetGOs.emplace_back(r);
    tool.trigger->msgName = reach.MessageName;
    tool.trigger->finMsg = finish;
    return tool;
}

}  // namespace fl::kit
