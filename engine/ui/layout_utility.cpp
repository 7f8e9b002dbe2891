/*
 * Answers how much room an object asks for along one axis, and whether a layout counts it at all.
 * Every size goes through value(), which asks an enabled LayoutElement first and falls back to the
 * layout group or, for the preferred size, the graphic. appendLayoutInputs() flattens the
 * rectangle, the element's settings and the graphics' sizes into numbers, so that two lists can be
 * compared to notice a change.
 */
#include "engine/ui/layout_utility.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace fl::ui {
namespace {

const LayoutElement* elementOf(const GameObject& o) {
    const auto* e = o.getComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* groupOf(const GameObject& o) {
    const auto* g = o.getComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

const Graphic* graphicOf(const GameObject& o) {
    const auto* g = o.getComponent<Graphic>();
    return g && g->enabled() ? g : nullptr;
}

float elementValue(const LayoutElement& e, int axis, int which) {
    switch (which) {
        case 0: return axis == 0 ? e.minWidth : e.minHeight;
        case 1: return axis == 0 ? e.preferredWidth : e.preferredHeight;
        default: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
}

// which: 0 min, 1 preferred, 2 flexible.
float contentValue(const GameObject& o, int axis, int which) {
    // An enabled group answers for all three sizes, so a graphic on the same object, such as a
    // background, has no say.
    if (const LayoutGroup* g = groupOf(o)) {
        const LayoutGroup::Totals t = g->totals(axis);
        return which == 0 ? t.min : which == 1 ? t.preferred : t.flexible;
    }
    if (which == 1) {
        // A graphic may report -1 for no size, as RawImage does without a texture; the clamp makes
        // that 0.
        if (const Graphic* g = graphicOf(o)) return std::max(0.0f, axis == 0 ? g->preferredWidth() : g->preferredHeight());
    }
    return 0.0f;
}

float value(const GameObject& o, int axis, int which) {
    if (const LayoutElement* e = elementOf(o)) {
        const float v = elementValue(*e, axis, which);
        // Negative means unset, while 0 is a real answer: over a graphic 64 wide, a preferredWidth
        // of -1 gives 64 and one of 0 gives 0.
        if (v >= 0) return v;
    }
    return contentValue(o, axis, which);
}

}  // namespace

float minSize(const GameObject& o, int axis) { return value(o, axis, 0); }
// The minimum wins over a smaller preference: 50 and 30 give 50.
float preferredSize(const GameObject& o, int axis) { return std::max(value(o, axis, 0), value(o, axis, 1)); }
float flexibleSize(const GameObject& o, int axis) { return value(o, axis, 2); }

bool takesPartInLayout(const GameObject& o) {
    if (!o.activeInHierarchy() || !o.transform().isRect()) return false;
    const LayoutElement* e = elementOf(o);
    return !(e && e->ignoreLayout);
}

void appendLayoutInputs(GameObject& o, std::vector<std::uint64_t>& out) {
    const Rect r = o.transform().rect();
    out.push_back(signatureOf(r.w));
    out.push_back(signatureOf(r.h));
    if (const LayoutElement* e = elementOf(o)) {
        out.push_back(e->ignoreLayout ? 1 : 0);
        for (int axis = 0; axis < 2; ++axis)
            for (int which = 0; which < 3; ++which) out.push_back(signatureOf(elementValue(*e, axis, which)));
    }
    for (const auto& c : o.components()) {
        // Switching a graphic off shortens the list, which shows as a change.
        if (!c->alive() || !c->enabled()) continue;
        // Tested before Graphic, so a text adds its version and is not measured here.
        if (c->is<Text>()) {
            out.push_back(static_cast<Text&>(*c).layoutVersion());
        } else if (c->is<Graphic>()) {
            const auto& g = static_cast<const Graphic&>(*c);
            out.push_back(signatureOf(g.preferredWidth()));
            out.push_back(signatureOf(g.preferredHeight()));
        }
    }
}

}  // namespace fl::ui
