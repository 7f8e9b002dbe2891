#include "dressup/controller/DressUpSystemCreate2.h"

#include "dressup/controller/DressUpEntityCtrl.h"
#include "dressup/data/DressUpDataItem.h"
#include "dressup/lists/SampleScrollView2.h"
#include "effects/ParticleManager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl {
namespace {

void showView(ViewItemDisplay* v) {
    if (v && !v->isShowing()) v->Show(true);
}
void hideView(ViewItemDisplay* v) {
    if (v && v->isShowing()) v->Hide(true);
}
ViewItemDisplay* viewOn(GameObject* o) { return o ? o->getComponent<ViewItemDisplay>() : nullptr; }

}  // namespace

FL_REGISTER_COMPONENT(DressUpSystemCreate2) {
    t.op("Play", &DressUpSystemCreate2::Play);
    t.op("ShowClass1", &DressUpSystemCreate2::ShowClass1);
    t.op("HideClassAll", &DressUpSystemCreate2::HideClassAll);
    t.op("HideClass2", &DressUpSystemCreate2::HideClass2);
    t.op("ShowFinishBtn", &DressUpSystemCreate2::ShowFinishBtn);
    t.op("Finish", &DressUpSystemCreate2::Finish);
    t.op("PlayEnd", &DressUpSystemCreate2::PlayEnd);
    t.op("SaveData", &DressUpSystemCreate2::SaveData);
    t.op("LoadData", &DressUpSystemCreate2::LoadData);
    t.op("ShowDisplay", &DressUpSystemCreate2::ShowDisplay);
    t.op("ShowParticle", &DressUpSystemCreate2::ShowParticle);
    t.op("FinishLastType", &DressUpSystemCreate2::FinishLastType);
    // The buttons' records arrive as their objects.
    auto record = [](const Value& v) -> DressUpDataItem* {
        GameObject* o = asObject(v);
        return o ? o->getComponent<DressUpDataItem>() : nullptr;
    };
    t.op("ChangeClass1", [record](DressUpSystemCreate2& c, const Value& v) {
        // A level may name only the type.
        if (const std::string* name = std::get_if<std::string>(&v)) {
            DressUpDataItem typeOnly(*name, "");
            c.ChangeClass1(&typeOnly);
        } else {
            c.ChangeClass1(record(v));
        }
    });
    t.op("ChangeItem", [record](DressUpSystemCreate2& c, const Value& v) { c.ChangeItem(record(v)); });
    t.op("ClearType", [record](DressUpSystemCreate2& c, const Value& v) { c.ClearType(record(v)); });
}

void DressUpSystemCreate2::start() {
    recordDefaults();
    if (isDisplayModel) {
        gameObject().getOrAddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    } else {
        Handle<DressUpSystemCreate2> self(this);
        if (GameObject* area = classAllHideBtn.get()) {
            area->getOrAddComponent<PointerDown>()->trigger.addListener([self] {
                if (self) self->HideClassAll();
            });
        } else {
            log::warn("缺少classAllHideBtn");
        }
        if (ui::Button* b = class1ShowBtn.get()) {
            b->onClick.addListener([self] {
                if (!self) return;
                self->ShowClass1();
                if (ViewItemDisplay* v = self->class1ShowBtnView.get()) v->Hide(true);
            });
        } else {
            log::warn("缺少class1ShowBtn");
        }
        if (GameObject* f = finishBtn.get()) {
            f->getOrAddComponent<ui::Button>()->onClick.addListener([self] {
                if (self) self->Finish();
            });
        } else {
            log::warn("FinishBtn is null");
        }
        // Every type starts at its default, before stored choices are read.
        if (showDefaultsAtStart) ShowDisplay();
    }
    if (autoLoad) LoadData();
}

