/*
 * Builds the common base that the tap and rub recipes start from: a touchable root, a sequence
 * that does not start by itself, and a hidden tick.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/helpers/UiBuild.h"

namespace fl::kit {

Tool toolRoot(const std::string& name, GameObject* slot, const std::string& icon, Vec2 size) {
    Tool tool;
    if (icon.empty()) {
        tool.root = build::node(name, slot, {}, size);
        tool.root->addComponent<ui::Image>()->color = Color::clear();
    } else {
        tool.root = build::picture(name, slot, icon, {}, size);
    }
    tool.root->addComponent<ui::CanvasGroup>();
    tool.sequence = tool.root->addComponent<UIInteractiveManager>();
    tool.sequence->AutoPlayFirst = false;
    tool.sequence->ShakeWhenDisable2 = true;
    // The offset scales with the tool while the tick stays 60 x 60: a 200 x 100 tool puts it at
    // (76, -38).
    tool.mark = build::picture("Mark", tool.root, "common/tick", {size.x * 0.38f, -size.y * 0.38f}, {60, 60});
    tool.mark->setActive(false);
    tool.sequence->mark = tool.mark;
    return tool;
}

}  // namespace fl::kit
