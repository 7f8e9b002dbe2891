/*
 * Shifts an element by a fixed offset chosen by its direction, if the screen counts as long at
 * start.
 */
#include "shell/screen/UIMargin.h"

#include "engine/core/game_object.h"
#include "shell/screen/LongScreen.h"

namespace fl {

FL_REGISTER_COMPONENT(UIMargin) {}

void UIMargin::start() {
    if (!IsLongScreen()) return;
    Vec2 move;
    switch (direction) {
        case Direction::Left: move = {kSideMargin, 0}; break;
        case Direction::Right: move = {-kSideMargin, 0}; break;
        case Direction::Up: move = {0, -kTopMargin}; break;
        case Direction::Down: move = {0, kSideMargin}; break;
        case Direction::Null: return;
    }
    if (!transform().isRect()) transform().makeRect();
    // The offset is added to the current position, so a second run would move the element again.
    transform().setAnchoredPosition(transform().anchoredPosition() + move);
}

}  // namespace fl
