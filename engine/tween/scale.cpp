/*
 * Launches local scale tweens on all three axes through PropertyTween, after checking duration and
 * target. The value is either an end or a change: starting from 1 on every axis, scaleTo with 2
 * ends at 2, while scaleBy with 2 ends at 3.
 */
#include "engine/tween/scale.h"

#include "engine/tween/factory.h"
#include "engine/tween/transform_property.h"

namespace fl::tween {

using namespace detail;

namespace {

Tween scale(const char* what, GameObject* obj, Vec3 v, bool relative, float duration) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    return launch(std::make_unique<PropertyTween>(obj, Property::LocalScale, AllAxes, v, relative), duration, obj,
                  Channel::Scale);
}

}  // namespace

Tween scaleTo(GameObject* obj, Vec3 to, float d) { return scale("scaleTo", obj, to, false, d); }
Tween scaleTo(GameObject* obj, float uniform, float d) {
    return scale("scaleTo", obj, {uniform, uniform, uniform}, false, d);
}
Tween scaleBy(GameObject* obj, Vec3 by, float d) { return scale("scaleBy", obj, by, true, d); }

}  // namespace fl::tween
