/*
 * Turns queued device events into a state that holds still for a frame. Window events and injected
 * calls end in record(), which only queues; beginFrame() clears last frame's edges, then feeds the
 * queue through apply() to update keys, buttons and touches. The left button is replayed as a
 * touch, and a touch that begins while the pointer is free owns it until that touch ends. Window
 * size changes skip the queue and reach the Screen at once.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"

#include <algorithm>

namespace fl {

Input::Input(Screen& screen) : screen_(screen) {}

void Input::record(Kind kind, std::int64_t id, Vec2 position) { recorded_.push_back(Event{kind, id, position}); }

void Input::beginFrame() {
    // Last frame's news is old now.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        // Began has to be cleared before the new events are applied, because applyTouchMove()
        // never turns a Began touch into Moved.
        t.phase = TouchPhase::Stationary;
        t.beganThisFrame = false;
    }
    pointerPressed_ = pointerReleased_ = false;
    buttonsPressed_.fill(false);
    buttonsReleased_.fill(false);
    keysPressed_.clear();
    keysReleased_.clear();

    // Both are read before the queue is applied. With the mouse at (5,5), moves to (10,10) and
    // (30,15) in one frame give a delta of (25,10); if the mouse was not seen before, the delta is
    // zero rather than a jump from the default position.
    const bool seenBefore = mouseSeen_;
    const Vec2 before = mouse_;
    std::vector<Event> events;
    events.swap(recorded_);
    for (const Event& e : events) apply(e);
    mouseDelta_ = seenBefore ? mouse_ - before : Vec2{};
}

void Input::apply(const Event& e) {
    // Meaningful only in the mouse cases, where the id is a button from 1 to 7 and so a valid
    // index. Finger ids and keycodes also pass through here but are never used as an index.
    const auto button = static_cast<int>(e.id);
    switch (e.kind) {
        case Kind::MouseMove:
            mouse_ = e.position;
            mouseSeen_ = true;
            // A drag moves the button's touch as well; without the left button held, only the
            // mouse position changes.
            if (buttonsHeld_[SDL_BUTTON_LEFT]) applyTouchMove(kMouseTouchId, e.position);
            break;
        case Kind::MouseDown:
            mouse_ = e.position;
            mouseSeen_ = true;
            // A second down without an up in between is no new press, so neither the pressed flag
            // nor the touch is started again.
            if (!buttonsHeld_[button]) {
                buttonsHeld_[button] = true;
                buttonsPressed_[button] = true;
                if (button == SDL_BUTTON_LEFT) applyTouchDown(kMouseTouchId, e.position);
            }
            break;
        case Kind::MouseUp:
            mouse_ = e.position;
            mouseSeen_ = true;
            if (buttonsHeld_[button]) {
                buttonsHeld_[button] = false;
                buttonsReleased_[button] = true;
                if (button == SDL_BUTTON_LEFT) applyTouchUp(kMouseTouchId, e.position);
            }
            break;
        case Kind::TouchDown: applyTouchDown(e.id, e.position); break;
        case Kind::TouchMove: applyTouchMove(e.id, e.position); break;
        case Kind::TouchUp: applyTouchUp(e.id, e.position); break;
        case Kind::KeyDown: {
            const auto key = static_cast<SDL_Keycode>(e.id);
            // insert reports whether the key was new to the set, so a repeated down for a held key
            // is not a second press.
            if (keysHeld_.insert(key).second) keysPressed_.insert(key);
            break;
        }
        case Kind::KeyUp: {
            const auto key = static_cast<SDL_Keycode>(e.id);
            // An up for a key that is not held, such as one arriving after ReleaseAll, gives no
            // second release.
            if (keysHeld_.erase(key) > 0) keysReleased_.insert(key);
            break;
        }
        case Kind::ReleaseAll: applyReleaseAll(); break;
    }
}

Touch* Input::activeTouch(std::int64_t id) {
    // An ended touch stays listed until the next beginFrame(), so it must be skipped: a finger
    // that lifts and lands again within one frame gets a second entry with the same id.
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const Touch& t) { return t.id == id && t.phase != TouchPhase::Ended; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::applyTouchDown(std::int64_t id, Vec2 position) {
    if (Touch* t = activeTouch(id)) {
        // Down again without an up in between: the touch just moves there.
        applyTouchMove(t->id, position);
        return;
    }
    touches_.push_back(Touch{id, position, TouchPhase::Began, true});
    // A second finger never takes over the pointer, not even when the first one lifts; the pointer
    // then stays free until another touch begins.
    if (!pointerId_) {
        pointerId_ = id;
        pointerPressed_ = true;
        pointerPosition_ = position;
        mouse_ = position;
        mouseSeen_ = true;
    }
}

void Input::applyTouchMove(std::int64_t id, Vec2 position) {
    Touch* t = activeTouch(id);
    if (t == nullptr) return;
    // A touch that lands and moves in the same frame still reads Began, at its newest position. A
    // move to the same spot leaves the phase as it was.
    if (!(t->position == position) && t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    t->position = position;
    if (pointerId_ == id) {
        pointerPosition_ = position;
        mouse_ = position;
    }
}

void Input::applyTouchUp(std::int64_t id, Vec2 position) {
    Touch* t = activeTouch(id);
    if (t == nullptr) return;
    t->position = position;
    t->phase = TouchPhase::Ended;
    if (pointerId_ == id) {
        pointerId_.reset();
        pointerReleased_ = true;
        pointerPosition_ = position;
        // With pointerId_ cleared, pointerPosition() answers from mouse_, so this keeps it at the
        // point of release.
        mouse_ = position;
    }
}

void Input::applyReleaseAll() {
    for (SDL_Keycode key : keysHeld_) keysReleased_.insert(key);
    keysHeld_.clear();
    // The button flags are cleared directly, not through MouseUp; the left button's touch is ended
    // by the touch loop below.
    for (int b = 1; b <= kMaxMouseButton; ++b) {
        if (buttonsHeld_[b]) buttonsReleased_[b] = true;
        buttonsHeld_[b] = false;
    }
    std::vector<std::int64_t> ids;
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) ids.push_back(t.id);
    // activeTouch() finds each id here: applyTouchDown() keeps active ids unique, and ending one
    // touch leaves the others active.
    for (std::int64_t id : ids) applyTouchUp(id, activeTouch(id)->position);
}

void Input::handleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            pointerMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // Buttons outside 1 to 7 must be dropped before recording, since apply() indexes the
            // button arrays without a check.
            if (!validButton(event.button.button)) return;
            const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            record(kind, event.button.button, Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // A finger at 0.5 on a 1280 wide screen becomes 640. Later resizes do not change
            // positions already recorded.
            const float x = event.tfinger.x * static_cast<float>(screen_.width());
            const float y = event.tfinger.y * static_cast<float>(screen_.height());
            const std::int64_t id = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN)
                touchDown(id, x, y);
            else if (event.type == SDL_FINGERMOTION)
                touchMove(id, x, y);
            else
                touchUp(id, x, y);
            return;
        }
        case SDL_KEYDOWN:
            // After a releaseAll() the key is no longer in keysHeld_, so an auto-repeat let
            // through here would count as a fresh press.
            if (event.key.repeat == 0) keyDown(event.key.keysym.sym);
            return;
        case SDL_KEYUP: keyUp(event.key.keysym.sym); return;
        case SDL_WINDOWEVENT:
            // The size applies immediately, so fingers arriving after it scale by the new size,
            // while a focus loss is queued and keeps its place among the events.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                screen_.setSize(event.window.data1, event.window.data2);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                releaseAll();
            return;
        default: return;
    }
}

void Input::pointerDown(float x, float y) { record(Kind::MouseDown, SDL_BUTTON_LEFT, Vec2(x, y)); }
void Input::pointerMove(float x, float y) { record(Kind::MouseMove, 0, Vec2(x, y)); }
void Input::pointerUp(float x, float y) { record(Kind::MouseUp, SDL_BUTTON_LEFT, Vec2(x, y)); }
void Input::touchDown(std::int64_t id, float x, float y) { record(Kind::TouchDown, id, Vec2(x, y)); }
void Input::touchMove(std::int64_t id, float x, float y) { record(Kind::TouchMove, id, Vec2(x, y)); }
void Input::touchUp(std::int64_t id, float x, float y) { record(Kind::TouchUp, id, Vec2(x, y)); }
void Input::keyDown(SDL_Keycode key) { record(Kind::KeyDown, key); }
void Input::keyUp(SDL_Keycode key) { record(Kind::KeyUp, key); }
void Input::releaseAll() { record(Kind::ReleaseAll, 0); }

// The reference points into touches_, so don't keep it past the frame: beginFrame() may erase from
// or grow the vector.
const Touch& Input::touch(int index) const {
    static const Touch none;
    if (index < 0 || index >= touchCount()) {
        log::warn("input: touch {} asked for, {} down", index, touchCount());
        return none;
    }
    return touches_[static_cast<std::size_t>(index)];
}

// The range check comes first so that button 0 or 8 reads false instead of indexing wrongly.
bool Input::mouseHeld(int button) const { return validButton(button) && buttonsHeld_[button]; }
bool Input::mousePressedThisFrame(int button) const { return validButton(button) && buttonsPressed_[button]; }
bool Input::mouseReleasedThisFrame(int button) const { return validButton(button) && buttonsReleased_[button]; }

bool Input::backPressedThisFrame() const {
    return keyPressedThisFrame(SDLK_ESCAPE) || keyPressedThisFrame(SDLK_AC_BACK);
}

Vec2 Input::pointerPosition() const { return pointerId_ ? pointerPosition_ : mouse_; }

// Unlike releaseAll(), this reports no releases: held keys, buttons and touches just vanish. The
// screen is left alone.
void Input::reset() {
    recorded_.clear();
    touches_.clear();
    pointerId_.reset();
    pointerPosition_ = {};
    pointerPressed_ = pointerReleased_ = false;
    mouse_ = mouseDelta_ = {};
    mouseSeen_ = false;
    buttonsHeld_.fill(false);
    buttonsPressed_.fill(false);
    buttonsReleased_.fill(false);
    keysHeld_.clear();
    keysPressed_.clear();
    keysReleased_.clear();
}

Input& input() {
    // screen() finishes building its object before this one, so the Screen is also destroyed after
    // the Input that refers to it.
    static Input i(screen());
    return i;
}

}  // namespace fl
