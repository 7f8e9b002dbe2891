#pragma once
// A sequence step that takes the moved object off the screen (or, with
// isOut off, brings it in from there) in 1 s, then completes.
//
// The off-screen point is the object's world position moved by one and a
// half screen widths (in pixels, x 0.01 world units per pixel): to the left
// for Left, to the right for Right, downwards for Up, upwards for Down; Null
// stays where it is. Leaving plays "chuxian"; arriving starts at that point
// and plays "daojuchuxian".
#include "interaction/info/Direction.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class MoveOutScreen : public UIInteractiveItem {
    FL_COMPONENT(MoveOutScreen, UIInteractiveItem)

    static constexpr float kSeconds = 1.0f;
    static constexpr float kScreenWidths = 1.5f;

    Direction direction = Direction::Right;
    // Leave the screen (else come in from off it).
    bool isOut = true;

    void SetEnable(bool value) override;

    // The off-screen point for an object at `from`, on a screen `screenWidth` pixels wide.
    static Vec3 OffScreenPoint(Vec3 from, Direction direction, int screenWidth);
};

}  // namespace fl
