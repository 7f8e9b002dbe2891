#pragma once
// Where something sits in a box: texts in their rectangle, children in a
// layout group.
namespace fl::ui {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 (left) .. 0.5 .. 1 (right).
inline float horizontalFactor(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 (top) .. 0.5 .. 1 (bottom).
inline float verticalFactor(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace fl::ui
