#pragma once
// For tests that touch the screen: a finger (the pointer) pressed, slid and
// lifted through the real input path, one frame of the test per move.
// A fixture derives from Finger<Itself> and has a frame() of its own.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"

#include <gtest/gtest.h>

namespace fltest {

template <typename Test>
struct Finger {
    void press(fl::Vec2 p) {
        fl::input().pointerDown(p.x, p.y);
        self().frame();
    }
    void moveTo(fl::Vec2 p) {
        fl::input().pointerMove(p.x, p.y);
        self().frame();
    }
    void release(fl::Vec2 p) {
        fl::input().pointerUp(p.x, p.y);
        self().frame();
    }
    void tap(fl::Vec2 p) {
        press(p);
        release(p);
    }
    void tap(const fl::GameObject* o) { tap(screenCenter(o)); }
    // Slides the pressed finger from `from` to `to` in `steps` frames.
    void slide(fl::Vec2 from, fl::Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) moveTo(fl::Vec2::lerp(from, to, static_cast<float>(i) / steps));
    }
    // Where an object's rectangle is centred on the screen.
    static fl::Vec2 screenCenter(const fl::GameObject* o) {
        fl::ui::ScreenBox box;
        EXPECT_TRUE(fl::ui::screenBoxOf(*o, box)) << o->name();
        return box.center();
    }

private:
    Test& self() { return static_cast<Test&>(*this); }
};

}  // namespace fltest
