#include "levels/tools/PL_RandomRotate.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "runtime/GameRandom.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(PL_RandomRotate) { t.op("NewTarget", &PL_RandomRotate::NewTarget); }

void PL_RandomRotate::start() {
    NewTarget();
    // A period of 0 or less would draw every frame for ever: once a frame at most.
    if (rotateEverySecond > 0) invokeRepeating("NewTarget", rotateEverySecond, rotateEverySecond);
}

void PL_RandomRotate::NewTarget() { rotTarget = {0, 0, GameRandom::Range(-180.0f, 180.0f)}; }

void PL_RandomRotate::update() {
    const float k = std::clamp(Time::deltaTime(), 0.0f, 1.0f);
    const Vec3 now = transform().localEulerAngles();
    transform().setLocalEulerAngles(now + (rotTarget - now) * k);
}

}  // namespace fl
