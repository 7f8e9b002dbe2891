/*
 * Builds a plain vertical scroll area and drives its position over time. startTime is both the
 * start of a sweep and the flag for one: SweepToTop sets it, update turns the elapsed time into a
 * position from 0 to 1, and reaching the top or calling ScrollToBottom resets it to the lowest
 * float. While a sweep runs, update writes the position each frame, so a value given to ToCenter
 * lasts only until the next one.
 */
#include "dressup/lists/SampleScrollBase.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(SampleScrollBase) { t.op("ToCenter", &SampleScrollBase::ToCenter); }

GameObject* AddVerticalScrollArea(GameObject* list, Vec2 viewportSize, float spacing, ui::Padding padding) {
    GameObject* viewport = GameObject::createUI("Viewport", list);
    // Both sides must be positive; a size such as {300, 0} falls through to filling the whole
    // list.
    if (viewportSize.x > 0 && viewportSize.y > 0) {
        viewport->transform().setSizeDelta(viewportSize);
    } else {
        viewport->transform().setAnchors({0, 0}, {1, 1});
        viewport->transform().setSizeDelta({0, 0});
    }
    viewport->addComponent<ui::RectMask>();
    GameObject* content = GameObject::createUI("Content", viewport);
    content->transform().setAnchors({0, 1}, {1, 1});
    content->transform().setPivot({0.5f, 1});
    content->transform().setSizeDelta({0, viewport->transform().height()});
    auto* layout = content->addComponent<ui::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = padding;
    layout->childAlignment = ui::Alignment::UpperCenter;
    // From here the height follows the stacked rows; the viewport height set above is only a
    // starting value.
    content->addComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    auto* scroll = list->getOrAddComponent<ui::ScrollRect>();
    scroll->viewport = Handle<GameObject>(viewport);
    scroll->content = Handle<GameObject>(content);
    scroll->horizontal = false;
    return content;
}

ui::ScrollRect* SampleScrollBase::scrollRect() const { return gameObject().getComponent<ui::ScrollRect>(); }

GameObject* SampleScrollBase::content() {
    // Looked up on first use and then kept, so an m_content set beforehand takes precedence over
    // the viewport's first child.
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
    // Set after ScrollToBottom, which clears startTime and would otherwise cancel this sweep.
    startTime = Time::time();
}

void SampleScrollBase::ToCenter(float value) {
    if (ui::ScrollRect* s = scrollRect()) s->setVerticalNormalizedPosition(value);
}

void SampleScrollBase::update() {
    ui::ScrollRect* s = scrollRect();
    if (!s) return;
    // Comes before the sweep check, so the scroll view is enabled again on release even when no
    // sweep runs.
    if (input().pointerReleasedThisFrame()) s->setEnabled(true);
    if (!sweeping()) return;
    // With a duration of 0.5, a frame 0.1 s after the start gives 0.2. A duration of zero or less
    // goes to the top on the next update.
    const float t = m_sweepDuration > 0 ? (Time::time() - startTime) / m_sweepDuration : 1.0f;
    s->setVerticalNormalizedPosition(std::clamp(t, 0.0f, 1.0f));
    if (t >= 1) startTime = std::numeric_limits<float>::lowest();
}

}  // namespace fl
