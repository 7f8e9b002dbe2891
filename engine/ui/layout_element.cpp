/*
 * Marks layouts dirty when an element's wishes start or stop counting.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuild.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(LayoutElement) {}

void LayoutElement::onEnable() { markLayoutDirty(); }
void LayoutElement::onDisable() { markLayoutDirty(); }

}  // namespace fl::ui
