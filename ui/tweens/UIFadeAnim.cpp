/*
 * Runs a chain of fades in which the end of one starts the opposite one. Fade, Show and AnimPlay
 * differ only in what they pass to fadeTo, which numbers each request so that a completion
 * callback can tell whether it is still the latest.
 */
#include "ui/tweens/UIFadeAnim.h"

#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(UIFadeAnim) {
    t.op("Fade", &UIFadeAnim::Fade);
    t.op("Show", &UIFadeAnim::Show);
    t.op("AnimPlay", &UIFadeAnim::AnimPlay);
}

void UIFadeAnim::start() {
    if (AutoStart) Fade();
}

void UIFadeAnim::Fade() { fadeTo(0, true, true); }

void UIFadeAnim::Show() { fadeTo(1, true, false); }

void UIFadeAnim::AnimPlay() { fadeTo(0, false, true); }

void UIFadeAnim::fadeTo(float alpha, bool linear, bool showNext) {
    // The fade finished by MyUGUI::Fade below belongs to an older serial and goes no further.
    const std::uint32_t serial = ++m_serial;
    tween::Tween fade = MyUGUI::Fade(&gameObject(), alpha, duration);
    if (linear) fade.setEase(tween::Ease::Linear);
    fade.onComplete([self = Handle<UIFadeAnim>(this), serial, showNext] {
        UIFadeAnim* s = self.get();
        // isLoop is read when a fade ends, so clearing it halfway lets that fade finish and starts
        // no other.
        if (!s || s->m_serial != serial || !s->isLoop) return;
        if (showNext)
            s->Show();
        else
            s->Fade();
    });
}

}  // namespace fl
