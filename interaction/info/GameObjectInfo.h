#pragma once
// Names the look an object stands for (a decoration dragged out of a list
// carries the name of the picture it puts on the model).
#include "engine/core/component.h"

#include <string>

namespace fl {

class GameObjectInfo : public Component {
    FL_COMPONENT(GameObjectInfo, Component)

    std::string valueName;

    // valueName = the object's own name.
    void EditorInitWithSelf();
};

}  // namespace fl
