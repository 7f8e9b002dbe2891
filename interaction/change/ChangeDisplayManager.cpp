/*
 * Shows one child of a container by name and hides its siblings, and repeats that along a chain of
 * linked managers. A touch or a direct call enters through ChangeDisplay, which reads the name
 * from the touching object; ShowLook takes the name as given. Both walk the Association links and
 * leave the work on each manager to changeOne.
 */
#include "interaction/change/ChangeDisplayManager.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "runtime/ObjectLook.h"
#include "sound/MyPlaySound.h"

#include <unordered_set>

namespace fl {

FL_REGISTER_COMPONENT(ChangeDisplayManager) {
    t.op("ChangeDisplay", static_cast<void (ChangeDisplayManager::*)(GameObject*)>(&ChangeDisplayManager::ChangeDisplay));
    t.op("ShowLook", &ChangeDisplayManager::ShowLook);
}

void ChangeDisplayManager::start() {
    if (!content) content = &gameObject();
    if (auto* activation = gameObject().getComponent<TriggerActivation>()) {
        // The listener keeps a handle and looks it up on each touch, so a touch after this manager
        // is gone does nothing.
        activation->OnTrigger.addListener([self = Handle<ChangeDisplayManager>(this)](Vec3, GameObject* go) {
            if (ChangeDisplayManager* manager = self.get()) manager->ChangeDisplay(go, true);
        });
    }
}

void ChangeDisplayManager::ChangeDisplay(GameObject* go) { ChangeDisplay(go, true); }

void ChangeDisplayManager::ChangeDisplay(GameObject* go, bool ShowParticle) {
    // An object without a GameObjectInfo, or no object at all, gives no name: the looks stay as
    // they are, but the event and the sparkles still follow.
    const GameObjectInfo* info = go ? go->getComponent<GameObjectInfo>() : nullptr;
    std::unordered_set<const ChangeDisplayManager*> seen;
    bool particle = ShowParticle;
    // For links A to B to A, A and B change once each, then the insert of A fails and ends the
    // walk.
    for (ChangeDisplayManager* m = this; m && seen.insert(m).second; m = m->Association.get()) {
        m->changeOne(info ? &info->valueName : nullptr, particle, true);
        particle = false;
    }
}

void ChangeDisplayManager::ShowLook(const std::string& valueName) {
    std::unordered_set<const ChangeDisplayManager*> seen;
    for (ChangeDisplayManager* m = this; m && seen.insert(m).second; m = m->Association.get())
        m->changeOne(&valueName, false, false);
}

void ChangeDisplayManager::changeOne(const std::string* valueName, bool showParticle, bool report) {
    if (report) changeDisplayEvent.invoke();
    GameObject* looks = content ? content.get() : &gameObject();
    // A null name leaves the looks alone, while a name that matches no child hides all of them.
    if (valueName && looks) {
        for (GameObject* child : looks->children()) look::setAlpha(child, child->name() == *valueName ? 1.0f : 0.0f);
    }
    if (showParticle) {
        if (looks)
            if (ParticleManager* particles = ParticleManager::Instance()) particles->SmallSuccess(looks);
        MyPlaySound::PlayDef(SoundName::ChangeItem);
    }
}

void ChangeDisplayManager::remapAfterClone(const CloneMap& map) {
    content = map.remap(content);
    Association = map.remap(Association);
}

}  // namespace fl
