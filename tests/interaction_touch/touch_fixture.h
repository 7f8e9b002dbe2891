#pragma once
// The touch-helper tests' fixture: the game-test engine
// (tests/support/game_test.h), a journal, and a finger to press, slide and tap.
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fltest {

using Journal = std::vector<std::string>;
Journal& touchJournal();

// A sequence step that waits until something completes it.
class HeldStep : public fl::UIInteractiveItem {
    FL_COMPONENT(HeldStep, fl::UIInteractiveItem)
    std::string tag = "held";
    void Play() override {
        touchJournal().push_back(tag + ".Play");
        UIInteractiveItem::Play();
    }
};

// Writes the named operations it hears into the journal.
class TouchListener : public fl::Component {
    FL_COMPONENT(TouchListener, fl::Component)
    std::string tag = "listener";
    void Play() { touchJournal().push_back(tag + ".Play"); }
    void Done() { touchJournal().push_back(tag + ".Done"); }
};

struct TouchTest : GameTest, Finger<TouchTest> {
    TouchTest() { touchJournal().clear(); }

    static fl::GameObject* element(const std::string& name, fl::GameObject* parent, fl::Vec2 pos = {},
                                   fl::Vec2 size = {200, 200}) {
        return GameTest::element(name, parent, pos, size);
    }
    static fl::GameObject* node(const std::string& name, fl::GameObject* parent = nullptr, fl::Vec3 at = {}) {
        fl::GameObject* o = fl::GameObject::create(name, parent);
        o->transform().setLocalPosition(at);
        return o;
    }

    static fl::Vec2 onScreen(const fl::GameObject* o) { return screenCenter(o); }

};

inline void expectNear(fl::Vec3 a, fl::Vec3 b, const std::string& what = {}, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

}  // namespace fltest
