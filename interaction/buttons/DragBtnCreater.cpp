/*
 * Turns a list item into a source of draggable copies. awake() hides the template, works out which
 * movement pulls, and hands PullOut() to the item's direction judge. PullOut() then clones the
 * template onto a canvas and activates the clone's DragBtn, which takes over from there.
 * EditorInit() is separate set-up that gives the item a template with a picture.
 */
#include "interaction/buttons/DragBtnCreater.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragBtn.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/touch/ItemSelectEffectBG.h"

namespace fl {

FL_REGISTER_COMPONENT(DragBtnCreater) {
    t.op("PullOut", [](DragBtnCreater& c, const Value&) { c.PullOut(); });
    t.op("EditorInit", &DragBtnCreater::EditorInit);
}

void DragBtnCreater::awake() {
    if (!copyTemplate && gameObject().childCount() > 0) copyTemplate = gameObject().child(0);
    if (GameObject* tpl = copyTemplate.get()) tpl->setActive(false);
    // A surrounding list overrides both flags with the directions it does not scroll. A list with
    // vertical on and horizontal off gives isVerticalListener false and isHorizontalListener true;
    // one that scrolls both ways leaves no pulling direction.
    if (const auto* list = gameObject().getComponentInParent<ui::ScrollRect>(true)) {
        isVerticalListener = !list->vertical;
        isHorizontalListener = !list->horizontal;
    }
    auto* judge = gameObject().getOrAddComponent<DragDirectionCheckBtn>();
    auto pull = [self = Handle<DragBtnCreater>(this)] {
        if (DragBtnCreater* creator = self.get()) creator->PullOut();
    };
    if (isVerticalListener) judge->AddVerticalListener(pull);
    if (isHorizontalListener) judge->AddHorizontalListener(pull);
}

DragBtn* DragBtnCreater::PullOut() {
    GameObject* tpl = copyTemplate.get();
    if (!tpl) return nullptr;
    GameObject* canvasObject = nullptr;
    // The search starts at the parent; with no canvas above, the copy becomes a sibling of the
    // item.
    if (GameObject* parent = gameObject().parent())
        if (auto* canvas = parent->getComponentInParent<ui::Canvas>()) canvasObject = &canvas->gameObject();
    GameObject* copy = Engine::instance().instantiate(tpl, canvasObject ? canvasObject : gameObject().parent());
    if (!copy) return nullptr;
    copy->setName(tpl->name());
    // The template is kept inactive, so the copy has to be switched on here.
    copy->setActive(true);
    pointer::placeAt(copy);
    auto* btn = copy->getOrAddComponent<DragBtn>();
    // DragBtn::update() does nothing until this is set, so the copy would otherwise stay where it
    // was placed.
    btn->isActive = true;
    if (ItemSelectEffectBG* glow = ItemSelectEffectBG::Instance())
        if (GameObject* parent = gameObject().parent()) glow->Show(parent);
    return btn;
}

void DragBtnCreater::EditorInit() {
    if (!copyTemplate) {
        GameObject* found = gameObject().find("Template");
        copyTemplate = found ? found : GameObject::createUI("Template", &gameObject());
    }
    GameObject* tpl = copyTemplate.get();
    const auto* own = gameObject().getComponent<ui::Image>();
    auto* image = tpl->getComponent<ui::Image>();
    // A template that already has a sprite keeps both its picture and its size, so running this
    // again does not overwrite it.
    if (own && (!image || image->sprite.empty())) {
        if (!image) image = tpl->addComponent<ui::Image>();
        image->setSprite(own->sprite);
        tpl->transform().setSizeDelta({transform().width(), transform().height()});
    }
}

void DragBtnCreater::remapAfterClone(const CloneMap& map) { copyTemplate = map.remap(copyTemplate); }

}  // namespace fl
