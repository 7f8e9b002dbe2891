#pragma once
// Lists of objects to lists of their transforms and back; missing entries
// are left out.
#include "engine/core/game_object.h"

#include <vector>

namespace fl {

class TransformTools {
public:
    TransformTools() = delete;

    static std::vector<Transform*> ToTransforms(const std::vector<GameObject*>& gos);
    static std::vector<GameObject*> ToGameObjects(const std::vector<Transform*>& trans);
};

}  // namespace fl
