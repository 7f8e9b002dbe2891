#pragma once
// Tweens of any value, through a getter (read once, when the tween starts)
// and a setter (called every time it moves). These drive every component
// property that has no shortcut of its own: a canvas group's alpha, an
// image's colour or fill amount, a slider's value, a score counter...
//
// Bind the tween to the object or component that owns the value, on the
// channel that names the property: it is then dropped when its owner is
// destroyed (the setter is never called on a dead owner) and can be killed
// with the owner's other tweens. The unbound forms suit values that belong
// to nothing that can be destroyed.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

#include <functional>

namespace fl::tween {

Tween floatTo(const EngineObject* owner, Channel channel, std::function<float()> get,
              std::function<void(float)> set, float to, float duration);
Tween vec2To(const EngineObject* owner, Channel channel, std::function<Vec2()> get, std::function<void(Vec2)> set,
             Vec2 to, float duration);
Tween vec3To(const EngineObject* owner, Channel channel, std::function<Vec3()> get, std::function<void(Vec3)> set,
             Vec3 to, float duration);
Tween colorTo(const EngineObject* owner, Channel channel, std::function<Color()> get,
              std::function<void(Color)> set, Color to, float duration);

// Unbound, on the Value channel.
Tween floatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
Tween colorTo(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

}  // namespace fl::tween
