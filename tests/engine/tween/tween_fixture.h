#pragma once
// A fresh engine with the tween system for every test, and frame helpers.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/all.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

struct TweenTest : ::testing::Test {
    fl::Engine engine;
    std::vector<std::string> journal;

    TweenTest() {
        fl::tween::install(engine);
        fl::log::clear();
    }

    // Frames of 1/16 s (exact in binary, so times land exactly on their marks).
    static constexpr float kStep = 1.0f / 16;
    void run(float seconds, float step = kStep) { engine.advance(seconds, step); }

    // A callback that writes `what` into the journal.
    std::function<void()> note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    static fl::GameObject* object(const std::string& name, fl::Vec3 at = {}) {
        fl::GameObject* o = fl::GameObject::create(name);
        o->transform().setLocalPosition(at);
        return o;
    }
};

inline void expectNear(fl::Vec3 a, fl::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace fltest
