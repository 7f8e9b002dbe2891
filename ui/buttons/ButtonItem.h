#pragma once
// One entry of the folding settings menu (ButtonPackage) and where it sits
// when the menu is folded (`displayInfo1`) and unfolded (`displayInfo2`):
// slot `index` along a row (`horizonta`, x = space × index) or a column
// (`vertical`, y = −space × index), visible or not.
#include "engine/core/component.h"

namespace fl {

struct ButtonDisplayInfo {
    enum class Direction { horizonta = 0, vertical = 1 };

    Direction direction = Direction::vertical;
    int index = 0;
    bool isDisplay = false;
};

class ButtonItem : public Component {
    FL_COMPONENT(ButtonItem, Component)

    ButtonDisplayInfo displayInfo1;  // folded
    ButtonDisplayInfo displayInfo2;  // unfolded
};

}  // namespace fl
