/*
 * Converts object lists to transform lists and back, keeping order and duplicates but dropping
 * null or dead entries, so a result can be shorter than its input and indexes may not match.
 */
#include "ui/helpers/TransformTools.h"

namespace fl {

std::vector<Transform*> TransformTools::ToTransforms(const std::vector<GameObject*>& gos) {
    std::vector<Transform*> out;
    out.reserve(gos.size());
    for (GameObject* go : gos)
        if (go && go->alive()) out.push_back(&go->transform());
    return out;
}

std::vector<GameObject*> TransformTools::ToGameObjects(const std::vector<Transform*>& trans) {
    std::vector<GameObject*> out;
    out.reserve(trans.size());
    for (Transform* t : trans)
        if (t && t->gameObject().alive()) out.push_back(&t->gameObject());
    return out;
}

}  // namespace fl
