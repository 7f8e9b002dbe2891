#pragma once
// The per-frame input state the engine reads: touches, mouse, keys, and the
// "pointer" (the first touch, else the mouse) that the game's taps and drags
// follow. Escape (and a phone's back button) is the back key.
//
// Positions are screen pixels: origin at the top-left corner, x to the right,
// y down (see engine/input/screen.h; the UI converts).
//
// Two ways in, both going through the same state:
//  - handleSdlEvent() with a window's events;
//  - the injection calls (pointerDown, touchDown, keyDown, ...) for headless
//    runs and play scripts.
//
// The per-frame contract:
//  - Events are only recorded when they arrive. beginFrame(), called once at
//    the start of every frame before any update, applies everything recorded
//    since the previous beginFrame(), in arrival order. So whatever arrives
//    between two beginFrame() calls is what the following frame sees as "this
//    frame", and the state read stays the same for the whole frame.
//  - "Pressed this frame" / "released this frame" are true for exactly one
//    frame. A press and a release that arrive within one frame still count as
//    one press and one release in that frame (and the thing is not held).
//  - The mouse delta is the mouse position after this frame's events minus
//    the position after the previous frame's (zero until the mouse is first
//    seen).
//  - Touches that ended are listed with phase Ended for one frame, then go.
//
// Mouse and touch: the left mouse button is a touch (id kMouseTouchId), and
// the first touch moves the mouse position. SDL's own emulation (mouse events
// made from touches, touches made from the mouse) is ignored so nothing is
// counted twice.
#include "engine/core/math.h"
#include "engine/input/screen.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace fl {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    std::int64_t id = 0;
    Vec2 position;  // screen pixels, top-left origin, y down
    TouchPhase phase = TouchPhase::Stationary;
    // True in the frame the touch began, also for one that began and ended
    // within that frame (its phase then reads Ended).
    bool beganThisFrame = false;
};

class Input {
public:
    static constexpr std::int64_t kMouseTouchId = -1;
    static constexpr int kMaxMouseButton = 7;  // SDL_BUTTON_LEFT (1) .. 7

    explicit Input(Screen& screen);

    // Once per frame, before updates: applies the events recorded since the
    // previous call (see the contract above).
    void beginFrame();

    // A window's event. Finger positions arrive normalised (0..1) and are
    // turned into pixels with the screen size at that moment. A window size
    // change sets the screen size; losing focus lets go of everything held.
    void handleSdlEvent(const SDL_Event& event);

    // Injection, for headless runs and play scripts: the pointer is the left
    // mouse button, touches are fingers by id, keys are SDL keycodes.
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    void touchDown(std::int64_t id, float x, float y);
    void touchMove(std::int64_t id, float x, float y);
    void touchUp(std::int64_t id, float x, float y);
    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    // Lets go of every key, button and touch (a release for each), as when
    // the window loses focus.
    void releaseAll();

    // Touches, in the order they began.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Index out of range gives an empty touch and a warning.
    const Touch& touch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    Vec2 mousePosition() const { return mouse_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    // Buttons by SDL number (SDL_BUTTON_LEFT, _MIDDLE, _RIGHT, ...).
    bool mouseHeld(int button) const;
    bool mousePressedThisFrame(int button) const;
    bool mouseReleasedThisFrame(int button) const;

    bool keyHeld(SDL_Keycode key) const { return keysHeld_.count(key) > 0; }
    bool keyPressedThisFrame(SDL_Keycode key) const { return keysPressed_.count(key) > 0; }
    bool keyReleasedThisFrame(SDL_Keycode key) const { return keysReleased_.count(key) > 0; }
    // Escape, or a phone's back button, pressed this frame.
    bool backPressedThisFrame() const;

    // The pointer: the first touch while one is down (a touch that begins
    // while none is down becomes it), else the mouse.
    Vec2 pointerPosition() const;
    bool pointerHeld() const { return pointerId_.has_value(); }
    bool pointerPressedThisFrame() const { return pointerPressed_; }
    bool pointerReleasedThisFrame() const { return pointerReleased_; }

    // Forgets everything, recorded events included (between tests).
    void reset();

private:
    enum class Kind { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, ReleaseAll };
    struct Event {
        Kind kind;
        std::int64_t id = 0;  // finger id, mouse button or keycode
        Vec2 position;
    };

    void record(Kind kind, std::int64_t id, Vec2 position = {});
    void apply(const Event& e);
    void applyTouchDown(std::int64_t id, Vec2 position);
    void applyTouchMove(std::int64_t id, Vec2 position);
    void applyTouchUp(std::int64_t id, Vec2 position);
    void applyReleaseAll();
    Touch* activeTouch(std::int64_t id);
    static bool validButton(int button) { return button >= 1 && button <= kMaxMouseButton; }

    Screen& screen_;
    std::vector<Event> recorded_;

    std::vector<Touch> touches_;
    std::optional<std::int64_t> pointerId_;
    Vec2 pointerPosition_;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;

    Vec2 mouse_;
    Vec2 mouseDelta_;
    bool mouseSeen_ = false;
    std::array<bool, kMaxMouseButton + 1> buttonsHeld_{};
    std::array<bool, kMaxMouseButton + 1> buttonsPressed_{};
    std::array<bool, kMaxMouseButton + 1> buttonsReleased_{};

    std::set<SDL_Keycode> keysHeld_;
    std::set<SDL_Keycode> keysPressed_;
    std::set<SDL_Keycode> keysReleased_;
};

// The game's input, reading the game's screen.
Input& input();

}  // namespace fl
