/*
 * Turns a value and a handle size, both 0..1, into anchors for the handle, and turns pointer
 * positions back into a value. Value changes go through set(), which stores, redraws and may then
 * notify; a press or drag reaches it through followPointer(). The grab offset is written on
 * pointer down and reused by the drags that follow, so a drag relies on the press before it.
 */
#include "engine/ui/scrollbar.h"

#include "engine/core/game_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/handle_drag.h"

#include <algorithm>
#include <cmath>

namespace fl::ui {
namespace {

Transform& barArea(GameObject& bar, GameObject* handle) {
    if (handle && handle->parent()) return handle->parent()->transform();
    return bar.transform();
}

}  // namespace

FL_REGISTER_COMPONENT(Scrollbar) { t.op("SetValue", &Scrollbar::setValue); }

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

// NaN and infinity become 0. The value is stored and the handle placed before listeners run, so a
// listener that reads value() gets the new one.
void Scrollbar::set(float v, bool notify) {
    v = std::isfinite(v) ? clamp01(v) : 0.0f;
    const bool changed = v != m_value;
    m_value = v;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(m_value);
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::setSize(float s) {
    m_size = std::isfinite(s) ? clamp01(s) : 1.0f;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    GameObject* handle = handleRect.get();
    if (!handle) return;
    Transform& t = handle->transform();
    const int a = axis();
    // The handle travels over the part its size leaves free: value 0.5 with size 0.2 gives anchors
    // 0.4 to 0.6. Reversed, value 0 gives 0.8 to 1.
    float start = m_value * (1.0f - m_size);
    if (reversed()) start = 1.0f - start - m_size;
    Vec2 mn = t.anchorMin(), mx = t.anchorMax();
    alongAxis(mn, a) = start;
    alongAxis(mx, a) = start + m_size;
    if (!(mn == t.anchorMin()) || !(mx == t.anchorMax())) t.setAnchors(mn, mx);
}

void Scrollbar::followPointer(Vec2 screen) {
    if (m_size >= 1.0f) return;
    Transform& area = barArea(gameObject(), handleRect.get());
    Vec2 local;
    if (!screenToLocalPointInRectangle(area, screen, local)) return;
    const Rect r = area.rect();
    const int a = axis();
    const float begin = a == 0 ? r.x : r.y, length = a == 0 ? r.w : r.h;
    if (length <= 0) return;
    float centre = (alongAxis(local, a) - m_offset - begin) / length;
    if (reversed()) centre = 1.0f - centre;
    // Inverse of updateVisuals(): centre 0.5 with size 0.2 gives (0.5 - 0.1) / 0.8 = 0.5. The
    // early return for a full-size handle keeps the divisor above zero.
    setValue((centre - m_size * 0.5f) / (1.0f - m_size));
}

void Scrollbar::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isInteractable()) return;
    m_offset = 0.0f;
    // Taken by the handle: it keeps its place under the finger.
    GameObject* handle = handleRect.get();
    if (handle && grabHandle(barArea(gameObject(), handle), *handle, e.position, axis(), m_offset)) return;
    followPointer(e.position);
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::onDrag(PointerEventData& e) {
    if (!isInteractable()) return;
    followPointer(e.position);
}

void Scrollbar::onEnable() { updateVisuals(); }

}  // namespace fl::ui
