#pragma once
// Moves an element in from the edge it belongs to on a long screen, clear of
// a notch or a camera cut-out: once, at start.
//
//   Left  x + 64     Right x - 64     Up y - 25     Down y + 64     Null  stays
#include "engine/core/component.h"

namespace fl {

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3, Null = 4 };

class UIMargin : public Component {
    FL_COMPONENT(UIMargin, Component)

    static constexpr float kSideMargin = 64;
    static constexpr float kTopMargin = 25;  // the status bar needs less

    Direction direction = Direction::Up;

    void start() override;
};

}  // namespace fl
