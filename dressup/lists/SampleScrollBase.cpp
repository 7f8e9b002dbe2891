#include "dressup/lists/SampleScrollBase.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(SampleScrollBase) { t.op("ToCenter", &SampleScrollBase::ToCenter); }

ui::ScrollRect* SampleScrollBase::scrollRect() const { return gameObject().getComponent<ui::ScrollRect>(); }

GameObject* SampleScrollBase::content() {
    if (!m_content) {
        ui::ScrollRect* s = scrollRect();
        GameObject* viewport = s ? s->viewport.get() : nullptr;
        if (viewport && viewport->childCount() > 0) m_content = Handle<GameObject>(viewport->child(0));
    }
    return m_content.get();
}

void SampleScrollBase::ScrollToBottom() {
    startTime = std::numeric_limits<float>::lowest();
    if (ui::ScrollRect* s = scrollRect()) {
        s->stop();
        s->setVerticalNormalizedPosition(0);
    }
}

void SampleScrollBase::SweepToTop(float duration) {
    ScrollToBottom();
    m_sweepDuration = duration;
    startTime = Time::time();
}

void SampleScrollBase::ToCenter(float value) {
    if (ui::ScrollRect* s = scrollRect()) s->setVerticalNormalizedPosition(value);
}

void SampleScrollBase::update() {
    ui::ScrollRect* s = scrollRect();
    if (!s) return;
    if (input().pointerReleasedThisFrame()) s->setEnabled(true);
    if (!sweeping()) return;
    const float t = m_sweepDuration > 0 ? (Time::time() - startTime) / m_sweepDuration : 1.0f;
    s->setVerticalNormalizedPosition(std::clamp(t, 0.0f, 1.0f));
    if (t >= 1) startTime = std::numeric_limits<float>::lowest();
}

}  // namespace fl
