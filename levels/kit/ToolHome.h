#pragma once
// A tool let go short of its goal glides back to its slot (its local origin)
// and, once there, waits for the next try: the step that was dropped is
// switched on again. A drag or rub step sends its cancel message here.
//
//   follow->cancelMessage = MyMessage(tool, "GlideHome", "ToolHome");
#include "engine/core/component.h"

namespace fl {

class ToolHome : public Component {
    FL_COMPONENT(ToolHome, Component)

    float seconds = 0.35f;

    void GlideHome();
};

}  // namespace fl
