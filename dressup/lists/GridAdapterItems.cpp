/*
 * Turns catalogue entries into cell pictures, and taps into dress-up events or callbacks. For the
 * cells, SetData stores what a tap needs and rebuilds the picture. The tap listener is added in
 * start and reads that data only when the tap comes, so a cell can be given another entry without
 * subscribing again. The listeners hold handles and do nothing once their component is gone.
 */
#include "dressup/lists/GridAdapterItems.h"

#include "dressup/typed/DressUpEvent.h"
#include "effects/ParticleManager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/UiBuild.h"

#include <algorithm>

namespace fl {
namespace {

// A tap on the object calls `fn` on the component while it lives.
template <typename C>
void onTap(C* self, void (C::*fn)()) {
    self->gameObject().template getOrAddComponent<ui::Button>()->onClick.addListener([h = Handle<C>(self), fn] {
        if (C* c = h.get()) (c->*fn)();
    });
}

// An empty path means no effect, and without a particle manager the tap goes on without one.
void effectAt(const std::string& path, GameObject& cell, GameObject* parent) {
    if (path.empty()) return;
    if (ParticleManager* p = ParticleManager::Instance())
        p->ShowParticleWithTemplate(cell.transform().position(), path, parent);
}

}  // namespace

FL_REGISTER_COMPONENT(Class1GridAdapterItem) { t.op("BtnClick", &Class1GridAdapterItem::BtnClick); }
FL_REGISTER_COMPONENT(Class2GridAdapterItem) {
    t.op("BtnClick", &Class2GridAdapterItem::BtnClick);
    t.op("UpdateBtnSize", &Class2GridAdapterItem::UpdateBtnSize);
}
FL_REGISTER_COMPONENT(Class1Btn) { t.op("BtnClick", &Class1Btn::BtnClick); }
FL_REGISTER_COMPONENT(Class2Btn) { t.op("BtnClick", &Class2Btn::BtnClick); }

GameObject* RebuildIcon(GameObject& cell, const std::string& spritePath) {
    GameObject* slot = cell.find("slot");
    if (!slot) {
        slot = GameObject::createUI("slot", &cell);
        slot->transform().setAnchoredPosition({0, 0});
        slot->transform().setLocalScale({1, 1, 1});
    }
    // Copied first, since destroying a child changes the list being walked.
    std::vector<GameObject*> old(slot->children().begin(), slot->children().end());
    for (GameObject* o : old) Engine::instance().destroyImmediate(o);
    // The old picture is already gone here, so an empty path clears the cell.
    if (spritePath.empty()) return nullptr;
    GameObject* icon = build::picture("icon", slot, spritePath);
    icon->transform().setLocalScale({1, 1, 1});
    // A picture larger than its cell is shrunk to fit inside it.
    const Vec2 room = cell.transform().sizeDelta() * 0.8f;
    const Vec2 size = icon->transform().sizeDelta();
    if (size.x > room.x || size.y > room.y) {
        // The smaller ratio keeps the proportions: a 220 by 220 cell gives 176 of room each way,
        // so a 352 by 200 picture gets k = min(0.5, 0.88) and becomes 176 by 100. Smaller pictures
        // are not enlarged.
        const float k = std::min(room.x / size.x, room.y / size.y);
        icon->transform().setSizeDelta(size * k);
    }
    // Otherwise the picture could take the taps meant for the cell's button.
    if (auto* g = icon->getComponent<ui::Image>()) g->raycastTarget = false;
    return icon;
}

// A copied cell refers to its own picture and glow.
void Class1GridAdapterItem::remapAfterClone(const CloneMap& map) {
    iconImg = map.remap(iconImg);
    iconEntity = map.remap(iconEntity);
}

void Class2GridAdapterItem::remapAfterClone(const CloneMap& map) {
    iconEntity = map.remap(iconEntity);
    selectedLightGO = map.remap(selectedLightGO);
}

void Class1GridAdapterItem::start() { onTap(this, &Class1GridAdapterItem::BtnClick); }

void Class1GridAdapterItem::SetData(const DressClass1& entry) {
    data = entry;
    iconEntity = Handle<GameObject>(RebuildIcon(gameObject(), entry.iconPrefab));
}

void Class1GridAdapterItem::BtnClick() {
    effectAt(effectPrefab, gameObject(), gameObject().parent());
    DressUpEvent::ChangeType(data.type);
}

void Class2GridAdapterItem::start() {
    gameObject().getOrAddComponent<ui::Button>()->onClick.addListener(
        [h = Handle<Class2GridAdapterItem>(this)] {
            Class2GridAdapterItem* c = h.get();
            if (!c) return;
            // With a callback set, BtnClick is skipped, so the cell itself sends no ChangeItem and
            // plays no effect or sound.
            if (c->m_call) {
                // The copy keeps the function alive while it runs, because SetData may replace
                // m_call in the meantime.
                auto call = c->m_call;  // may rebind this very cell
                call();
            } else {
                c->BtnClick();
            }
        });
}

// This form leaves the glow and the callback of an earlier entry in place.
void Class2GridAdapterItem::SetData(const DressDataItem& newItem) {
    itemId = newItem.id;
    iconEntity = Handle<GameObject>(RebuildIcon(gameObject(), newItem.iconPrefab));
    UpdateBtnSize();
}

void Class2GridAdapterItem::SetData(const DressDataItem& newItem, bool isSelected, std::function<void()> call) {
    SetData(newItem);
    if (GameObject* glow = selectedLightGO.get()) glow->setActive(isSelected);
    m_call = std::move(call);
}

void Class2GridAdapterItem::UpdateBtnSize() {
    const GameObject* icon = iconEntity.get();
    // A missing icon counts as 0, so the minimum decides, as it also does for a 176 high icon with
    // a minHeight of 220.
    const float iconH = icon ? icon->transform().height() : 0;
    const float iconW = icon ? icon->transform().width() : 0;
    auto* layout = gameObject().getOrAddComponent<ui::LayoutElement>();
    layout->preferredHeight = std::max(minHeight, iconH) + marginX;
    layout->preferredWidth = std::max(minWidth, iconW) + marginY;
}

void Class2GridAdapterItem::BtnClick() {
    DressUpEvent::ChangeItem(itemId);
    GameObject* under = &gameObject();
    // Climbs at most four levels and stops early at the root, so a cell with only two ancestors
    // uses the upper one as the effect's parent.
    for (int i = 0; i < 4 && under->parent(); ++i) under = under->parent();
    effectAt(effectPrefab, gameObject(), under);
    MyPlaySound::PlayDef(SoundName::Btn);
}

void Class1Btn::start() { onTap(this, &Class1Btn::BtnClick); }

void Class1Btn::BtnClick() {
    DressUpEvent::ChangeType(data.type);
    MyPlaySound::PlayDef(SoundName::Btn);
    if (ParticleManager* p = ParticleManager::Instance()) p->Show(transform().position(), "Star");
}

void Class2Btn::start() { onTap(this, &Class2Btn::BtnClick); }

// The current size takes part in the maximum, so the button can grow but not shrink: 100 wide with
// a 120 wide icon it becomes 120, and a later 80 wide icon leaves it at 120.
void Class2Btn::SetData(const DressDataItem& item) {
    itemId = item.id;
    Transform& t = transform();
    const ui::Image* icon = iconImg.get();
    const float iconW = icon ? icon->gameObject().transform().width() : 0;
    const float iconH = icon ? icon->gameObject().transform().height() : 0;
    t.setSizeDelta({std::max({minWidth, iconW, t.sizeDelta().x}), std::max({minHeight, iconH, t.sizeDelta().y})});
}

void Class2Btn::BtnClick() { DressUpEvent::ChangeItem(itemId); }

}  // namespace fl
