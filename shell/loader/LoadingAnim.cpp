/*
 * Starts, stops and hides the opening loading animation. Play() hands the bar one timed run to
 * full and notes the start time; there is no per-frame work here, so the filling is left to the
 * bar. Stop() makes just the bar and its text vanish, while the hiding calls fade this whole
 * object.
 */
#include "shell/loader/LoadingAnim.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/results/ProgressBar.h"

namespace fl {

FL_REGISTER_COMPONENT(LoadingAnim) {
    t.op("Play", &LoadingAnim::Play);
    t.op("StandbyShowAD", &LoadingAnim::StandbyShowAD);
    t.op("Stop", &LoadingAnim::Stop);
    t.op("Hide", &LoadingAnim::Hide);
    t.op("HideImmediately", &LoadingAnim::HideImmediately);
    t.op("Finish", &LoadingAnim::Finish);
}

Handle<LoadingAnim> LoadingAnim::Instance;

void LoadingAnim::awake() { Instance = this; }

void LoadingAnim::Play() {
    if (ProgressBar2* bar = progressBar.get()) bar->UpdateValue(1, animTime);
    isPlaying = true;
    animStartTime = Time::time();
}

void LoadingAnim::StandbyShowAD() { isStandbyShowAD = true; }

void LoadingAnim::Stop() {
    if (ProgressBar2* bar = progressBar.get()) MyUGUI::FadeImmediate(&bar->gameObject(), 0);
    if (ui::Text* txt = valueTxt.get()) MyUGUI::FadeImmediate(&txt->gameObject(), 0);
    isPlaying = false;
}

void LoadingAnim::Hide() { MyUGUI::FadeWithRay(&gameObject(), 0, 0.5f); }

void LoadingAnim::HideImmediately() { MyUGUI::FadeWithRay(&gameObject(), 0, 0); }

void LoadingAnim::Finish() {
    // This only begins the 0.5 s fade, so finEvent's listeners run while the animation is still
    // visible.
    Hide();
    finEvent.invoke();
}

}  // namespace fl
