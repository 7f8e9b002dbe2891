#pragma once
// The pumpkin's hand pump. Each accepted press plays "打气" and pushes the
// handle down (the pressed picture in, the released one out, 0.1 s) and,
// 0.3 s later, lets it spring back up. A press less than half a second
// after the last accepted one is refused, so a child hammering the handle
// blows the balloon up no faster than twice a second.
//
// At scene start the pump shows its released picture and hides the pressed one.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class Lv3ChongQiJiCtrl : public Component {
    FL_COMPONENT(Lv3ChongQiJiCtrl, Component)

    static constexpr float kMinInterval = 0.5f;
    static constexpr float kPressFade = 0.1f;
    static constexpr float kSpringBack = 0.3f;
    static constexpr float kOutSeconds = 0.5f;
    static constexpr const char* kPumpSound = "打气";

    Handle<GameObject> jiYa;   // the pump pressed
    Handle<GameObject> tanQi;  // the pump released
    Handle<GameObject> outScreenPos;
    // Game time of the last accepted press.
    float lastClickTime = 0.0f;

    void start() override;
    // A press on the handle: whether it was accepted.
    bool AnimPlay();
    // The pump slides off the screen (0.5 s).
    void MoveOutScreen();

    void remapAfterClone(const CloneMap& map) override;

private:
    void springBack();
    bool m_pressed = false;  // a press has been accepted
};

}  // namespace fl
