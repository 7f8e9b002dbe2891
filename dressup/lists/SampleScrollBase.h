#pragma once
// What the two plain vertical lists share: the list content, a jump to the
// bottom, and a sweep from the bottom to the top over a few seconds that
// shows the child every entry. The scroll view is the engine's ScrollRect on
// the same object; a frame in which the finger lets go enables it again (a
// decoration pulled out of the list switches it off while it is dragged).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/layout_group.h"

#include <limits>

namespace fl {

class GameObject;
namespace ui {
class ScrollRect;
}

// The scroll area of a plain vertical list on `list`: a clipping viewport
// (`viewportSize` in the middle, or the whole list when zero), and a content
// that stacks its rows from the top and grows with them. Returns the content.
GameObject* AddVerticalScrollArea(GameObject* list, Vec2 viewportSize = {}, float spacing = 0, ui::Padding padding = {});

class SampleScrollBase : public Component {
    FL_COMPONENT(SampleScrollBase, Component)

    // The list content; the first child of the scroll view's viewport when left empty.
    Handle<GameObject> m_content;
    // When the running sweep began; the lowest float while none runs.
    float startTime = std::numeric_limits<float>::lowest();

    // The bottom of the list at once.
    void ScrollToBottom();
    // From the bottom to the top over `duration` seconds.
    void SweepToTop(float duration);
    // The vertical position, 0 (bottom) to 1 (top), at once.
    void ToCenter(float value);
    bool sweeping() const { return startTime != std::numeric_limits<float>::lowest(); }

    ui::ScrollRect* scrollRect() const;
    GameObject* content();

    void update() override;

private:
    float m_sweepDuration = 0.5f;
};

}  // namespace fl
