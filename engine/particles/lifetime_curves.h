#pragma once
// How a particle changes over its life (0 at birth, 1 at death): a colour
// gradient and a curve of numbers, each a list of keys with linear steps
// between them. Before the first key and after the last the end keys hold;
// with no keys at all nothing changes (white, 1). Keys may come in any order.
#include "engine/core/math.h"

#include <vector>

namespace fl {

struct GradientKey {
    float time = 0;
    Color color;
};

struct ColorGradient {
    std::vector<GradientKey> keys;
    Color evaluate(float t) const;
    bool empty() const { return keys.empty(); }
};

struct CurveKey {
    float time = 0;
    float value = 1;
};

struct FloatCurve {
    std::vector<CurveKey> keys;
    float evaluate(float t) const;
    bool empty() const { return keys.empty(); }
};

}  // namespace fl
