#pragma once
// The feel of a press, added to a scene button: the click sound, a squash,
// a little burst of particles and a short lock against double taps.
//
// A press first disables the button for `disableTime` (even a press that the
// next rule turns away); presses less than 0.5 s of game time after the last
// accepted one do nothing more. An accepted press raises `onClick`, plays
// `clickSoundName`, squashes `scaleTran` to `scaleValue1` in 0.2 s and back
// to `scaleValue2` in 0.1 s, and bursts `particleName` at the button
// ("SmallSuccess": the small-success effect; empty: none).
//
// The button's coming back belongs to the button: it is a call of this
// component's own, which the loader's cancelling of every pending call at a
// scene change does not touch, and a button switched off while locked is
// unlocked at once.
//
// 0.1 s after start-up it listens to the object's button, or, on an object
// without one, to presses (a PointerDown marker, added when missing).
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/button.h"
#include "sound/ButtonClickListener.h"

#include <limits>
#include <string>

namespace fl {

class MyButtonClickAnim : public Component {
    FL_COMPONENT(MyButtonClickAnim, Component)

    static constexpr float kPressGuard = 0.5f;
    static constexpr float kInitDelay = 0.1f;

    bool useScale = true;
    float scaleValue1 = 0.7f;
    float scaleValue2 = 1.0f;
    // What is squashed; the button itself when empty.
    Handle<GameObject> scaleTran;
    std::string clickSoundName = "ok";
    std::string particleName = "SmallSuccess";
    float disableTime = 0.2f;
    EventList<> onClick;
    float lastClickTime = std::numeric_limits<float>::lowest();

    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override { scaleTran = map.remap(scaleTran); }

    void Init();
    void BtnClick();
    // Gives the button back after the lock.
    void EnableButton();

protected:
    // The press with this component's values; `accepted` does the rest.
    bool Press();
    void Squash(float to);
    void Burst();

private:
    ButtonClickListener m_click;
    ListenerId m_pointerListener = 0;
    bool m_locked = false;  // this component disabled the button
};

// The same feel without an event: it grows to 1.3 in 0.2 s and back to 1 in
// 0.1 s, with a 0.5 s lock and no particles unless asked.
class MyButtonClickAnim2 : public MyButtonClickAnim {
    FL_COMPONENT(MyButtonClickAnim2, MyButtonClickAnim)

    MyButtonClickAnim2() {
        scaleValue1 = 1.3f;
        particleName.clear();
        disableTime = 0.5f;
    }

    // Nothing: the press is all it does.
    void Play() {}
};

}  // namespace fl
