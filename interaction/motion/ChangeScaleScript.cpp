/*
 * Moves the scale of UI objects into the sizes of their rectangles. ChangeScale walks down from
 * root() and lets reparenting do the arithmetic for the children, while ChangeScale2 multiplies
 * the scales itself and hands the old places and sizes down. ScaleCallBack goes the other way for
 * one image: it fixes the size and works out the scale.
 */
#include "interaction/motion/ChangeScaleScript.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

#include <vector>

namespace fl {

FL_REGISTER_COMPONENT(ChangeScaleScript) {
    t.op("ChangeScale", &ChangeScaleScript::ChangeScale);
    t.op("ScaleCallBack", &ChangeScaleScript::ScaleCallBack);
}

namespace {
// A rectangle's size carries its own scale; the scale becomes 1.
void bakeOwnScale(Transform& t) {
    // A 200 x 100 rectangle with scale (0.5, 2) becomes 100 x 200 with scale 1.
    const Vec3 s = t.localScale();
    t.setSize(t.rect().size() * s.xy());
    t.setLocalScale({1, 1, 1});
}
}  // namespace

GameObject* ChangeScaleScript::root() {
    if (GameObject* r = rootTran.get()) return r;
    return &gameObject();
}

void ChangeScaleScript::ChangeScale() {
    GameObject* temp = GameObject::create("tempGO");
    tempTran = temp;
    bakeAside(*root(), *temp);
    // Each level takes its children back before going deeper, so the holder is empty here and
    // takes none of them along.
    Engine::instance().destroy(temp);
    tempTran.reset();
}

void ChangeScaleScript::bakeAside(GameObject& rect, GameObject& temp) {
    // A copy, because the reparenting below changes the list being walked.
    const std::vector<GameObject*> children = rect.children();
    if (rect.transform().isRect()) {
        for (GameObject* c : children) c->transform().setParent(&temp, true);
        bakeOwnScale(rect.transform());
        // Back under a parent of scale 1, a child carries the scale the parent gave up, and its
        // own turn bakes that in.
        for (GameObject* c : children) c->transform().setParent(&rect, true);
    }
    for (GameObject* c : children) bakeAside(*c, temp);
}

void ChangeScaleScript::ChangeScale2(Transform* tran, Vec3 parentScale) {
    if (!tran) return;
    bakeBelow(*tran, parentScale, tran->localPosition(), tran->rect().size());
}

// `oldLocal` and `oldSize` are the object's place and size before anything
// above it changed; its parent is already baked.
void ChangeScaleScript::bakeBelow(Transform& tran, Vec3 parentScale, Vec3 oldLocal, Vec2 oldSize) {
    struct Before {
        Transform* t;
        Vec3 local;
        Vec2 size;
    };
    std::vector<Before> children;
    for (GameObject* c : tran.gameObject().children())
        children.push_back({&c->transform(), c->transform().localPosition(), c->transform().rect().size()});

    // With parentScale 2, own scale 3, place 5 and size 10, the place becomes 10, the size 60, and
    // the children are handed 6. An object without a rectangle keeps the 6 as its own scale and
    // hands down 1.
    const Vec3 scale = parentScale * tran.localScale();
    tran.setLocalPosition(oldLocal * parentScale);
    Vec3 below = {1, 1, 1};
    if (tran.isRect()) {
        tran.setSize(oldSize * scale.xy());
        tran.setLocalScale({1, 1, 1});
        below = scale;
    } else {
        tran.setLocalScale(scale);
    }
    for (const Before& b : children) bakeBelow(*b.t, below, b.local, b.size);
}

void ChangeScaleScript::ScaleCallBack() {
    auto* image = gameObject().getComponent<ui::Image>();
    if (!image || image->sprite.empty()) {
        log::warn("ChangeScaleScript \"{}\": no picture to take a size from", name());
        return;
    }
    const Vec2 native = image->sprite.nativeSize();
    if (native.x <= 0 || native.y <= 0) {
        log::warn("ChangeScaleScript \"{}\": the picture has no size", name());
        return;
    }
    Transform& t = transform();
    // Taken before the size changes: 300 x 100 shown with a 150 x 200 picture gives scale (2,
    // 0.5).
    const Vec2 shown = t.rect().size() * t.localScale().xy();
    t.setSize(native);
    t.setLocalScale({shown.x / native.x, shown.y / native.y, t.localScale().z});
}

void ChangeScaleScript::remapAfterClone(const CloneMap& map) {
    rootTran = map.remap(rootTran);
    tempTran.reset();
}

}  // namespace fl