void DressUpSystemCreate2::recordDefaults() {
    m_defaults.clear();
    for (const std::string& type : entityTypes()) {
        const DressUpDataItem* chosen = nullptr;
        for (const auto& h : entityDataList) {
            const DressUpDataItem* e = h.get();
            if (!e || e->typeName != type) continue;
            if (!chosen) chosen = e;
            if (e->gameObject().activeSelf()) {
                chosen = e;
                break;
            }
        }
        m_defaults.emplace_back(const_cast<DressUpDataItem*>(chosen));
    }
}

std::vector<std::string> DressUpSystemCreate2::entityTypes() const {
    std::vector<std::string> types;
    for (const auto& h : entityDataList)
        if (const DressUpDataItem* e = h.get())
            if (std::ranges::find(types, e->typeName) == types.end()) types.push_back(e->typeName);
    return types;
}

const DressUpDataItem* DressUpSystemCreate2::defaultOf(const std::string& typeName) const {
    for (const auto& h : m_defaults)
        if (const DressUpDataItem* d = h.get(); d && d->typeName == typeName) return d;
    return nullptr;
}

DressUpEntityCtrl* DressUpSystemCreate2::entityOf(const DressUpDataItem* item) {
    return item ? item->gameObject().getComponent<DressUpEntityCtrl>() : nullptr;
}

bool DressUpSystemCreate2::passes(const std::vector<std::string>& filter, const std::string& typeName) {
    return filter.empty() || std::ranges::find(filter, typeName) != filter.end();
}

void DressUpSystemCreate2::Play() {
    if (GameObject* area = classAllHideBtn.get()) {
        if (ViewItemDisplay* v = viewOn(area))
            v->Show(true);
        else
            area->setActive(true);
    }
    ShowClass1();
}

void DressUpSystemCreate2::ShowClass1() { showView(Class1View.get()); }

void DressUpSystemCreate2::HideClassAll() {
    if (m_hideAccepted && Time::time() - lastClickTime < 1.0f) return;
    m_hideAccepted = true;
    lastClickTime = Time::time();
    hideView(Class1View.get());
    HideClass2();
    showView(class1ShowBtnView.get());
}

void DressUpSystemCreate2::HideClass2() {
    if (SampleScrollView2* l = class2View.get()) l->Hide();
}

void DressUpSystemCreate2::zoom(GameObject* controller, const char* op) {
    if (controller) Engine::instance().sendMessage(controller, op);
}

void DressUpSystemCreate2::ChangeClass1(DressUpDataItem* dataItem) {
    if (!dataItem) return;
    if (SampleScrollView2* l = class2View.get(); l && !l->IsShowing()) l->Show();
    if (dataItem->typeName == currentTypeName) return;
    currentTypeName = dataItem->typeName;
    if (std::ranges::find(scale1TypeNames, currentTypeName) != scale1TypeNames.end())
        zoom(scaleController1.get(), "ToZoom");
    else if (std::ranges::find(scale2TypeNames, currentTypeName) != scale2TypeNames.end())
        zoom(scaleController2.get(), "ToZoom");
    else
        zoom(scaleController1.get(), "ToNormal");
    for (const auto& h : class2DataList)
        if (DressUpDataItem* b = h.get()) b->gameObject().setActive(b->typeName == currentTypeName);
    if (SampleScrollView2* l = class2View.get()) l->ToTop();
}

void DressUpSystemCreate2::ChangeItem(DressUpDataItem* dataItem) {
    if (!dataItem) return;
    // Copies: the record may be one of the entries being switched.
    const std::string type = dataItem->typeName;
    const std::string item = dataItem->itemName;
    for (const auto& h : entityDataList) {
        DressUpDataItem* e = h.get();
        if (!e || e->typeName != type) continue;
        if (DressUpEntityCtrl* c = entityOf(e)) c->Show(e->itemName == item);
    }
    DressUpEntityCtrl* chosen = nullptr;
    int othersActive = 0;
    for (const auto& h : entityDataList) {
        DressUpDataItem* e = h.get();
        if (!e || e->typeName != type) continue;
        if (e->itemName == item)
            chosen = chosen ? chosen : entityOf(e);
        else if (e->gameObject().activeSelf())
            ++othersActive;
    }
    // A painted piece is shown again (a plain one has had its sparkle and
    // sound already); over nothing else of its type it appears whole.
    if (chosen && chosen->isImageChange()) {
        chosen->Show(true);
        if (othersActive == 0) chosen->ShowImmediate();
    }
    dressUpChangeEvent.invoke(type, item);
}

