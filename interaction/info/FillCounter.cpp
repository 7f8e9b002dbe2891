/*
 * Counts in whole steps: 0.26 plus 0.1 is 3.6 steps, rounded to 0.4.
 */
#include "interaction/info/FillCounter.h"

#include <cmath>

namespace fl::fill {

float add(float value, float step) {
    // A step of 0 would divide by zero below.
    if (step == 0) return value;
    return std::round((value + step) / step) * step;
}

bool reached(float value, float goal) { return value >= goal - kHair; }

}  // namespace fl::fill
