#pragma once
// Counters that fill by small steps to a goal (the rub counter: +0.1 a
// contact until 1). The value is kept on its step's grid, and the goal is
// reached within a hair, so ten steps of 0.1 are ten, not eleven, however
// the float sums round.
namespace fl::fill {

constexpr float kHair = 1e-4f;

// value + step, snapped to the nearest multiple of step.
float add(float value, float step = 0.1f);
bool reached(float value, float goal = 1.0f);

}  // namespace fl::fill
