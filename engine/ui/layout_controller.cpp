/*
 * Keeps the list of enabled layout controllers, in the order they were enabled and not in tree
 * order. Joining or leaving the list marks layouts dirty.
 */
#include "engine/ui/layout_controller.h"

#include "engine/ui/layout_rebuild.h"

#include <algorithm>

namespace fl::ui {
namespace {

std::vector<LayoutController*>& enabledRegistry() {
    static std::vector<LayoutController*> list;
    return list;
}

}  // namespace

FL_REGISTER_COMPONENT(LayoutController) {}

void LayoutController::onEnable() {
    enabledRegistry().push_back(this);
    // A signature left from an earlier time enabled no longer describes a current layout.
    lastSignature.clear();
    markLayoutDirty();
}

void LayoutController::onDisable() {
    std::erase(enabledRegistry(), this);
    markLayoutDirty();
}

const std::vector<LayoutController*>& LayoutController::enabledControllers() { return enabledRegistry(); }

}  // namespace fl::ui
