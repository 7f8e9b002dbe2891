#pragma once
// The view tests' fixture: the game-test engine (tests/support/game_test.h)
// with pictures 100 units wide by default.

#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fltest {

struct ViewsTest : GameTest {
    static fl::GameObject* element(const std::string& name, fl::GameObject* parent, fl::Vec2 pos = {},
                                   fl::Vec2 size = {100, 100}) {
        return GameTest::element(name, parent, pos, size);
    }
    // An empty UI node.
    static fl::GameObject* node(const std::string& name, fl::GameObject* parent) {
        return fl::GameObject::createUI(name, parent);
    }
};

inline void expectNear(fl::Vec3 a, fl::Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace fltest
