#pragma once
// The game clock: scaled game time (what tweens, delayed calls and most waits
// use) and unscaled real time (screens that must move while the game is
// frozen, such as the loader's fades). The game freezes itself by setting the
// time scale close to zero (0.0001) and back to 1.
#include <cstdint>

namespace fl {

class Time {
public:
    static float time() { return static_cast<float>(s.time); }
    static double timeExact() { return s.time; }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static double unscaledTimeExact() { return s.unscaledTime; }
    static float deltaTime() { return s.deltaTime; }
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float timeScale() { return s.timeScale; }
    static void setTimeScale(float scale);
    static std::int64_t frameCount() { return s.frameCount; }

    // Advances the clock by one frame of `realDelta` seconds (the frame loop calls this).
    static void advance(float realDelta);
    static void reset();

private:
    struct State {
        double time = 0;
        double unscaledTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        std::int64_t frameCount = 0;
    };
    static State s;
};

}  // namespace fl
