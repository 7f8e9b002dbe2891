#pragma once
// How the kit's drags read the finger and move things with it:
// - the pointer is the first touch while one is down, else the mouse;
// - it is held while the finger (or the main mouse button) is down;
// - a dragged object is placed with its origin on the pointer, on the world
//   plane (x, y, 0) and then back in its parent's plane (local z = 0); no grab
//   offset is kept and nothing keeps it on the screen;
// - reach tests measure in the plane only (x and y), in world units; lengths
//   set in UI units are turned into world ones with x 0.01.
#include "engine/core/math.h"

namespace fl {
class GameObject;
}

namespace fl::pointer {

bool held();
// The pointer on the world plane (z = 0).
Vec3 world();
// Puts `moved` at the pointer (see above).
void placeAt(GameObject* moved);
// The distance between two world points in the plane.
float planarDistance(Vec3 a, Vec3 b);
float planarDistance(const GameObject* a, const GameObject* b);
// A length in UI units as a world length.
float uiToWorld(float uiLength);

}  // namespace fl::pointer
