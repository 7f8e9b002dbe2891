/*
 * Checks how input events become the state that a game reads during a frame. Events arrive through
 * direct calls or as SDL events and are held back until beginFrame, which turns them into pressed,
 * held and released answers and a list of touches. A test therefore sends events, calls beginFrame
 * and only then asks. Mouse and fingers feed one shared pointer, and much of the file settles
 * which of them owns it and when. Finger positions are scaled by the Screen that the Input was
 * built with.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fl::Input;
using fl::TouchPhase;
using fl::Vec2;

class InputFrame : public ::testing::Test {
protected:
    // Declared before in, because members are built in declaration order and in is constructed
    // from it.
    fl::Screen screen;
    Input in{screen};
};

// SDL gives finger positions as fractions of the window from 0 to 1, not pixels. The device
// matters only when it is SDL_MOUSE_TOUCHID, which marks a touch that SDL made from the mouse.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Positions are in pixels here. Passing SDL_TOUCH_MOUSEID as which marks an event that SDL made
// from a finger; the default 0 stands for an ordinary mouse.
SDL_Event mouseButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotionEvent(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A nonzero repeat marks a key-down that comes from holding the key, not from a new press.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The meaning of a and b depends on the event: for a size change they are the new width and
// height, and for a focus loss they are unused.
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

// One kind of press the game can read, with its three questions.
struct PressKind {
    const char* name;
    std::function<void(Input&)> press;
    std::function<void(Input&)> release;
    // True in the single frame that takes in the press, while held stays true from that frame
    // until the one that takes in the release.
    std::function<bool(const Input&)> pressed;
    std::function<bool(const Input&)> held;
    std::function<bool(const Input&)> released;
};

// The mouse button and pointer-from-mouse rows send the same events but ask different questions,
// so one press must answer both ways. The finger row asks the pointer questions again from another
// source.
std::vector<PressKind> pressKinds() {
    return {
        {"key", [](Input& i) { i.keyDown(SDLK_SPACE); }, [](Input& i) { i.keyUp(SDLK_SPACE); },
         [](const Input& i) { return i.keyPressedThisFrame(SDLK_SPACE); },
         [](const Input& i) { return i.keyHeld(SDLK_SPACE); },
         [](const Input& i) { return i.keyReleasedThisFrame(SDLK_SPACE); }},
        {"mouse button", [](Input& i) { i.pointerDown(5, 5); }, [](Input& i) { i.pointerUp(5, 5); },
         [](const Input& i) { return i.mousePressedThisFrame(SDL_BUTTON_LEFT); },
         [](const Input& i) { return i.mouseHeld(SDL_BUTTON_LEFT); },
         [](const Input& i) { return i.mouseReleasedThisFrame(SDL_BUTTON_LEFT); }},
        {"pointer from mouse", [](Input& i) { i.pointerDown(5, 5); }, [](Input& i) { i.pointerUp(5, 5); },
         [](const Input& i) { return i.pointerPressedThisFrame(); }, [](const Input& i) { return i.pointerHeld(); },
         [](const Input& i) { return i.pointerReleasedThisFrame(); }},
        {"pointer from finger", [](Input& i) { i.touchDown(3, 5, 5); }, [](Input& i) { i.touchUp(3, 5, 5); },
         [](const Input& i) { return i.pointerPressedThisFrame(); }, [](const Input& i) { return i.pointerHeld(); },
         [](const Input& i) { return i.pointerReleasedThisFrame(); }},
        {"back key", [](Input& i) { i.keyDown(SDLK_ESCAPE); }, [](Input& i) { i.keyUp(SDLK_ESCAPE); },
         [](const Input& i) { return i.backPressedThisFrame(); },
         [](const Input& i) { return i.keyHeld(SDLK_ESCAPE); },
         [](const Input& i) { return i.keyReleasedThisFrame(SDLK_ESCAPE); }},
    };
}

TEST_F(InputFrame, PressHoldReleaseEachLastTheirFrame) {
    for (const PressKind& k : pressKinds()) {
        SCOPED_TRACE(k.name);
        // All kinds share one Input, so without the reset a key or touch from the previous kind
        // could answer for this one.
        in.reset();
        in.beginFrame();
        k.press(in);
        EXPECT_FALSE(k.pressed(in)) << "recorded events wait for the next beginFrame";
        EXPECT_FALSE(k.held(in));

        in.beginFrame();
        EXPECT_TRUE(k.pressed(in));
        EXPECT_TRUE(k.held(in));
        EXPECT_FALSE(k.released(in));

        // No event arrived in between: pressed lapses by itself, while held needs a release to
        // end.
        in.beginFrame();
        EXPECT_FALSE(k.pressed(in));
        EXPECT_TRUE(k.held(in));

        k.release(in);
        EXPECT_TRUE(k.held(in)) << "still held until the next beginFrame";
        in.beginFrame();
        EXPECT_FALSE(k.held(in));
        EXPECT_TRUE(k.released(in));
        EXPECT_FALSE(k.pressed(in));

        in.beginFrame();
        EXPECT_FALSE(k.released(in));
    }
}

TEST_F(InputFrame, PressAndReleaseWithinOneFrameCountOnce) {
    for (const PressKind& k : pressKinds()) {
        SCOPED_TRACE(k.name);
        in.reset();
        in.beginFrame();
        // Both events fall between two frames, as in a very quick tap. Pressed and released are
        // then true together, so the tap is not lost, yet held is false because nothing is down
        // once the events are taken in.
        k.press(in);
        k.release(in);
        in.beginFrame();
        EXPECT_TRUE(k.pressed(in));
        EXPECT_TRUE(k.released(in));
        EXPECT_FALSE(k.held(in));
        in.beginFrame();
        EXPECT_FALSE(k.pressed(in));
        EXPECT_FALSE(k.released(in));
        EXPECT_FALSE(k.held(in));
    }
}

TEST_F(InputFrame, StateStaysTheSameThroughTheFrame) {
    in.beginFrame();
    in.keyDown(SDLK_a);
    in.beginFrame();
    ASSERT_TRUE(in.keyPressedThisFrame(SDLK_a));
    // A release arriving during this frame's updates belongs to the next frame.
    in.keyUp(SDLK_a);
    // Code that runs early and code that runs late in a frame must get the same answer, so the
    // recorded release changes nothing until beginFrame.
    EXPECT_TRUE(in.keyPressedThisFrame(SDLK_a));
    EXPECT_TRUE(in.keyHeld(SDLK_a));
    in.beginFrame();
    EXPECT_TRUE(in.keyReleasedThisFrame(SDLK_a));
}

TEST_F(InputFrame, MousePressIsTheFirstTouch) {
    in.pointerDown(100, 50);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    // The left button is listed as a touch under a reserved id, so code written for touches also
    // works with a mouse.
    EXPECT_EQ(in.touch(0).id, Input::kMouseTouchId);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.touch(0).beganThisFrame);
    EXPECT_EQ(in.touch(0).position, Vec2(100, 50));
    EXPECT_EQ(in.pointerPosition(), Vec2(100, 50));

    in.beginFrame();
    // A touch that is still down but did not move stays listed as Stationary; it does not drop out
    // of the list.
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(in.touch(0).beganThisFrame);

    in.pointerMove(120, 60);
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).position, Vec2(120, 60));
    EXPECT_EQ(in.pointerPosition(), Vec2(120, 60));

    in.pointerUp(130, 70);
    in.beginFrame();
    // An ended touch remains for one frame, so its last position can still be read, and is gone in
    // the next.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, Vec2(130, 70));
    EXPECT_TRUE(in.pointerReleasedThisFrame());

    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputFrame, MouseMovingWithoutAPressIsNoTouch) {
    in.pointerMove(10, 20);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.pointerHeld());
    // The pointer position follows a hovering mouse even though nothing is pressed.
    EXPECT_EQ(in.pointerPosition(), Vec2(10, 20));
    EXPECT_EQ(in.mousePosition(), Vec2(10, 20));
}

TEST_F(InputFrame, OtherMouseButtonsAreNoTouchAndNoPointer) {
    in.handleSdlEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40));
    in.beginFrame();
    EXPECT_TRUE(in.mousePressedThisFrame(SDL_BUTTON_RIGHT));
    EXPECT_TRUE(in.mouseHeld(SDL_BUTTON_RIGHT));
    EXPECT_FALSE(in.mouseHeld(SDL_BUTTON_LEFT));
    // Only the left button acts as the pointer. The right button is still readable through the
    // mouse questions, and its event still updates the mouse position.
    EXPECT_FALSE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.mousePosition(), Vec2(30, 40));
    // Buttons SDL does not have read as never held.
    EXPECT_FALSE(in.mouseHeld(0));
    EXPECT_FALSE(in.mouseHeld(99));
}

TEST_F(InputFrame, FirstTouchMovesTheMouseAndIsThePointer) {
    in.touchDown(11, 100, 200);
    in.beginFrame();
    EXPECT_EQ(in.mousePosition(), Vec2(100, 200));
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_FALSE(in.mouseHeld(SDL_BUTTON_LEFT)) << "a finger moves the mouse, it does not press it";

    // A second finger does not take the pointer, nor move the mouse.
    in.touchDown(12, 500, 500);
    in.touchMove(12, 510, 520);
    in.touchMove(11, 110, 210);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 2);
    // Finger 11 went down first and owns the pointer, so finger 12 going down is not a pointer
    // press.
    EXPECT_FALSE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.pointerPosition(), Vec2(110, 210));
    EXPECT_EQ(in.mousePosition(), Vec2(110, 210));
    // Finger 12 went down at (500, 500) and moved within the same frame: the phase stays Began,
    // but the position is already the latest one.
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(1).position, Vec2(510, 520));

    in.touchUp(11, 115, 215);
    in.beginFrame();
    EXPECT_TRUE(in.pointerReleasedThisFrame());
    EXPECT_FALSE(in.pointerHeld());
    // The pointer rests where its own finger lifted, not at finger 12, which is still down.
    EXPECT_EQ(in.pointerPosition(), Vec2(115, 215));

    // The finger still down does not become a new press.
    in.touchUp(12, 510, 520);
    // Finger 12 never owned the pointer, so lifting it is not a pointer release either.
    in.beginFrame();
    EXPECT_FALSE(in.pointerReleasedThisFrame());
    EXPECT_FALSE(in.pointerPressedThisFrame());

    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    in.touchDown(13, 1, 2);
    in.beginFrame();
    EXPECT_TRUE(in.pointerPressedThisFrame()) << "a touch beginning while none is down is the new pointer";
}

TEST_F(InputFrame, TouchThatBeganAndEndedInOneFrameIsListedOnce) {
    in.touchDown(4, 10, 10);
    in.touchMove(4, 20, 20);
    in.touchUp(4, 30, 30);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    // Down, move and up arrive in one frame and collapse into one entry. The phase shows the last
    // thing that happened, so beganThisFrame is the way to learn that the touch is also new.
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.touch(0).beganThisFrame);
    EXPECT_EQ(in.touch(0).position, Vec2(30, 30));
}

TEST_F(InputFrame, StrayTouchMovesAndUpsAreIgnored) {
    // None of these has a matching press: finger 9 never went down, nor did the mouse button. They
    // must leave no touch and no release behind.
    in.touchMove(9, 10, 10);
    in.touchUp(9, 10, 10);
    in.pointerUp(3, 3);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.pointerReleasedThisFrame());
    EXPECT_FALSE(in.mouseReleasedThisFrame(SDL_BUTTON_LEFT));
}

TEST_F(InputFrame, FingerEventsBecomePixelsOfTheCurrentScreen) {
    struct Case {
        int width, height;
        float nx, ny;
        Vec2 pixels;
    };
    // Fraction times size: on an 800 by 600 screen (0.25, 0.75) is (0.25 * 800, 0.75 * 600) =
    // (200, 450).
    const Case cases[] = {
        {1280, 720, 0.5f, 0.5f, {640, 360}},
        {800, 600, 0.25f, 0.75f, {200, 450}},
        {720, 1280, 0.0f, 0.0f, {0, 0}},
        {720, 1280, 1.0f, 1.0f, {720, 1280}},
    };
    SDL_FingerID finger = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        screen.setSize(c.width, c.height);
        // Each case uses a fresh finger id, starting at 101, and the id must come through
        // unchanged as the touch id.
        in.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, ++finger, c.nx, c.ny));
        in.beginFrame();
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.touch(0).id, finger);
        EXPECT_FLOAT_EQ(in.touch(0).position.x, c.pixels.x);
        EXPECT_FLOAT_EQ(in.touch(0).position.y, c.pixels.y);
        // The fractions are swapped to get a second position: the 800 by 600 case moves to (0.75 *
        // 800, 0.25 * 600) = (600, 150).
        in.handleSdlEvent(fingerEvent(SDL_FINGERMOTION, finger, c.ny, c.nx));
        in.beginFrame();
        EXPECT_EQ(in.touch(0).position, Vec2(c.ny * c.width, c.nx * c.height));
        in.handleSdlEvent(fingerEvent(SDL_FINGERUP, finger, c.nx, c.ny));
        in.beginFrame();
        EXPECT_TRUE(in.pointerReleasedThisFrame());
        // One more frame clears the ended touch, so the next case again starts with none.
        in.beginFrame();
        EXPECT_EQ(in.touchCount(), 0);
    }
}

TEST_F(InputFrame, SdlMouseEventsDriveTheMouse) {
    in.handleSdlEvent(mouseMotionEvent(40, 30));
    in.handleSdlEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 41, 31));
    in.beginFrame();
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.touchCount(), 1);
    // The button event carries its own position, and it wins over the earlier motion to (40, 30).
    EXPECT_EQ(in.pointerPosition(), Vec2(41, 31));
    in.handleSdlEvent(mouseMotionEvent(60, 35));
    in.handleSdlEvent(mouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 35));
    in.beginFrame();
    EXPECT_TRUE(in.pointerReleasedThisFrame());
    EXPECT_EQ(in.touch(0).position, Vec2(60, 35));
}

TEST_F(InputFrame, SdlEmulationIsNotCountedTwice) {
    // A finger: SDL also sends mouse events made from it.
    in.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    in.handleSdlEvent(mouseMotionEvent(10, 10, SDL_TOUCH_MOUSEID));
    in.handleSdlEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_FALSE(in.mouseHeld(SDL_BUTTON_LEFT));
    // Half of the default 1280 by 720, taken from the finger. The (10, 10) of the mouse events
    // made from it must not show.
    EXPECT_EQ(in.mousePosition(), Vec2(640, 360));

    // The mouse: SDL may also send touches made from it.
    in.reset();
    in.handleSdlEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    in.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    // Only the real mouse press counts; taking the made-up finger as well would list two touches.
    EXPECT_EQ(in.touch(0).id, Input::kMouseTouchId);
}

TEST_F(InputFrame, BackKeyIsEscapeOrThePhoneBackButton) {
    struct Case {
        SDL_Keycode key;
        bool back;
    };
    // Backspace and a plain letter are the counterexamples: they register as ordinary keys but do
    // not count as back.
    const Case cases[] = {{SDLK_ESCAPE, true}, {SDLK_AC_BACK, true}, {SDLK_BACKSPACE, false}, {SDLK_a, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        in.reset();
        in.handleSdlEvent(keyEvent(SDL_KEYDOWN, c.key));
        in.beginFrame();
        EXPECT_EQ(in.backPressedThisFrame(), c.back);
        EXPECT_TRUE(in.keyPressedThisFrame(c.key));
        // Held keys repeat; a repeat is not a new press.
        in.handleSdlEvent(keyEvent(SDL_KEYDOWN, c.key, 1));
        in.beginFrame();
        EXPECT_FALSE(in.backPressedThisFrame());
        EXPECT_FALSE(in.keyPressedThisFrame(c.key));
        // The repeat is ignored as a press but does not end the hold either.
        EXPECT_TRUE(in.keyHeld(c.key));
        in.handleSdlEvent(keyEvent(SDL_KEYUP, c.key));
        in.beginFrame();
        EXPECT_TRUE(in.keyReleasedThisFrame(c.key));
    }
}

TEST_F(InputFrame, MouseDeltaIsTheMoveSinceTheLastFrame) {
    in.beginFrame();
    EXPECT_EQ(in.mouseDelta(), Vec2(0, 0));
    in.pointerMove(10, 10);
    in.beginFrame();
    EXPECT_EQ(in.mouseDelta(), Vec2(0, 0)) << "no delta from a mouse never seen before";
    in.pointerMove(12, 8);
    in.pointerMove(15, 7);
    in.beginFrame();
    // The delta spans the whole frame, not the last move: from (10, 10) to (15, 7) is (5, -3).
    EXPECT_EQ(in.mouseDelta(), Vec2(5, -3));
    in.beginFrame();
    EXPECT_EQ(in.mouseDelta(), Vec2(0, 0));
    in.touchDown(2, 25, 17);
    in.beginFrame();
    // The delta runs from the mouse's last place to the finger: (25 - 15, 17 - 7).
    EXPECT_EQ(in.mouseDelta(), Vec2(10, 10)) << "the first touch moves the mouse";
}

TEST_F(InputFrame, LosingFocusLetsGoOfEverything) {
    in.keyDown(SDLK_LEFT);
    in.pointerDown(5, 5);
    in.touchDown(8, 50, 50);
    in.beginFrame();
    // No key-up, button-up or finger-up is sent here; the focus loss itself has to produce the
    // releases. They come through the normal path at the next beginFrame, so the game sees
    // released answers and not just a silent end of held.
    in.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    in.beginFrame();
    EXPECT_FALSE(in.keyHeld(SDLK_LEFT));
    EXPECT_TRUE(in.keyReleasedThisFrame(SDLK_LEFT));
    EXPECT_FALSE(in.mouseHeld(SDL_BUTTON_LEFT));
    EXPECT_TRUE(in.mouseReleasedThisFrame(SDL_BUTTON_LEFT));
    EXPECT_TRUE(in.pointerReleasedThisFrame());
    EXPECT_FALSE(in.pointerHeld());
    // The mouse press and finger 8 are separate touches, and both have to end.
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Ended);
}

TEST_F(InputFrame, WindowResizeSetsTheScreenSize) {
    in.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 900));
    // The size is set as soon as the event is handled; unlike presses, it does not wait for
    // beginFrame.
    EXPECT_EQ(screen.width(), 600);
    EXPECT_EQ(screen.height(), 900);
    EXPECT_TRUE(screen.isPortrait());
}

TEST_F(InputFrame, TouchOutOfRangeIsEmptyWithAWarning) {
    fl::log::clear();
    const fl::Touch& t = in.touch(3);
    // A bad index still gives back a readable touch, with id 0, so a caller gets a warning and not
    // a crash.
    EXPECT_EQ(t.id, 0);
    EXPECT_TRUE(fl::log::contains("input: touch 3"));
    in.touch(-1);
    // Two warnings in all, one for index 3 and one for -1.
    EXPECT_EQ(fl::log::count("input: touch"), 2u);
}

TEST(InputGlobal, ReadsTheGameScreen) {
    // The screen and input here are global and outlive the test, so both are reset before and
    // after to keep state from passing between tests.
    fl::screen().reset();
    fl::input().reset();
    fl::screen().setSize(1000, 500);
    SDL_Event e = fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    fl::input().handleSdlEvent(e);
    fl::input().beginFrame();
    // Half of 1000 by 500, which shows that the global input scales by the global screen.
    EXPECT_EQ(fl::input().pointerPosition(), Vec2(500, 250));
    fl::input().reset();
    fl::screen().reset();
}

}  // namespace
