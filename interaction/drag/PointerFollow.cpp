/*
 * Reads the pointer in world coordinates, moves dragged objects onto it and measures reach with z
 * left out.
 */
#include "interaction/drag/PointerFollow.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "ui/helpers/CoordinateConversion.h"

namespace fl::pointer {

bool held() { return input().pointerHeld(); }

Vec3 world() {
    const Vec2 p = CoordinateConversion::Screen2World(input().pointerPosition());
    return {p.x, p.y, 0};
}

void placeAt(GameObject* moved) {
    if (!moved) return;
    Transform& t = moved->transform();
    t.setPosition(world());
    // The world move can leave a non-zero local z under a parent off the z = 0 plane, so it is
    // cleared afterwards.
    Vec3 local = t.localPosition();
    local.z = 0;
    t.setLocalPosition(local);
}

float planarDistance(Vec3 a, Vec3 b) { return Vec2::distance({a.x, a.y}, {b.x, b.y}); }

float planarDistance(const GameObject* a, const GameObject* b) {
    // A missing object gives 0, the same answer as two objects at one place.
    if (!a || !b) return 0;
    return planarDistance(a->transform().position(), b->transform().position());
}

float uiToWorld(float uiLength) { return uiLength * CoordinateConversion::UIDistance2World; }

}  // namespace fl::pointer
