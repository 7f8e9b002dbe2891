#include "interaction/buttons/ScrollViewWithDragCreateBtn.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "interaction/buttons/DragBtn.h"
#include "interaction/buttons/DragBtnCreater.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/touch/ItemSelectEffectBG.h"
#include "ui/buttons/ButtonWithEvent.h"

namespace fl {

FL_REGISTER_COMPONENT(ScrollViewWithDragCreateBtn) { t.op("Prepare", &ScrollViewWithDragCreateBtn::Prepare); }

void ScrollViewWithDragCreateBtn::Prepare() {
    std::vector<GameObject*> list;
    for (const Handle<GameObject>& h : items)
        if (GameObject* o = h.get()) list.push_back(o);
    if (list.empty())
        if (GameObject* c = content.get()) list = c->children();
    for (GameObject* item : list) PrepareItem(item, triggerGameObject.get(), clickMsg);
}

// Preparing an item again (or a list again) leaves it as one preparing
// would: the parts are found rather than added twice, and a tap still sends
// one message. The template is the item's first child: a creator added to a
// running item takes its first child as the template at once and hides it.
void ScrollViewWithDragCreateBtn::PrepareItem(GameObject* item, GameObject* target, const MyMessage& click) {
    if (!item) return;
    GameObject* tpl = item->find(kTemplateName);
    if (!tpl) tpl = GameObject::createUI(kTemplateName, item);
    tpl->transform().setAsFirstSibling();
    // The template: the item's picture at the item's size.
    auto* image = tpl->getOrAddComponent<ui::Image>();
    if (const auto* own = item->getComponent<ui::Image>()) {
        image->setSprite(own->sprite);
        image->color = own->color;
    }
    tpl->transform().setSizeDelta({item->transform().width(), item->transform().height()});
    auto* btn = tpl->getOrAddComponent<DragBtn>();
    btn->myTriggerCheck.targetTriggers.clear();
    if (target) btn->myTriggerCheck.targetTriggers.emplace_back(target);
    tpl->getOrAddComponent<GameObjectInfo>()->valueName = item->name();
    auto* creator = item->getOrAddComponent<DragBtnCreater>();
    creator->copyTemplate = tpl;
    tpl->setActive(false);
    // The item itself: a tap tells the level which one, and shows the glow.
    item->getOrAddComponent<GameObjectInfo>()->valueName = item->name();
    MyMessage message = MyMessage::From(click);
    message.value = Handle<GameObject>(item);
    item->getOrAddComponent<ButtonWithEvent>()->clickMsg = message;
    item->getOrAddComponent<ItemSelectEffectBtn>();
}

void ScrollViewWithDragCreateBtn::remapAfterClone(const CloneMap& map) {
    triggerGameObject = map.remap(triggerGameObject);
    clickMsg.TargetGO = map.remap(clickMsg.TargetGO);
    content = map.remap(content);
    for (auto& h : items) h = map.remap(h);
}

}  // namespace fl
