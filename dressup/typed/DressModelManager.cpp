/*
 * Switches the display pieces of a dressed model in answer to dress-up events. A type event only
 * stores the type; a later item event uses it to find the parents, whose children EntitySetDisplay
 * then shows or hides by TypeId. The type must therefore arrive before the item.
 */
#include "dressup/typed/DressModelManager.h"

#include "dressup/controller/ImageChangeReveal.h"
#include "engine/core/game_object.h"
#include "interaction/info/DataInt.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(DressModelManager) {
    t.op("SaveTest", &DressModelManager::SaveTest);
    t.op("LoadTest", &DressModelManager::LoadTest);
}

void DressModelManager::start() {
    if (!dressUpEffectPos) dressUpEffectPos = Handle<GameObject>(&gameObject());
}

void DressModelManager::OnDressUpEvent(const DressUpEvent& event) {
    if (event.EventName == "ChangeType") {
        dressType = event.dressType;
    } else if (event.EventName == "ChangeItem") {
        ChangeDressUpItem(dressType, event.itemId, false);
        MyPlaySound::PlayDef(SoundName::ChangeItem);
    }
}

void DressModelManager::ChangeDressUpItem(DressType type, int itemId, bool) {
    for (const EntityPath& path : entityPaths) {
        // Only the first entry for a type is used; a second one with the same type is never
        // reached.
        if (path.dressType != type) continue;
        for (GameObject* parent : {path.transform1.get(), path.transform2.get(), path.transform3.get()})
            if (parent) EntitySetDisplay(parent, itemId);
        return;
    }
}

void DressModelManager::EntitySetDisplay(GameObject* tran, int itemId) {
    if (!tran) return;
    for (GameObject* child : tran->children()) {
        const DataInt* data = child->getComponent<DataInt>();
        // Children without a DataInt are left as they are.
        if (!data) continue;
        PictureReveal* picture = ImageChangeReveal::Of(*child);
        if (data->TypeId == itemId) {
            if (picture) {
                picture->setRevealMode(true);
                picture->restartPainting();
            }
            child->setActive(true);
            continue;
        }
        if (!child->activeSelf()) continue;
        if (!picture) {
            child->setActive(false);
        } else if (picture->revealMode()) {
            // A replaced piece goes in two stages: one with some painting done changes to wiping
            // and starts afresh, while an untouched one stays as it is. A piece already in wiping
            // mode is switched off here once its completion is above 0.
            if (picture->completion() > 0) {
                picture->setRevealMode(false);
                picture->restartPainting();
            }
        } else if (picture->completion() > 0) {
            child->setActive(false);
        }
    }
}

}  // namespace fl
