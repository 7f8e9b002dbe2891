#pragma once
// The dressed model of the typed catalogue: for each type, up to three
// parents whose children are the display pieces of its items (a hat's brim
// and crown, say). Every piece carries a DataInt whose TypeId is the id of
// its item. On "ChangeType" the manager remembers the type; on "ChangeItem"
// it shows that item's pieces of the remembered type and hides the others
// (a painted piece turns into one to wipe away instead), with the change
// sound.
#include "dressup/data/DressData.h"
#include "dressup/typed/DressUpEvent.h"
#include "engine/core/object.h"

#include <optional>
#include <vector>

namespace fl {

class GameObject;

struct EntityPath {
    DressType dressType = DressType::Error;
    Handle<GameObject> transform1;
    Handle<GameObject> transform2;
    Handle<GameObject> transform3;
};

class DressModelManager : public DressUpManagerBase {
    FL_COMPONENT(DressModelManager, DressUpManagerBase)

    static constexpr const char* slotName = "DressUpSlot";

    std::optional<DressData> dressData;
    DressType dressType = DressType::Error;  // the current type
    std::vector<EntityPath> entityPaths;
    bool ShowParticle = true;
    Handle<GameObject> dressUpEffectPos;  // its own object when unset at start
    std::string particlePrefab;

    void ChangeDressUpItem(DressType type, int itemId, bool showParticle);
    static void EntitySetDisplay(GameObject* tran, int itemId);
    // Kept for scenes that call them; the model keeps no store of its own.
    void Save(const std::string&) {}
    void Load(const std::string&) {}
    void SaveTest() {}
    void LoadTest() {}

    void OnDressUpEvent(const DressUpEvent& event) override;
    void start() override;
};

}  // namespace fl
