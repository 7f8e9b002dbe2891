#pragma once
// Child look-ups and child making on transforms. A missing transform is
// accepted: look-ups then find nothing (null or an empty list) and nothing
// is made or destroyed.
#include "engine/core/game_object.h"

#include <string>
#include <string_view>
#include <vector>

namespace fl {

class MethodExtensionForTransform {
public:
    MethodExtensionForTransform() = delete;

    // The topmost ancestor (the transform itself when it has no parent).
    static Transform* GetRoot(Transform* thisTran);

    // A new empty object of that name, the last child, at local position 0
    // with scale 1.
    static Transform* AddChild(Transform* thisTran, const std::string& childName);
    // The same as a UI rectangle (anchored position 0).
    static Transform* AddChildRect(Transform* thisTran, const std::string& childName);
    // The child found by name or relative path "a/b", else a new one as above.
    static Transform* FindOrAddChild(Transform* thisTran, const std::string& childName);
    // The same, the child found being given a UI rectangle when it has none.
    static Transform* FindOrAddChildRect(Transform* thisTran, const std::string& childName);

    // The direct children with exactly that name, in order.
    static std::vector<Transform*> FindChilds(Transform* thisTran, std::string_view childName);
    // For each name in turn: the child of that name (or path), else of its
    // lower-case form. The first hit wins; null when none matches.
    static Transform* FindFuzzy(Transform* thisTran, const std::vector<std::string>& childNames);
    // The entry nearest to `thisTran` in the world; the earlier one on a tie;
    // null for an empty list.
    static Transform* GetClosestChild(Transform* thisTran, const std::vector<Transform*>& childs);
    // The direct children, in order.
    static std::vector<Transform*> GetAllChild(Transform* thisTran);
    // A random entry (GameRandom), null for an empty list.
    static Transform* GetRandomTran(const std::vector<Transform*>& array);
    // Every object below (at any depth) whose name starts with `startName`,
    // upper and lower case alike; depth first, each before its children.
    static std::vector<Transform*> FindAllChildWithStartName(Transform* transform, std::string_view startName);
    // Destroys every child at once, the last child first.
    static void DestoryAllChild(Transform* thisTran);
};

}  // namespace fl
