#pragma once
// Numbers a scene pins on an object: which item a display piece belongs to
// (TypeId), its place (Index), and two free values (a reward lock's key parts).
#include "engine/core/component.h"

#include <cstdint>

namespace fl {

class DataInt : public Component {
    FL_COMPONENT(DataInt, Component)

    std::int32_t TypeId = 0;
    std::int32_t Index = 0;
    std::int32_t intValue1 = 0;
    std::int32_t intValue2 = 0;
};

}  // namespace fl
