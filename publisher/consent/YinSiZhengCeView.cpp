#include "publisher/consent/YinSiZhengCeView.h"

#include "ads/manager/MyADManager.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "publisher/consent/PolicyText.h"

namespace fl {

FL_REGISTER_COMPONENT(YinSiZhengCeView) {
    t.op("Show", &YinSiZhengCeView::Show);
    t.op("Close", &YinSiZhengCeView::Close);
    t.op("HideView", &YinSiZhengCeView::HideView);
    t.op("ShowBannerAgain", &YinSiZhengCeView::ShowBannerAgain);
}

void YinSiZhengCeView::start() {
    HookButtons();
    if (GameObject* p = panel.get()) p->setActive(false);
}

void YinSiZhengCeView::Show() {
    Reset();
    publisher::reportProtocol(country);
    if (GameObject* p = panel.get()) p->setActive(true);
    const Handle<YinSiZhengCeView> self(this);
    Keep(publisher::requestOverseasPolicy(brand, country, [self](std::optional<std::string> html) {
        YinSiZhengCeView* v = self.get();
        if (v == nullptr) return;
        if (!html) {
            v->FetchFailed();
            return;
        }
        v->ShowText(publisher::overseasPolicyText(*html));
    }));
    // Before the consent there is no banner, and no call goes to the plugin.
    if (publisher::consentGiven()) MyADManager::StaticHideBanner();
}

void YinSiZhengCeView::Close() {
    startCoroutine([](Handle<YinSiZhengCeView> self) -> Co {
        co_await realSeconds(0.25f);
        if (YinSiZhengCeView* v = self.get()) v->HideView();
        co_await realSeconds(0.5f);
        if (YinSiZhengCeView* v = self.get()) v->ShowBannerAgain();
    }(Handle<YinSiZhengCeView>(this)));
}

void YinSiZhengCeView::HideView() {
    Reset();
    if (GameObject* p = panel.get()) p->setActive(false);
}

void YinSiZhengCeView::ShowBannerAgain() {
    // Opened over the consent screen, the view closes before anything may be
    // shown: the banner waits for the consent-driven start.
    if (publisher::consentGiven()) MyADManager::StaticShowBanner();
}

}  // namespace fl
