#pragma once
// The small vocabularies tweens are described with.
#include <cstdint>

namespace fl::tween {

// What a tween drives on its target, so that tweens of one target can be told
// apart: "the moves of this object" versus "the fade of its canvas group"
// (the canvas group is a target of its own).
enum class Channel : std::uint8_t {
    Value,             // anything driven through a getter and a setter
    Position,          // world position (also its X or Y alone)
    LocalPosition,     // local position (also punch, shake and jump of position)
    AnchoredPosition,  // a UI rectangle's anchored position
    Rotation,          // world rotation
    LocalRotation,     // local rotation (also punch and shake of rotation)
    Scale,             // local scale (also punch of scale)
    Alpha,
    Color,
    Fill,
    Slider,
};

// What happens when a loop ends and another begins.
enum class LoopType : std::uint8_t {
    Restart,      // back to the start and again
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop carries on from the end of the last, adding the change again
};

// Which clock a tween runs on.
enum class TimeBase : std::uint8_t {
    Scaled,  // game time: slows and freezes with the time scale
    Real,    // real time: moves on while the game is frozen
};

// How a rotation gets from its start to its end.
enum class RotateMode : std::uint8_t {
    Shortest,  // the short way round (quaternions): 350° to 10° turns 20°
    Direct,    // each Euler angle on its own, as written: 350° to 10° turns 340°; may pass 360°
};

// The shape of a path through its waypoints.
enum class PathKind : std::uint8_t {
    Linear,  // straight lines from point to point
    Curve,   // a smooth curve through every point
};

}  // namespace fl::tween