void DressUpSystemCreate2::ClearType(DressUpDataItem* dataItem) {
    if (!dataItem) return;
    const std::string type = dataItem->typeName;
    for (const auto& h : entityDataList) {
        DressUpDataItem* e = h.get();
        if (!e || e->typeName != type) continue;
        if (DressUpEntityCtrl* c = entityOf(e)) c->Clear();
    }
}

void DressUpSystemCreate2::ShowParticle(GameObject* target) {
    if (!isShowParticle || !target) return;
    const Transform& t = target->transform();
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles) return;
    if (t.width() > 200 || t.height() > 200)
        particles->Success(target);
    else
        particles->SmallSuccess(target);
}

void DressUpSystemCreate2::ShowFinishBtn() {
    if (isfinishBtnShow) return;
    isfinishBtnShow = true;
    if (ViewItemDisplay* v = viewOn(finishBtn.get())) v->Show(true);
}

void DressUpSystemCreate2::Finish() {
    if (m_finished) return;  // a second press while the panel leaves
    m_finished = true;
    MyPlaySound::Play("变身音效");
    PlayEnd();
    HideClassAll();
    hideView(class1ShowBtnView.get());
    hideView(viewOn(finishBtn.get()));
    finMsg.SendMessage();
}

void DressUpSystemCreate2::PlayEnd() {
    hideView(Class1View.get());
    HideClass2();
    hideView(class1ShowBtnView.get());
    SaveData();
}

std::string DressUpSystemCreate2::SavedText() const {
    std::string text;
    for (const std::string& type : entityTypes()) {
        if (!passes(saveTypes, type)) continue;
        const DressUpDataItem* shown = nullptr;
        for (const auto& h : entityDataList) {
            const DressUpDataItem* e = h.get();
            if (!e || e->typeName != type) continue;
            const DressUpEntityCtrl* c = entityOf(e);
            if (c && c->IsShowing()) {
                shown = e;
                break;
            }
        }
        if (!shown) shown = defaultOf(type);
        if (shown) text += shown->ToJsonData() + "&";
    }
    return text;
}

void DressUpSystemCreate2::SaveData() { prefs().setString(DataKey, SavedText()); }

void DressUpSystemCreate2::LoadData() {
    const std::string stored = prefs().getString(LoadDataKey);
    DressUpDataItem record;
    std::size_t from = 0;
    while (from <= stored.size()) {
        std::size_t to = stored.find('&', from);
        if (to == std::string::npos) to = stored.size();
        const std::string_view piece(stored.data() + from, to - from);
        from = to + 1;
        if (piece.empty()) continue;
        if (!record.FromJsonData(piece)) continue;  // that piece stays as the scene shows it
        if (passes(loadTypes, record.typeName)) ShowItemImmediate(record);
    }
}

void DressUpSystemCreate2::ShowItemImmediate(const DressUpDataItem& dataItem) {
    const std::string type = dataItem.typeName;
    const std::string item = dataItem.itemName;
    for (const auto& h : entityDataList) {
        DressUpDataItem* e = h.get();
        if (!e || e->typeName != type) continue;
        if (e->itemName == item) {
            if (DressUpEntityCtrl* c = entityOf(e))
                c->ShowImmediate();
            else
                e->gameObject().setActive(true);
        } else {
            e->gameObject().setActive(false);
        }
    }
}

void DressUpSystemCreate2::ShowDisplay() {
    for (const auto& h : m_defaults)
        if (const DressUpDataItem* d = h.get()) ShowItemImmediate(*d);
}

void DressUpSystemCreate2::FinishLastType(const std::string&) {}

}  // namespace fl
