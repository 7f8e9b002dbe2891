/*
 * Init picks one source of presses, the button's click or a pointer-down marker, and both lead
 * through BtnClick to Press, which locks the button, applies the time guard and then runs the
 * effects. The lock ends with a delayed EnableButton, or early in onDisable; m_locked keeps
 * onDisable from enabling a button that other code switched off.
 */
#include "ui/buttons/MyButtonClickAnim.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/all.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(MyButtonClickAnim) {
    t.op("Init", &MyButtonClickAnim::Init);
    t.op("BtnClick", &MyButtonClickAnim::BtnClick);
    t.op("EnableButton", &MyButtonClickAnim::EnableButton);
}

FL_REGISTER_COMPONENT(MyButtonClickAnim2) { t.op("Play", &MyButtonClickAnim2::Play); }

void MyButtonClickAnim::start() { invoke("Init", kInitDelay); }

void MyButtonClickAnim::Init() {
    const Handle<MyButtonClickAnim> self(this);
    auto press = [self] {
        if (MyButtonClickAnim* s = self.get()) s->BtnClick();
    };
    if (auto* button = gameObject().getComponent<ui::Button>()) {
        m_click.listen(button, press);
        return;
    }
    // A non-zero id means an earlier Init already listens here, so a repeated call does not double
    // each press.
    if (m_pointerListener != 0) return;
    PointerDown* down = gameObject().getComponent<PointerDown>();
    if (!down) down = gameObject().addComponent<PointerDown>();
    m_pointerListener = down->trigger.addListener(press);
}

void MyButtonClickAnim::BtnClick() { Press(); }

bool MyButtonClickAnim::Press() {
    auto* button = gameObject().getComponent<ui::Button>();
    if (disableTime > 0 && button) {
        button->interactable = false;
        m_locked = true;
        // The older unlock has to go first, or it would end the new lock early: with a disableTime
        // of 0.2, BtnClick calls at 0 and 0.1 s unlock at 0.3 s, not at 0.2 s.
        cancelInvoke("EnableButton");
        invoke("EnableButton", disableTime);
    }
    const float now = Time::time();
    // The lowest float as starting value lets the first press through. After one accepted at 10 s,
    // a press at 10.4 s stops here and one at 10.5 s passes.
    if (now - lastClickTime < kPressGuard) return false;
    lastClickTime = now;
    onClick.invoke();
    MyPlaySound::Play(clickSoundName);
    if (useScale) Squash(scaleValue1);
    Burst();
    return true;
}

void MyButtonClickAnim::Squash(float to) {
    GameObject* target = scaleTran.get();
    if (!target) target = &gameObject();
    tween::kill(target, tween::Channel::Scale);
    const float back = scaleValue2;
    const Handle<GameObject> handle(target);
    // The way back captures the target's handle and the value, not this component, so it does not
    // depend on the component still being alive.
    tween::scaleTo(target, to, 0.2f).onComplete([handle, back] {
        if (GameObject* t = handle.get()) tween::scaleTo(t, back, 0.1f);
    });
}

void MyButtonClickAnim::Burst() {
    if (particleName.empty()) return;
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles) return;
    if (particleName == ParticleName::SmallSuccess)
        particles->SmallSuccess(&gameObject());
    else
        particles->Show(transform().position(), particleName);
}

void MyButtonClickAnim::EnableButton() {
    m_locked = false;
    if (auto* button = gameObject().getComponent<ui::Button>()) button->interactable = true;
}

void MyButtonClickAnim::onDisable() {
    if (!m_locked) return;
    cancelInvoke("EnableButton");
    EnableButton();
}

void MyButtonClickAnim::onDestroy() {
    m_click.release();
    if (m_pointerListener != 0)
        if (auto* down = gameObject().getComponent<PointerDown>()) down->trigger.removeListener(m_pointerListener);
    m_pointerListener = 0;
}

}  // namespace fl
