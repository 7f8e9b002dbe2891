/*
 * Zeroes local z on an object first, then recursively on its children, so no descendant keeps a
 * depth relative to its parent.
 */
#include "interaction/info/PositionZ20.h"

#include "engine/core/game_object.h"

namespace fl {

FL_REGISTER_COMPONENT(PositionZ20) { t.op("Run", &PositionZ20::Run); }

namespace {
void flatten(GameObject& o) {
    Vec3 p = o.transform().localPosition();
    p.z = 0;
    o.transform().setLocalPosition(p);
    for (GameObject* child : o.children()) flatten(*child);
}
}  // namespace

void PositionZ20::Run() { flatten(gameObject()); }

}  // namespace fl
