/*
 * Keeps a value between two limits and shows it through the anchors of a fill and a handle.
 * Pointer input becomes a fraction of the sliding area in followPointer(), then a value in
 * setNormalizedValue(), and ends in set(), where clamping, rounding, redrawing and notifying
 * happen. The grab offset set on pointer down stays in force for the drags that follow.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/handle_drag.h"

#include <algorithm>
#include <cmath>

namespace fl::ui {
namespace {

// The rectangle the value runs along: the handle's parent, else the fill's, else the slider's own.
Transform& slidingArea(GameObject& slider, GameObject* handle, GameObject* fill) {
    if (handle && handle->parent()) return handle->parent()->transform();
    if (fill && fill->parent()) return fill->parent()->transform();
    return slider.transform();
}

}  // namespace

FL_REGISTER_COMPONENT(Slider) { t.op("SetValue", &Slider::setValue); }

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Slider::set(float v, bool notify) {
    // The limits may be given in either order, and std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != m_value;
    m_value = v;
    // Runs even when the value is unchanged: the fraction shown also depends on the limits, and
    // editing those fields moves nothing by itself.
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(m_value);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped limits still work: with 10 and 0, value 2.5 gives
    // -7.5 / -10 = 0.75.
    if (std::abs(maxValue - minValue) < 1e-9f) return 0.0f;
    return clamp01((m_value - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float n) { setValue(lerpf(minValue, maxValue, clamp01(n))); }

void Slider::updateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (GameObject* fill = fillRect.get()) {
        Transform& t = fill->transform();
        Vec2 mn = t.anchorMin(), mx = t.anchorMax();
        // A reversed fill grows from the far end: at n = 0.3 it spans 0.7 to 1, and the handle
        // below has both anchors at 0.7.
        alongAxis(mn, a) = reversed() ? 1.0f - n : 0.0f;
        alongAxis(mx, a) = reversed() ? 1.0f : n;
        if (!(mn == t.anchorMin()) || !(mx == t.anchorMax())) t.setAnchors(mn, mx);
    }
    if (GameObject* handle = handleRect.get()) {
        Transform& t = handle->transform();
        Vec2 mn = t.anchorMin(), mx = t.anchorMax();
        alongAxis(mn, a) = alongAxis(mx, a) = reversed() ? 1.0f - n : n;
        if (!(mn == t.anchorMin()) || !(mx == t.anchorMax())) t.setAnchors(mn, mx);
    }
}

void Slider::followPointer(Vec2 screen) {
    Transform& area = slidingArea(gameObject(), handleRect.get(), fillRect.get());
    Vec2 local;
    if (!screenToLocalPointInRectangle(area, screen, local)) return;
    const Rect r = area.rect();
    const int a = axis();
    const float start = a == 0 ? r.x : r.y, length = a == 0 ? r.w : r.h;
    if (length <= 0) return;
    // Taking off the grab offset gives the handle's centre instead of the finger's place. In an
    // area 200 long starting at -100, local 60 with offset 10 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = clamp01((alongAxis(local, a) - m_offset - start) / length);
    if (reversed()) n = 1.0f - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isInteractable()) return;
    m_offset = 0.0f;
    // Taken by the handle: it keeps its place under the finger.
    GameObject* handle = handleRect.get();
    if (handle && grabHandle(slidingArea(gameObject(), handle, fillRect.get()), *handle, e.position, axis(), m_offset)) return;
    followPointer(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& e) {
    if (!isInteractable()) return;
    followPointer(e.position);
}

void Slider::onEnable() { updateVisuals(); }

}  // namespace fl::ui
