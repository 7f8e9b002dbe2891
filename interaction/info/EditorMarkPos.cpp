/*
 * Registers four marker components with empty bodies, so none exposes an operation.
 */
#include "interaction/info/EditorMarkPos.h"

#include "engine/ui/text.h"

namespace fl {

FL_REGISTER_COMPONENT(EditorMarkPos) {}
FL_REGISTER_COMPONENT(TextureEditor) {}
FL_REGISTER_COMPONENT(FindProject) {}
FL_REGISTER_COMPONENT(Test) {}

}  // namespace fl
