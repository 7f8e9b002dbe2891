/*
 * Finds the nearest transform that has a 2D collider by filtering the list first, then leaving the
 * distance comparison to GetClosestChild. Filtering keeps the input order, which decides ties.
 */
#include "ui/helpers/VectorTools.h"

#include "engine/physics2d/physics2d.h"
#include "ui/helpers/MethodExtensionForTransform.h"

namespace fl {

Transform* VectorTools::GetClosestTran(Transform* selfTran, const std::vector<Transform*>& transforms) {
    if (!selfTran) return nullptr;
    std::vector<Transform*> withCollider;
    for (Transform* t : transforms)
        if (t && physics2d::hasCollider2D(&t->gameObject())) withCollider.push_back(t);
    return MethodExtensionForTransform::GetClosestChild(selfTran, withCollider);
}

}  // namespace fl
