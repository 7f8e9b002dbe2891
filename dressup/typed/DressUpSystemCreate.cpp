/*
 * Turns a scanned set of resource packages into a working dress-up. SetFilePath runs the scan,
 * then AddUI puts the model manager on this object and makes the lists and category buttons from
 * the package lists and the catalogues held here. SetDefaultModel comes last, since it needs both
 * that manager and dressData.
 */
#include "dressup/typed/DressUpSystemCreate.h"

#include "dressup/lists/DressClassManagers.h"
#include "dressup/lists/DressListTemplates.h"
#include "dressup/lists/GridAdapterItems.h"
#include "dressup/typed/DressModelManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(DressUpSystemCreate) {
    t.op("SetFilePath", [](DressUpSystemCreate& c, const Value&) { c.SetFilePath(); });
    t.op("CreateData", &DressUpSystemCreate::CreateData);
    t.op("AddUI", &DressUpSystemCreate::AddUI);
    t.op("SetDefaultModel", &DressUpSystemCreate::SetDefaultModel);
}
FL_REGISTER_COMPONENT(MyDressUpManager) {
    t.op("SetFilePath", [](MyDressUpManager& c, const Value&) { c.SetFilePath(); });
}

namespace {

bool scan(GameObject& root, DressUpPackages& packages, std::optional<DressTypeCorrespondence>& own) {
    // Points at the component's own table rather than a copy; null tells Scan that the component
    // has none.
    DressTypeCorrespondence* c = own ? &*own : nullptr;
    return packages.Scan(root, c);
}

}  // namespace

void DressUpSystemCreate::start() { log::info("DressUpSystemCreate on {}", gameObject().name()); }

bool DressUpSystemCreate::SetFilePath() { return scan(gameObject(), *this, correspondence); }
bool MyDressUpManager::SetFilePath() { return scan(gameObject(), *this, correspondence); }

// Replaces both catalogues, so whatever they held is lost; dressData is not touched. The path is
// only tested for being empty, and nothing is read from it.
void DressUpSystemCreate::CreateData() {
    if (path.empty()) {
        log::warn("Path is empty");
        return;
    }
    log::info("Start CreateDressClass1Data");
    dressClass1Data = DressClass1Data{};
    log::info("Start CreateDressClass2Data");
    dressClass2Data = DressClass2Data{};
    log::info("Finish");
}

// Ids follow the child order: three icons give items 0, 1 and 2, so reordering the icons changes
// which id each gets. Without an icon package the list has its type but no items.
DressDataList DressUpSystemCreate::CreateDataList(DressType type, GameObject* iconPackage, GameObject*, GameObject*,
                                                  GameObject*) {
    DressDataList list;
    list.type = type;
    if (!iconPackage) return list;
    for (int i = 0; i < iconPackage->childCount(); ++i) {
        DressDataItem item;
        item.id = i;
        list.dressItems.push_back(item);
    }
    return list;
}

void DressUpSystemCreate::AddUI() {
    CreateModelManager(dressData);
    AddList(dressData, dressClass2Data);
}

DressModelManager* DressUpSystemCreate::CreateModelManager(const std::optional<DressData>& data) {
    auto* model = gameObject().getOrAddComponent<DressModelManager>();
    // Cleared first, so that a second call replaces the bindings instead of adding them twice.
    model->entityPaths.clear();
    for (const DressUpResourcePackage& p : PackageList)
        model->entityPaths.push_back({p.dressType, p.prefab1Package, p.prefab2Package, p.prefab3Package});
    model->dressData = data;
    return model;
}

// The category list and the category buttons each depend on their own flag, while the item list is
// made in every case. The category catalogue comes from the member, the other two from the
// arguments.
void DressUpSystemCreate::AddList(const std::optional<DressData>& data, const std::optional<DressClass2Data>& class2) {
    if (CreateList1) {
        if (GameObject* l = InstantiateDressList(kClass1ListPath, &gameObject()))
            if (auto* m = l->getComponent<DressClass1Manager>()) m->dressClass1Data = dressClass1Data;
    }
    if (CreateAllButton1) {
        for (const DressUpTypePackage& p : typePackageList) {
            GameObject* button = p.spriteTran.get();
            if (!button) continue;
            DressClass1 entry;
            entry.type = p.dressType;
            // A button that already has a Class1Btn keeps the component, but its data is replaced
            // by an entry with only the type set.
            button->getOrAddComponent<Class1Btn>()->data = entry;
        }
    }
    if (GameObject* l = InstantiateDressList(kClass2ListPath, &gameObject())) {
        if (auto* m = l->getComponent<DressClass2Manager>()) {
            m->dressClass2Data = class2;
            m->dressData = data;
        }
    }
}

void DressUpSystemCreate::SetDefaultModel() {
    auto* model = gameObject().getComponent<DressModelManager>();
    if (!model || !dressData) return;
    // Calls the model directly instead of sending events, so no change sound plays and the model's
    // current type stays as it was.
    for (const DressDataList& list : dressData->dataList)
        if (!list.dressItems.empty()) model->ChangeDressUpItem(list.type, 0, false);
}

void DressUpSystemCreate::DisableGameObject(GameObject* go) {
    if (go) go->setActive(false);
}

}  // namespace fl
