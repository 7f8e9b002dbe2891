/*
 * Finds a graphic's canvas by walking up the tree, tests a screen point against its rectangle, and
 * marks layouts dirty whenever a graphic is enabled or disabled.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuild.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(Graphic) {}

Canvas* Graphic::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (c->alive() && c->enabled() && c->is<Canvas>()) return static_cast<Canvas*>(c.get());
    }
    return nullptr;
}

bool Graphic::containsScreenPoint(Vec2 screen, const View& view) const {
    const Transform& t = transform();
    if (!t.isRect()) return false;
    Vec2 local;
    // The local point counts only when the conversion succeeds; on failure the test stops there
    // and the answer is false.
    return screenToLocalPointInRectangle(t, screen, view, local) && t.rect().contains(local);
}

void Graphic::onEnable() { markLayoutDirty(); }
void Graphic::onDisable() { markLayoutDirty(); }

}  // namespace fl::ui
