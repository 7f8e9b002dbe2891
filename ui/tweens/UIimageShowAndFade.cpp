/*
 * Makes an image blink by letting two fades call each other: fading in schedules the fade out, and
 * fading out schedules the fade in. Both go through one helper that starts the fade and the
 * delayed call together, so the wait is counted from the beginning of the fade.
 */
#include "ui/tweens/UIimageShowAndFade.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "runtime/MySuperInvoke.h"

namespace fl {

FL_REGISTER_COMPONENT(UIimageShowAndFade) {
    t.op("Show", &UIimageShowAndFade::Show);
    t.op("Hide", &UIimageShowAndFade::Hide);
    t.op("Stop", &UIimageShowAndFade::Stop);
}

void UIimageShowAndFade::start() {
    if (image.unset()) image = gameObject().getComponent<ui::Image>();
    if (autoStart && image) Show();
}

void UIimageShowAndFade::Show() { fadeAndThen(1, showTime, false); }

void UIimageShowAndFade::Hide() { fadeAndThen(0, hideTime, true); }

void UIimageShowAndFade::Stop() { ++m_serial; }

void UIimageShowAndFade::fadeAndThen(float alpha, float wait, bool showNext) {
    ui::Image* img = image.get();
    if (!img) {
        log::warn("{}: UIimageShowAndFade has no image to blink", name());
        return;
    }
    // Makes this the current cycle. A delayed call that wakes with an older number returns without
    // fading, which is how Stop, or a second Show, ends the previous loop.
    const std::uint32_t serial = ++m_serial;
    tween::kill(img, tween::Channel::Alpha);
    tween::fadeTo(img, alpha, changeTime).setEase(tween::Ease::Linear);
    MySuperInvoke::Run(wait, [self = Handle<UIimageShowAndFade>(this), serial, showNext] {
        UIimageShowAndFade* s = self.get();
        if (!s || s->m_serial != serial) return;
        if (showNext)
            s->Show();
        else
            s->Hide();
    });
}

void UIimageShowAndFade::remapAfterClone(const CloneMap& map) { image = map.remap(image); }

}  // namespace fl
