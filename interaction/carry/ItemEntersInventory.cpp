/*
 * Takes an item into the bag through a chain of tweens: Enter flies it to the opening, atEntrance
 * drops it inside, swallowed hides the bag and waits, finishItem destroys it. Undisturbed, this
 * takes 0.1 + 0.1 + 0.3 = 0.5 s. lastGoods names the item in progress, and each delayed link goes
 * on only if its item is still that one.
 */
#include "interaction/carry/ItemEntersInventory.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "runtime/MySuperInvoke.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemEntersInventory) {
    t.op("Enter", &ItemEntersInventory::Enter);
}

void ItemEntersInventory::finishItem(GameObject* item) {
    if (!item) return;
    if (lastGoods.get() == item) lastGoods.reset();
    tween::kill(item);
    Engine::instance().destroy(item);
    finishEvent.invoke();
}

void ItemEntersInventory::Enter(GameObject* item) {
    if (!item) return;
    if (GameObject* earlier = lastGoods.get(); earlier && earlier != item) finishItem(earlier);
    lastGoods = item;
    tweener1.kill();
    tweener2.kill();
    tween::kill(item);
    item->transform().setParent(&gameObject());
    tween::localRotateTo(item, {}, 0.2f);
    // Two loops of 180 degrees, the second going on where the first ended, make a full turn in 0.2
    // s, the same time as the turn to zero above.
    tweener1 = tween::localRotateTo(item, {0, 0, 180}, 0.1f, tween::RotateMode::Direct)
                   .setLoops(2, tween::LoopType::Incremental);
    const Vec3 entrance = Entranc.get() ? Entranc.get()->transform().position() : gameObject().transform().position();
    const Handle<GameObject> h(item);
    const Handle<ItemEntersInventory> self(this);
    tweener2 = tween::moveTo(item, entrance, 0.1f).onComplete([self, h] {
        if (ItemEntersInventory* bag = self.get()) bag->atEntrance(h);
    });
}

void ItemEntersInventory::atEntrance(Handle<GameObject> h) {
    GameObject* item = h.get();
    if (!item || lastGoods.get() != item) return;
    if (!soundName.empty()) MyPlaySound::Play(soundName);
    if (GameObject* fx = effectTemplate.get()) {
        GameObject* at = effectDisplayPos.get() ? effectDisplayPos.get() : &gameObject();
        if (GameObject* copy = Engine::instance().instantiate(fx, at)) {
            copy->setActive(true);
            copy->transform().setLocalPosition({});
        }
    }
    // Under the new parent, local (0, 0, 0) is the inside point itself, which is where the next
    // tween leads.
    item->transform().setParent(Inner.get() ? Inner.get() : &gameObject());
    const Handle<ItemEntersInventory> self(this);
    tweener2 = tween::localMoveTo(item, {}, 0.1f).onComplete([self, h] {
        if (ItemEntersInventory* bag = self.get()) bag->swallowed(h);
    });
}

void ItemEntersInventory::swallowed(Handle<GameObject> h) {
    if (!h.get() || lastGoods != h) return;
    gameObject().getOrAddComponent<ViewItemDisplay>()->Hide();
    const Handle<ItemEntersInventory> self(this);
    MySuperInvoke::Run(0.3f, [self, h] {
        // Another item may have entered during the 0.3 s. If B follows A after 0.1 s, Enter
        // finishes A at once and lastGoods becomes B, so this call does nothing and A is not
        // counted twice.
        ItemEntersInventory* bag = self.get();
        if (bag && h.get() && bag->lastGoods == h) bag->finishItem(h.get());
    });
}

void ItemEntersInventory::remapAfterClone(const CloneMap& map) {
    Entranc = map.remap(Entranc);
    Inner = map.remap(Inner);
    effectTemplate = map.remap(effectTemplate);
    effectDisplayPos = map.remap(effectDisplayPos);
    lastGoods = map.remap(lastGoods);
}

}  // namespace fl
