/*
 * Resizes its own rectangle along each fitted axis to the minimum or preferred size measured from
 * its contents, and lists the values that this result depends on.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(ContentSizeFitter) {}

void ContentSizeFitter::fit(int axis) {
    const Fit mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == Fit::Unconstrained) return;
    Transform& t = transform();
    if (!t.isRect()) return;
    const float want = mode == Fit::MinSize ? minSize(gameObject(), axis) : preferredSize(gameObject(), axis);
    Vec2 size = t.rect().size();
    (axis == 0 ? size.x : size.y) = want;
    t.setSize(size);
}

void ContentSizeFitter::appendSignature(std::vector<std::uint64_t>& out) {
    const Rect r = transform().rect();
    out.push_back(signatureOf(r.w));
    out.push_back(signatureOf(r.h));
    // Both modes share one value, the vertical one shifted by four bits so that they cannot mix:
    // horizontal MinSize (1) with vertical PreferredSize (2) gives 1 + 32 = 33.
    out.push_back(static_cast<std::uint64_t>(horizontalFit) | static_cast<std::uint64_t>(verticalFit) << 4);
    appendLayoutInputs(gameObject(), out);
    for (GameObject* c : gameObject().children()) {
        out.push_back(reinterpret_cast<std::uintptr_t>(c));
        out.push_back(c->activeInHierarchy() ? 1 : 0);
    }
}

}  // namespace fl::ui
