/*
 * Folds and unfolds a set of menu entries by tweening each one to one of its two stored layouts,
 * while an invisible full-screen mask folds the menu when clicked. Unfolding through DisplayType1
 * makes or re-arms the mask, and the closing operations let touches through it again. `isOpen`
 * holds the state last asked for, even while tweens are still running, and is what the
 * one-argument ChangeDisplay flips. Callbacks hold weak handles and look their object up again
 * when they run, since it may be gone by then.
 */
#include "ui/buttons/ButtonPackage.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "runtime/SceneChange.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ButtonPackage) {
    t.op("DisplayType1", &ButtonPackage::DisplayType1);
    t.op("DisplayType2", &ButtonPackage::DisplayType2);
    t.op("CloseMask", &ButtonPackage::CloseMask);
    t.op("CloseMask_2", &ButtonPackage::CloseMask_2);
    t.op("ChangeDisplay", static_cast<void (ButtonPackage::*)(float)>(&ButtonPackage::ChangeDisplay));
    t.op("Finish", &ButtonPackage::Finish);
    t.op("Show", &ButtonPackage::Show);
    t.op("Hide", &ButtonPackage::Hide);
}

FL_REGISTER_COMPONENT(ButtonItem) {}

void ButtonPackage::awake() {
    // Entries assigned beforehand win; the children are searched only when there are none.
    if (items.empty())
        for (ButtonItem* item : gameObject().getComponentsInChildren<ButtonItem>(true)) items.emplace_back(item);
    // A time of 0 places the entries at once, so the menu starts folded without animation.
    ChangeDisplay(false, 0);
    const Handle<ButtonPackage> self(this);
    auto on = [self](void (ButtonPackage::*op)()) {
        return [self, op] {
            if (ButtonPackage* p = self.get()) (p->*op)();
        };
    };
    m_cancel.listen(cancelBtn.get(), on(&ButtonPackage::DisplayType2));
    m_setting.listen(settingBtn.get(), on(&ButtonPackage::DisplayType1));
    m_start.listen(startBtn.get(), [] { scene_change::load(kStartScene); });
    m_map.listen(mapBtn.get(), [] { scene_change::load(kMapScene); });
}

void ButtonPackage::onDestroy() {
    for (ButtonClickListener* l : {&m_cancel, &m_start, &m_setting, &m_map, &m_mask}) l->release();
    Singleton<ButtonPackage>::onDestroy();
}

void ButtonPackage::ChangeDisplay(float time) { ChangeDisplay(!isOpen, time); }

void ButtonPackage::ChangeDisplay(bool value, float time) {
    isOpen = value;
    // Zero is a real duration here; only a negative time selects the default.
    const float d = time >= 0 ? time : kDefaultTime;
    for (const auto& h : items)
        if (ButtonItem* item = h.get()) Lay(*item, value ? item->displayInfo2 : item->displayInfo1, d);
}

void ButtonPackage::Lay(ButtonItem& item, const ButtonDisplayInfo& layout, float d) {
    GameObject* entry = &item.gameObject();
    // Stops a move still under way, so that reversing the menu midway does not leave two tweens
    // pulling at one entry.
    tween::kill(entry);
    const bool across = layout.direction == ButtonDisplayInfo::Direction::horizonta;
    // With space 100, index 2 in a column gives (0, -200). A row with spaceAcross 120 gives (240,
    // 0), and falls back to `space` when spaceAcross is not positive.
    const float step = (across && spaceAcross > 0 ? spaceAcross : space) * static_cast<float>(layout.index);
    const Vec2 slot = across ? Vec2{step, 0} : Vec2{0, -step};
    const Handle<GameObject> h(entry);
    const bool shown = layout.isDisplay;
    if (d <= 0) {  // at once: in its slot, upright, shown or not
        entry->transform().setAnchoredPosition(slot);
        entry->transform().setLocalEulerAngles({0, 0, 0});
        MyUGUI::FadeImmediate(entry, shown ? 1.0f : 0.0f);
        MyUGUI::Ray(entry, shown);
        return;
    }
    // The swing fills the second half of the slide and the return to upright follows it. For d =
    // 0.4 the entry tilts from 0.2 to 0.4 s and is upright at 0.6 s; an entry that folds away is
    // hidden only then.
    tween::anchorMoveTo(entry, slot, d)
        .onStart([h, d] {
            if (GameObject* e = h.get()) tween::localRotateTo(e, {0, 0, kSwing}, d / 2).setDelay(d / 2);
        })
        .onComplete([h, d, shown] {
            GameObject* e = h.get();
            if (!e) return;
            tween::localRotateTo(e, {0, 0, 0}, d / 2).onComplete([h, shown] {
                if (GameObject* done = h.get(); done && !shown) {
                    MyUGUI::FadeImmediate(done, 0);
                    MyUGUI::Ray(done, false);
                }
            });
        });
    // An entry that is to appear must be visible before it travels, whereas one that is to vanish
    // keeps its look until the chain above ends.
    if (shown) {
        MyUGUI::FadeImmediate(entry, 1);
        MyUGUI::Ray(entry, true);
    }
}

