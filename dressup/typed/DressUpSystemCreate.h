#pragma once
// The typed dress-up builder: binds a scene's category buttons, item icons
// and display pieces to dress types by their names (DressUpPackages.h),
// makes the catalogue's lists for them, the model manager that shows the
// chosen pieces, and the category and item lists.
//
// MyDressUpManager runs the same naming scan and builds nothing.
#include "dressup/data/DressData.h"
#include "dressup/data/DressTypeCorrespondence.h"
#include "dressup/data/DressUpPackages.h"
#include "engine/core/component.h"

#include <optional>
#include <string>

namespace fl {

class DressModelManager;

class DressUpSystemCreate : public Component, public DressUpPackages {
    FL_COMPONENT(DressUpSystemCreate, Component)

    std::string path = "Assets/DressUpSystem/TempPath/Resources/DressUpData";
    bool CreateList1 = false;
    bool CreateAllButton1 = true;
    std::optional<DressTypeCorrespondence> correspondence;  // the shared one when empty
    std::optional<DressData> dressData;
    std::optional<DressClass1Data> dressClass1Data;
    std::optional<DressClass2Data> dressClass2Data;
    std::string spriteToParticlesPrefab;

    // The naming scan over this object's tree.
    bool SetFilePath();
    // New, empty category and item catalogues ("Path is empty" without a path).
    void CreateData();
    std::optional<DressData>& CreateMainData() { return dressData; }
    // One item per child of `iconPackage`, numbered 0, 1, 2 ...
    static DressDataList CreateDataList(DressType type, GameObject* iconPackage, GameObject* prefabPackage1 = nullptr,
                                        GameObject* prefabPackage2 = nullptr, GameObject* prefabPackage3 = nullptr);
    void AddUI();
    DressModelManager* CreateModelManager(const std::optional<DressData>& data);
    void AddList(const std::optional<DressData>& data, const std::optional<DressClass2Data>& class2);
    // Item 0 of every type that has one, on the model.
    void SetDefaultModel();
    static void DisableGameObject(GameObject* go);

    void start() override;
};

class MyDressUpManager : public Component, public DressUpPackages {
    FL_COMPONENT(MyDressUpManager, Component)

    std::optional<DressTypeCorrespondence> correspondence;

    bool SetFilePath();
};

}  // namespace fl
