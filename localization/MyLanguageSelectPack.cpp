/*
 * Opens and closes the language view, settles a missing language at start, and times a held touch
 * while the view is open. ShowView and HideView keep isShowing in step with the view; update reads
 * that flag and gathers the held time in touchTime.
 */
#include "localization/MyLanguageSelectPack.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "localization/AppLanguage.h"
#include "localization/MyLanguageEvent.h"
#include "runtime/AdBackEnd.h"

namespace fl {

FL_REGISTER_COMPONENT(MyLanguageSelectPack) {
    t.op("ShowView", &MyLanguageSelectPack::ShowView);
    t.op("HideView", &MyLanguageSelectPack::HideView);
}

void MyLanguageSelectPack::awake() {
    // Does not go through HideView, so lastClick keeps its lowest value until the view is really
    // opened or closed.
    if (GameObject* v = view.get()) v->setActive(false);
}

void MyLanguageSelectPack::start() {
    const Handle<MyLanguageSelectPack> self(this);
    m_show.listen(showBtn.get(), [self] {
        if (MyLanguageSelectPack* s = self.get()) s->ShowView();
    });
    m_close.listen(closeBtn.get(), [self] {
        if (MyLanguageSelectPack* s = self.get()) s->HideView();
    });
    // Once a language is stored, ApplyCountry turns down any country reported later; on
    // "HonorHaiWai" this step therefore leaves the question open.
    if (ad_backend::current() != "HonorHaiWai" && !MyAppLanguage::HasKey()) {
        // IsChinese goes through GetLanguage, which decides from the system language: "zh_CN"
        // gives 1, "en_US" gives 0.
        MyAppLanguage::SetLanguage(MyAppLanguage::IsChinese() ? MyAppLanguage::Chinese : MyAppLanguage::English);
        MyLanguageEvent::UpdateValue();
    }
}

void MyLanguageSelectPack::ShowView() {
    if (GameObject* v = view.get()) v->setActive(true);
    isShowing = true;
    lastClick = Time::time();
}

void MyLanguageSelectPack::HideView() {
    if (GameObject* v = view.get()) v->setActive(false);
    isShowing = false;
    lastClick = Time::time();
}

void MyLanguageSelectPack::update() {
    if (!isShowing) return;
    // A finger, or the mouse that stands in for one on the desktop.
    if (input().touchCount() == 0 && !input().pointerHeld()) {
        touchTime = 0;
        return;
    }
    log::info("Input.touchCount 插页准备");
    touchTime += Time::deltaTime();
    // With frames of 0.25 s the limit is reached on the 20th. The count then restarts from 0, so a
    // finger that stays down gets there again after another 5 s.
    if (touchTime < kHoldTime) return;
    touchTime = 0;
    const std::string backEnd = ad_backend::current();
    // The back-end is asked for at this moment, not remembered from start; on other builds the
    // finished hold has no effect.
    if (backEnd == "Honor" || backEnd == "HonorHaiWai") ad_backend::showHouseInterstitial();
}

void MyLanguageSelectPack::onDestroy() {
    m_show.release();
    m_close.release();
}

// A handle field added to the class needs its line here as well.
void MyLanguageSelectPack::remapAfterClone(const CloneMap& map) {
    view = map.remap(view);
    blackBG = map.remap(blackBG);
    showBtn = map.remap(showBtn);
    closeBtn = map.remap(closeBtn);
}

}  // namespace fl
