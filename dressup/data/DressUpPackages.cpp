/*
 * Sorts the objects of a scene into per-type packages by their names. A scan walks the tree once
 * per name prefix and turns each hit into a dress type through the correspondence; hits without a
 * type are dropped. The icon holders create the resource packages, and the display pieces are then
 * attached to the package already made for their type.
 */
#include "dressup/data/DressUpPackages.h"

#include "dressup/data/DressTypeCorrespondence.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace fl {

void DressUpPackages::FindAllChildTransform(GameObject& parent, std::string_view startName,
                                            std::vector<GameObject*>& resultList) {
    parent.walk([&](const GameObject& o) {
        if (o.name().starts_with(startName)) resultList.push_back(const_cast<GameObject*>(&o));
        return true;
    });
}

// The pointer leads into PackageList, so it holds only until that list grows or is cleared.
DressUpResourcePackage* DressUpPackages::GetDressUpResourcePackage(DressType type) {
    for (auto& p : PackageList)
        if (p.dressType == type) return &p;
    return nullptr;
}

bool DressUpPackages::Scan(GameObject& root, DressTypeCorrespondence*& correspondence) {
    if (!correspondence) correspondence = SharedDressTypeCorrespondence();
    if (!correspondence) {
        log::error("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting");
        return false;
    }
    typePackageList.clear();
    PackageList.clear();
    const DressTypeRelationship& names = correspondence->GetAllRelationship();
    auto typeOf = [&](const std::string& objectName) -> std::optional<DressType> {
        for (const auto& [custom, type] : names)
            if (objectName.find(custom) != std::string::npos) return type;
        return std::nullopt;
    };

    // The order matters: Class2_ must come before the Entity prefixes, which look up the packages
    // it creates.
    const char* prefixes[] = {"Class1_", "Class2_", "Entity1_", "Entity2_", "Entity3_"};
    for (int kind = 0; kind < 5; ++kind) {
        std::vector<GameObject*> found;
        FindAllChildTransform(root, prefixes[kind], found);
        for (GameObject* o : found) {
            auto type = typeOf(o->name());
            if (!type) continue;
            if (kind == 0) {
                typePackageList.push_back({*type, Handle<GameObject>(o)});
                continue;
            }
            if (kind == 1) {
                DressUpResourcePackage p;
                p.dressType = *type;
                p.iconPackage = Handle<GameObject>(o);
                PackageList.push_back(p);
                continue;
            }
            DressUpResourcePackage* p = GetDressUpResourcePackage(*type);
            if (!p) {
                // Warned for Entity1_ only; Entity2_ and Entity3_ pieces of a type without a
                // package are skipped silently.
                if (kind == 2) log::warn("dressUpResourcePackage is null:{}", DressTypeName(*type));
                continue;
            }
            // Entity1_ is kind 2 and goes to slot 0, Entity3_ is kind 4 and goes to slot 2; a
            // later object of the same prefix and type replaces the earlier one.
            Handle<GameObject>* slots[] = {&p->prefab1Package, &p->prefab2Package, &p->prefab3Package};
            *slots[kind - 2] = Handle<GameObject>(o);
        }
    }
    return true;
}

}  // namespace fl
