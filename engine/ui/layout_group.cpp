/*
 * Measures and places the children of rows and columns. Each child is reduced to a minimum,
 * preferred and flexible size; these are combined into the group's own totals, and the same totals
 * then decide how the group's actual size is shared out. Placement handles one axis per call and
 * writes to a child's transform only through one helper, which counts from the left or top edge.
 * Sizes are read from the current rectangle, so a parent must have sized this group before it
 * places its children. The signature gathers what a layout depends on, so that a change can be
 * noticed later.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"

#include <algorithm>

namespace fl::ui {
namespace {

float& alongRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

FL_REGISTER_COMPONENT(LayoutGroup) {}
FL_REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup) {}
FL_REGISTER_COMPONENT(VerticalLayoutGroup) {}
FL_REGISTER_COMPONENT(HorizontalLayoutGroup) {}

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (GameObject* c : gameObject().children())
        if (takesPartInLayout(*c)) out.push_back(c);
    return out;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return axis == 0 ? horizontalFactor(childAlignment) : verticalFactor(childAlignment);
}

// With a width of 300, padding 10 left and 20 right, and 150 required, the surplus is 300 - (150 +
// 30) = 120; a factor of 0.5 starts the content at 10 + 60 = 70. Content that is too large makes
// the surplus negative, so it sticks out according to the same factor.
float LayoutGroup::startOffset(int axis, float required) const {
    const float available = along(transform().rect().size(), axis);
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const float surplus = available - (required + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(GameObject& child, int axis, float pos, float size) {
    Transform& t = child.transform();
    if (size < 0) size = along(t.rect().size(), axis);
    Vec2 amin = t.anchorMin(), amax = t.anchorMax();
    // Anchored to the left edge for x, the top edge for y.
    alongRef(amin, axis) = alongRef(amax, axis) = axis == 0 ? 0.0f : 1.0f;
    t.setAnchors(amin, amax);
    Vec2 delta = t.sizeDelta();
    // With both anchors on the same edge, the size delta along this axis is the size itself.
    alongRef(delta, axis) = size;
    t.setSizeDelta(delta);
    Vec2 p = t.anchoredPosition();
    const Vec2 pivot = t.pivot();
    // pos names the child's near edge while the anchored position names its pivot, hence the pivot
    // share of the size. Down is negative on y: pos 10, size 40 and a pivot of 0.5 give -10 - 20 =
    // -30.
    alongRef(p, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    t.setAnchoredPosition(p);
}

void LayoutGroup::appendSignature(std::vector<std::uint64_t>& out) {
    const Rect r = transform().rect();
    out.push_back(signatureOf(r.w));
    out.push_back(signatureOf(r.h));
    out.push_back(signatureOf(padding.left));
    out.push_back(signatureOf(padding.right));
    out.push_back(signatureOf(padding.top));
    out.push_back(signatureOf(padding.bottom));
    out.push_back(static_cast<std::uint64_t>(childAlignment));
    appendSettings(out);
    for (GameObject* c : gameObject().children()) {
        // The child's address goes in, in sibling order, so adding, removing or reordering
        // children changes the signature. An inactive child adds only its address and a 0, so its
        // other changes cause no layout.
        out.push_back(reinterpret_cast<std::uintptr_t>(c));
        out.push_back(c->activeInHierarchy() ? 1 : 0);
        if (c->activeInHierarchy()) appendLayoutInputs(*c, out);
    }
}

void HorizontalOrVerticalLayoutGroup::appendSettings(std::vector<std::uint64_t>& out) const {
    out.push_back(signatureOf(spacing));
    // Each flag has its own bit, so no two combinations give the same number.
    out.push_back((childControlWidth ? 1u : 0u) | (childControlHeight ? 2u : 0u) | (childForceExpandWidth ? 4u : 0u) |
                  (childForceExpandHeight ? 8u : 0u) | (reverseArrangement ? 16u : 0u) | (isVertical() ? 32u : 0u));
}

void HorizontalOrVerticalLayoutGroup::childSizes(const GameObject& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = along(child.transform().rect().size(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = minSize(child, axis);
        preferred = preferredSize(child, axis);
        flexible = flexibleSize(child, axis);
    }
    // Expansion raises the flexible size even of a child the group does not size: its slot grows,
    // and the child is then aligned inside that slot.
    if (expand) flexible = std::max(flexible, 1.0f);
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::totals(int axis) const {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // Across the row or column, the largest child counts; along it, they add up.
    const bool across = isVertical() != (axis == 1);
    Totals t{pad, pad, 0};
    const std::vector<GameObject*> kids = layoutChildren();
    for (GameObject* c : kids) {
        float mn, pref, flex;
        childSizes(*c, axis, mn, pref, flex);
        if (across) {
            t.min = std::max(mn + pad, t.min);
            t.preferred = std::max(pref + pad, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += mn + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // n children have n - 1 gaps, so the spacing added after the last one is taken off again.
    if (!across && !kids.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    // Keeps preferred from falling below min, which the blend between the two in
    // setChildrenAlongAxis depends on.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
    std::vector<GameObject*> kids = layoutChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const float size = along(transform().rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = alignmentOnAxis(axis);
    // For a column this is true on x (true != false) and false on y (true != true); a row is the
    // other way round.
    const bool across = isVertical() != (axis == 1);
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    if (across) {
        const float inner = size - pad;
        for (GameObject* c : kids) {
            float mn, pref, flex;
            childSizes(*c, axis, mn, pref, flex);
            // A flexible child fills the inner size, others stop at their preferred size: with 200
            // inside, a minimum of 50 and a preferred 120, the result is 200 or 120. The inner max
            // keeps the upper bound from dropping below mn, which std::clamp requires.
            const float required = std::clamp(inner, mn, std::max(mn, flex > 0 ? size : pref));
            const float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*c, axis, start, required);
            } else {
                const float own = along(c->transform().rect().size(), axis);
                setChildAlongAxis(*c, axis, start + (required - own) * align);
            }
        }
        return;
    }
    const Totals t = totals(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const float surplus = size - t.preferred;
    if (surplus > 0) {
        // Alignment moves the whole run only when no child can take up the surplus. The padding is
        // removed because startOffset counts it itself.
        if (t.flexible == 0)
            pos = startOffset(axis, t.preferred - pad);
        else if (t.flexible > 0)
            flexMultiplier = surplus / t.flexible;
    }
    float minMaxLerp = 0;
    // A size of 200 between a total min of 100 and a preferred of 300 gives 0.5, so each child
    // gets half of its own way from min to preferred. Equal totals are skipped, as they would
    // divide by 0.
    if (t.min != t.preferred) minMaxLerp = clamp01((size - t.min) / (t.preferred - t.min));
    for (GameObject* c : kids) {
        float mn, pref, flex;
        childSizes(*c, axis, mn, pref, flex);
        // The flexible part is above 0 only when there is a surplus: 90 left over for flexible
        // sizes 1 and 2 gives a multiplier of 30, so 30 and 60 extra.
        float childSize = lerpf(mn, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            setChildAlongAxis(*c, axis, pos, childSize);
        } else {
            const float own = along(c->transform().rect().size(), axis);
            setChildAlongAxis(*c, axis, pos + (childSize - own) * align);
        }
        // Moves on by the slot and not by the child's own size, so a child that keeps its size
        // still leaves the slot's full room.
        pos += childSize + spacing;
    }
}

}  // namespace fl::ui
