/*
 * Reads an element's resting transform and alpha into plain values and reaches its canvas group
 * through a handle.
 */
#include "ui/views/ItemInfo.h"

#include "engine/ui/canvas_group.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

ItemInfo::ItemInfo(GameObject* obj) : go(obj) {
    if (!obj) return;
    Transform& t = obj->transform();
    // Needed before the next line, since an anchored position belongs to a rectangle.
    if (!t.isRect()) t.makeRect();
    startPosition = t.anchoredPosition3D();
    startRotation = t.localEulerAngles();
    startScale = t.localScale();
    startAlpha = MyUGUI::Group(obj)->alpha;
}

ui::CanvasGroup* ItemInfo::group() const { return MyUGUI::Group(go.get()); }

void ItemInfo::setAlpha(float alpha) const {
    if (ui::CanvasGroup* g = group()) g->alpha = alpha;
}

}  // namespace fl
