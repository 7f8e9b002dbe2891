#pragma once
// What every effect component does to show an effect: make a copy of an
// effect template at a place.
#include "engine/core/math.h"

#include <string>

namespace fl {
class GameObject;
}

namespace fl::effects {

struct SpawnOptions {
    bool resetScale = false;  // local scale (1, 1, 1) under the new parent
    float lifetime = -1;      // > 0: destroys itself after this many seconds
    bool play = false;        // plays its particle system (added when missing)
};

// A copy of the template at resource path `path` under `parent` (the active
// scene's root when null), at world position `at`. Null, with a log line
// naming `who`, when there is no such template.
GameObject* spawn(const std::string& path, GameObject* parent, Vec3 at, const SpawnOptions& options, const char* who);
// The same for a template object already loaded (copied, not moved).
GameObject* spawn(GameObject* templateObject, GameObject* parent, Vec3 at, const SpawnOptions& options, const char* who);

}  // namespace fl::effects
