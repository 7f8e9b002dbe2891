/*
 * Walks the parent's direct children in order and returns the first one shown; a child at alpha
 * exactly 0.5 is passed over.
 */
#include "levels/kit/ActiveStyle.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace fl::kit {

std::string ActiveStyleName(GameObject* parent) {
    if (!parent) return {};
    for (GameObject* child : parent->children()) {
        if (!child->activeSelf()) continue;
        const auto* fade = child->getComponent<ui::CanvasGroup>();
        if (!fade || fade->alpha > 0.5f) return child->name();
    }
    return {};
}

}  // namespace fl::kit