void ButtonPackage::DisplayType1() {
    // The mask is built on the first opening and reused afterwards.
    if (GameObject* m = mask.get())
        MyUGUI::Ray(m, true);
    else
        MakeMask();
    ChangeDisplay(true, -1);
}

void ButtonPackage::DisplayType2() {
    ChangeDisplay(false, -1);
    LetTouchesPassMask();
    // Folding and freeing the mask come before this check, so they happen even without an engine.
    // The finish message and event are sent from here only if the screenshot object is found.
    if (!Engine::exists()) return;
    if (GameObject* photo = Engine::instance().find(kScreenShotPath, true)) {
        MyMessage::SendMessageOneTime(photo, "Hide");
        Finish();
    }
}

void ButtonPackage::CloseMask() { DisplayType2(); }

// Folds like DisplayType2 but leaves the screenshot object alone and does not call Finish.
void ButtonPackage::CloseMask_2() {
    ChangeDisplay(false, -1);
    LetTouchesPassMask();
}

void ButtonPackage::LetTouchesPassMask() {
    if (GameObject* m = mask.get()) MyUGUI::Ray(m, false);
}

// The mask goes under the canvas above this object if there is one, otherwise under the parent
// itself.
void ButtonPackage::MakeMask() {
    GameObject* parent = gameObject().parent();
    ui::Canvas* canvas = parent ? parent->getComponentInParent<ui::Canvas>() : nullptr;
    GameObject* host = canvas ? &canvas->gameObject() : parent;
    GameObject* m = GameObject::createUI("blackMask", host);
    // First among its siblings, so that it lies behind the menu and does not take the clicks meant
    // for the entries.
    if (host) m->transform().setSiblingIndex(0);
    m->transform().setLocalScale({1, 1, 1});
    MyUGUI::ToFullScreen(m);
    m->addComponent<ui::Image>();
    // Fully transparent, yet still a target for touches, which is what lets a click beside the
    // menu close it.
    MyUGUI::FadeImmediate(m, 0);
    MyUGUI::Ray(m, true);
    auto* button = m->addComponent<ui::Button>();
    m_mask.listen(button, [self = Handle<ButtonPackage>(this)] {
        if (ButtonPackage* p = self.get()) p->CloseMask();
    });
    mask = m;
}

void ButtonPackage::Finish() {
    finMsg.SendMessage();
    finEvent.invoke();
}

void ButtonPackage::Show() {
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Show();
}

void ButtonPackage::Hide() {
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Hide();
}

// Copied handles still refer to the original's objects; each is exchanged for its counterpart in
// the clone. A new handle field that points inside the cloned tree needs a line here too.
void ButtonPackage::remapAfterClone(const CloneMap& map) {
    for (auto& i : items) i = map.remap(i);
    cancelBtn = map.remap(cancelBtn);
    startBtn = map.remap(startBtn);
    settingBtn = map.remap(settingBtn);
    mapBtn = map.remap(mapBtn);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
    mask = map.remap(mask);
}

}  // namespace fl
