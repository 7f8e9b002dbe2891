#include "ui/tweens/UIItemFade.h"

#include "runtime/steps/UIInteractiveManager.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(UIItemFade) { t.op("FinishStep", &UIItemFade::FinishStep); }

namespace {
constexpr const char* kFinishStep = "FinishStep";
}

void UIItemFade::Play() {
    cancelInvoke(kFinishStep);
    UIInteractiveItem::Play();
    // A fade of an earlier play ends without completing this one.
    m_quiet = true;
    tweener.complete();
    m_quiet = false;
    tweener = MyUGUI::Fade(This(), 0, kSeconds).onComplete([self = Handle<UIItemFade>(this)] {
        UIItemFade* s = self.get();
        if (s && !s->m_quiet) s->invoke(kFinishStep, 0);
    });
}

void UIItemFade::SetEnable(bool value) {
    if (value) {
        UIInteractiveItem::SetEnable(true);
        return;
    }
    // Switched off by the sequence: whatever ended the fade, the sequence has moved on by itself.
    cancelInvoke(kFinishStep);
    m_switchedOffBySequence = true;
    UIInteractiveItem::SetEnable(false);
    m_switchedOffBySequence = false;
}

void UIItemFade::onDisable() {
    if (!tweener.isActive()) return;
    m_quiet = true;
    tweener.complete();
    m_quiet = false;
    if (!m_switchedOffBySequence) invoke(kFinishStep, 0);
}

void UIItemFade::FinishStep() {
    if (isCurrentStep()) NextStep();
}

bool UIItemFade::isCurrentStep() {
    auto* sequence = gameObject().getComponentInParent<UIInteractiveManager>(true);
    if (!sequence) return true;  // on its own: NextStep says there is no sequence
    if (!sequence->isPlaying()) return false;
    const auto& step = sequence->items[static_cast<std::size_t>(sequence->currentIndex)];
    return step.get() == this;
}

}  // namespace fl
