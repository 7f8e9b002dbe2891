/*
 * Finds, makes and destroys children by stepping from a transform to its game object, asking the
 * engine there and handing transforms back. Single look-ups by name or path rest on the object's
 * own find, while the listings filter its child list or walk the whole subtree. The find-or-add
 * forms try find first and fall through to the matching add form only on a miss. Nothing is
 * cached, so each result reflects the hierarchy at the moment of the call.
 */
#include "ui/helpers/MethodExtensionForTransform.h"

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "ui/helpers/ArrayTools.h"

#include <limits>

namespace fl {

namespace {

// Names are compared without case for the Latin letters only; anything
// else (Chinese names among them) is compared as it is.
std::string lowered(std::string_view s) { return lowerAscii(s); }

Transform* transformOf(GameObject* go) { return go ? &go->transform() : nullptr; }

}  // namespace

Transform* MethodExtensionForTransform::GetRoot(Transform* thisTran) {
    return thisTran ? transformOf(thisTran->root()) : nullptr;
}

Transform* MethodExtensionForTransform::AddChild(Transform* thisTran, const std::string& childName) {
    if (!thisTran) return nullptr;
    GameObject* child = GameObject::create(childName, &thisTran->gameObject());
    if (!child) return nullptr;
    // The child already has its parent here, so these local values are relative to that parent,
    // not to the world.
    child->transform().setLocalPosition({});
    child->transform().setLocalScale(Vec3::one());
    return &child->transform();
}

Transform* MethodExtensionForTransform::AddChildRect(Transform* thisTran, const std::string& childName) {
    if (!thisTran) return nullptr;
    GameObject* child = GameObject::createUI(childName, &thisTran->gameObject());
    if (!child) return nullptr;
    // The 3D form clears the depth offset along with the two anchored coordinates.
    child->transform().setAnchoredPosition3D({});
    child->transform().setLocalScale(Vec3::one());
    return &child->transform();
}

Transform* MethodExtensionForTransform::FindOrAddChild(Transform* thisTran, const std::string& childName) {
    if (!thisTran) return nullptr;
    if (GameObject* found = thisTran->gameObject().find(childName)) return &found->transform();
    return AddChild(thisTran, childName);
}

Transform* MethodExtensionForTransform::FindOrAddChildRect(Transform* thisTran, const std::string& childName) {
    if (!thisTran) return nullptr;
    if (GameObject* found = thisTran->gameObject().find(childName)) {
        found->transform().makeRect();
        return &found->transform();
    }
    return AddChildRect(thisTran, childName);
}

std::vector<Transform*> MethodExtensionForTransform::FindChilds(Transform* thisTran, std::string_view childName) {
    std::vector<Transform*> out;
    if (!thisTran) return out;
    // Only direct children are compared, case and all, and those no longer alive are skipped even
    // though the list still holds them.
    for (GameObject* c : thisTran->gameObject().children())
        if (c->alive() && c->name() == childName) out.push_back(&c->transform());
    return out;
}

Transform* MethodExtensionForTransform::FindFuzzy(Transform* thisTran, const std::vector<std::string>& childNames) {
    if (!thisTran) return nullptr;
    const GameObject& self = thisTran->gameObject();
    // For {"Icon", "Bg"} the order tried is Icon, icon, Bg, bg. Only the wanted name is lowered,
    // never the child's, and an earlier name's lower-case hit beats a later name's exact one.
    for (const std::string& name : childNames) {
        if (GameObject* found = self.find(name)) return &found->transform();
        if (GameObject* found = self.find(lowered(name))) return &found->transform();
    }
    return nullptr;
}

Transform* MethodExtensionForTransform::GetClosestChild(Transform* thisTran, const std::vector<Transform*>& childs) {
    if (!thisTran) return nullptr;
    const Vec3 from = thisTran->position();
    Transform* closest = nullptr;
    // Starting from infinity lets the first entry at a finite distance win. If every entry is null
    // or dead, nothing replaces the initial null.
    float best = std::numeric_limits<float>::infinity();
    for (Transform* t : childs) {
        if (!t || !t->gameObject().alive()) continue;
        const float d = Vec3::distance(from, t->position());
        // The strict comparison is what keeps the earlier of two equally near entries.
        if (d < best) {
            best = d;
            closest = t;
        }
    }
    return closest;
}

std::vector<Transform*> MethodExtensionForTransform::GetAllChild(Transform* thisTran) {
    std::vector<Transform*> out;
    if (!thisTran) return out;
    for (GameObject* c : thisTran->gameObject().children())
        if (c->alive()) out.push_back(&c->transform());
    return out;
}

Transform* MethodExtensionForTransform::GetRandomTran(const std::vector<Transform*>& array) {
    return ArrayTools::GetRandomItem(array);
}

std::vector<Transform*> MethodExtensionForTransform::FindAllChildWithStartName(Transform* transform,
                                                                                std::string_view startName) {
    std::vector<Transform*> out;
    if (!transform) return out;
    // Lowered once, outside the walk, because the same prefix is tested against every name. An
    // empty prefix matches every descendant.
    const std::string prefix = lowered(startName);
    const GameObject* self = &transform->gameObject();
    self->walk([&](const GameObject& o) {
        // The walk begins with the object itself, so it is left out by address; a descendant that
        // shares its name still counts.
        if (&o != self && lowered(o.name()).starts_with(prefix))
            out.push_back(&const_cast<GameObject&>(o).transform());
        return true;
    });
    return out;
}

void MethodExtensionForTransform::DestoryAllChild(Transform* thisTran) {
    if (!thisTran) return;
    // Destroying takes a child out of the list at once, so work on a copy.
    const std::vector<GameObject*> children = thisTran->gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::instance().destroy(*it);
}

}  // namespace fl
