/*
 * Decides whether the game may go on, from the stored consent or the player's answer. awake() puts
 * the ad manager's start on hold while consent is needed; start() slows the clock, then either
 * calls Next() or shows the content. Agreeing leads to Next(), refusing to a quit. `done_` makes
 * the outcome final: after Next() or Refuse() the three buttons do nothing.
 */
#include "publisher/consent/PrivacyPolicyView.h"

#include "ads/manager/MyADManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/quit.h"
#include "engine/ui/button.h"
#include "publisher/consent/YinSiZhengCeView.h"
#include "publisher/consent/YinSiZhengCe_GuoNeiView.h"
#include "publisher/web/PublisherWeb.h"

namespace fl {

FL_REGISTER_COMPONENT(PrivacyPolicyView) {
    t.op("Agree", &PrivacyPolicyView::Agree);
    t.op("Refuse", &PrivacyPolicyView::Refuse);
    t.op("OpenPolicy", &PrivacyPolicyView::OpenPolicy);
    t.op("Next", &PrivacyPolicyView::Next);
    t.op("HideScreen", &PrivacyPolicyView::HideScreen);
}

namespace {
// At this scale one second of game time takes 10000 real seconds, so waits made while the screen
// is up must count real time.
constexpr float kConsentTimeScale = 0.0001f;
}

// A missing key reads as 0, so a first run asks; only the exact value 1 counts as consent.
bool PrivacyPolicyView::ConsentStored() const { return prefs().getInt(PrivacyConsentKey, 0) == 1; }

void PrivacyPolicyView::awake() {
    // Woken with the first scene, before the ad manager's first frame.
    if (isUsePrivacyPolicy && !ConsentStored()) MyADManager::StartWaitsForConsent(true);
}

void PrivacyPolicyView::start() {
    freeze_ = TimeFreeze::Hold(kConsentTimeScale, "privacy consent");
    const Handle<PrivacyPolicyView> self(this);
    auto hook = [self](Handle<ui::Button> button, void (PrivacyPolicyView::*op)()) {
        if (ui::Button* b = button.get())
            b->onClick.addListener([self, op] {
                if (PrivacyPolicyView* v = self.get()) (v->*op)();
            });
    };
    hook(comitBtn, &PrivacyPolicyView::Agree);
    hook(cancelBtn, &PrivacyPolicyView::Refuse);
    hook(linkBtn, &PrivacyPolicyView::OpenPolicy);
    if (ConsentStored() || !isUsePrivacyPolicy) {
        Next();
        return;
    }
    log::info("privacy consent: asking");
    if (GameObject* c = content.get()) c->setActive(true);
}

void PrivacyPolicyView::Agree() {
    // Checked before the store, so an agree tapped after a refusal writes no consent while the
    // game is closing.
    if (done_) return;
    prefs().setInt(PrivacyConsentKey, 1);
    log::info("privacy consent: agreed");
    Next();
}

void PrivacyPolicyView::Refuse() {
    if (done_) return;
    done_ = true;
    log::info("privacy consent: refused, the game ends");
    requestQuit();
}

void PrivacyPolicyView::OpenPolicy() {
    if (done_) return;
    MyADManager* ads = MyADManager::Instance();
    if (ads ? !ads->IsGuoNei() : overseasPolicy) {
        if (YinSiZhengCeView* v = overseasView.get()) {
            // Set before Show(), which makes its request with the view's brand.
            if (ads) v->brand = publisher::brandOf(ads->companyType);
            v->Show();
        }
    } else if (YinSiZhengCe_GuoNeiView* v = domesticView.get()) {
        v->Show();
    }
}

void PrivacyPolicyView::Next() {
    if (done_) return;
    done_ = true;
    TimeFreeze::Release(freeze_);
    // Cleared so that onDestroy() does not pass the same token to Release() again.
    freeze_ = 0;
    if (GameObject* c = content.get()) c->setActive(false);
    // Comes before HonorInitEnd(), so the start-up run there already finds the consent given.
    publisher::setConsentGiven(true);
    if (MyADManager* ads = MyADManager::Instance()) ads->HonorInitEnd();
    invoke("HideScreen", 0.1f);
}

void PrivacyPolicyView::HideScreen() {
    if (GameObject* root = privacyPolicyGO.get()) root->setActive(false);
}

// The device key lives in the same preferences, so it goes along with the consent.
void PrivacyPolicyView::ClearSave() { prefs().removeAll(); }

void PrivacyPolicyView::onDestroy() {
    // A screen that goes away while it waits (a test, the end of the run)
    // leaves the clock as it found it.
    TimeFreeze::Release(freeze_);
}

}  // namespace fl
