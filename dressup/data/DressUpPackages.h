#pragma once
// How a scene's objects are bound to dress types by their names.
//
// Below the scanning object, "Class1_…" objects are category buttons,
// "Class2_…" objects hold an item's icons as children, and "Entity1_…" to
// "Entity3_…" objects hold the first to third display pieces of each item.
// The type of an object is that of the first custom name of the
// correspondence (in its order) that occurs anywhere in the object's name:
// "Class2_头发" holds the Hair icons.
#include "dressup/data/DressType.h"
#include "engine/core/object.h"

#include <string_view>
#include <vector>

namespace fl {

class GameObject;
struct DressTypeCorrespondence;

struct DressUpTypePackage {
    DressType dressType = DressType::Error;
    Handle<GameObject> spriteTran;  // the category's button
};

struct DressUpResourcePackage {
    DressType dressType = DressType::Error;
    Handle<GameObject> iconPackage;  // its children are the item icons
    Handle<GameObject> prefab1Package;
    Handle<GameObject> prefab2Package;
    Handle<GameObject> prefab3Package;
};

struct DressUpPackages {
    std::vector<DressUpTypePackage> typePackageList;
    std::vector<DressUpResourcePackage> PackageList;

    // The naming scan from `root` (itself included). With no correspondence
    // the shared one is used; when there is none either, the two-line error
    // is logged and the lists stay as they were. True when it ran.
    bool Scan(GameObject& root, DressTypeCorrespondence*& correspondence);

    // The first resource package of that type, or null.
    DressUpResourcePackage* GetDressUpResourcePackage(DressType type);

    // `parent` and its descendants, parent before children, whose names start
    // with `startName`, appended to `resultList`.
    static void FindAllChildTransform(GameObject& parent, std::string_view startName,
                                      std::vector<GameObject*>& resultList);
};

}  // namespace fl
