#include "engine/ui/layout_controller.h"

#include "engine/ui/layout_rebuild.h"

#include <algorithm>

namespace fl::ui {
namespace {

std::vector<LayoutController*>& registry() {
    static std::vector<LayoutController*> list;
    return list;
}

}  // namespace

FL_REGISTER_COMPONENT(LayoutController) {}

void LayoutController::onEnable() {
    registry().push_back(this);
    lastSignature.clear();
    markLayoutDirty();
}

void LayoutController::onDisable() {
    std::erase(registry(), this);
    markLayoutDirty();
}

const std::vector<LayoutController*>& LayoutController::enabledControllers() { return registry(); }

}  // namespace fl::ui
