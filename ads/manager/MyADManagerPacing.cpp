// When adverts may show: the banner, the interstitials and their shared
// spacing, the timed rotation, what each change of scene asks for, the
// native advert of the loading screen and the review prompt.
#include "ads/banner/MyADBannerManager.h"
#include "ads/loading/NativeADLoadAnim.h"
#include "ads/manager/AdPeers.h"
#include "ads/manager/MyADEvent.h"
#include "ads/manager/MyADManager.h"
#include "ads/plugin/AdPlugin.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "runtime/LimitExec.h"
#include "runtime/MySuperInvoke.h"

#include <algorithm>

namespace fl {
namespace {

// One key for every interstitial that passes interstitialGate: showing one kind holds back the
// others too. A key per network would let them follow each other directly.
constexpr const char* kInterstitialKey = "插页间隔";
constexpr float kInterstitialSpacing = 10;
// The count lives in prefs under this name; a new name would start the rotation from 0 again.
constexpr const char* kRotationCountKey = "ShowADTime";
constexpr float kHonorBannerPause = 60;

// Exact comparison. The callers pass the scene name in lower case, so a list entry with a capital
// letter never matches.
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Stands in for the lists of an absent canvas. It is static because OnSceneLoadEnd keeps
// references to the result after the call returns.
const std::vector<std::string>& noLists() {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

// Gives an empty name when no scene is active, so callers need no null test of their own.
std::string MyADManager::activeSceneLower() const {
    Scene* s = Engine::instance().activeScene();
    return s ? lowerAscii(s->name()) : std::string{};
}

// The result may be null; OnSceneLoadEnd then works with empty lists, as if no scene had a special
// rule.
StartCanvasPeer* MyADManager::startCanvas() const {
    return aDType == ADType::HonorHaiWai ? AdPeers::overseasCanvas : AdPeers::domesticCanvas;
}

// ---------------------------------------------------------------- banner

void MyADManager::StaticShowBanner() {
    log::info("StaticShowBanner 0");
    MyADManager* m = Instance();
    if (!m) return;
    log::info("StaticShowBanner 1");
    if (NoBannerPeer* list = AdPeers::noBannerList) {
        log::info("StaticShowBanner 2");
        if (!list->IsCanShowBanner()) return;
    } else if (m->aDType == ADType::HonorHaiWai) {
        log::info("StaticShowBanner 3");
        if (StartCanvasPeer* c = AdPeers::overseasCanvas; c && !c->IsCanShowBanner()) return;
    } else if (m->IsGuoNei()) {
        log::info("StaticShowBanner 4");
        if (StartCanvasPeer* c = AdPeers::domesticCanvas; c && !c->IsCanShowBanner()) return;
    } else if (m->aDType == ADType::Google) {
        if (m->isReviewShowing || m->isNativeADShowing) return;
    } else {
        log::info("StaticShowBanner 5");
    }
    m->ShowBanner();
}

void MyADManager::StaticHideBanner() {
    if (MyADManager* m = Instance()) m->HideBanner();
}

void MyADManager::ShowBanner() {
    if (IsHideAllAD) return;
    // After a close at time 100 a Honor banner is refused until 160; at exactly 160 it may show
    // again.
    if (aDType == ADType::Honor && Time::time() < bannerCloseTime + kHonorBannerPause) return;
    // Set before the events go out, so a listener that reads the flag finds the new state.
    MyADBannerManager::IsShowing = true;
    MyADEvent::ShowBanner();
    MyADEvent::UpdateHeight();
    ads::send(ads::call::ShowBanner);
}

// Does not look at IsHideAllAD, so a banner already on screen can still be taken down once adverts
// are switched off.
void MyADManager::HideBanner() {
    MyADBannerManager::IsShowing = false;
    MyADEvent::HideBanner();
    MyADEvent::UpdateHeight();
    ads::send(ads::call::HideBanner);
}

// ---------------------------------------------------------------- interstitials

bool MyADManager::interstitialGate(bool reviewAndNative, bool googleSceneTest, bool oppoRefuses) {
    if (IsHideAllAD) return false;
    // The spacing is spent as soon as it passes, even when a later check refuses.
    LimitExec* limiter = LimitExec::Instance();
    // No limiter means no advert. A request that passes here but is refused below, say during a
    // review prompt, still makes further interstitials wait out the 10.
    if (!limiter || !limiter->IsUsable(kInterstitialKey, kInterstitialSpacing, this)) return false;
    if (oppoRefuses && aDType == ADType::Oppo) return false;
    if (reviewAndNative && (isReviewShowing || isNativeADShowing)) return false;
    if (googleSceneTest && aDType == ADType::Google && listed(theNamesShowNativeAD, activeSceneLower())) return false;
    return true;
}

// Sends the request without testing IsInterStandBY; the flag is cleared because the loaded advert
// is now used up. ADInterIsReady sets it again.
void MyADManager::ShowAdmobInterstitial() {
    if (!interstitialGate(true, true, false)) return;
    IsInterStandBY = false;
    log::info("ADS ShowAdmobInterstitial");
    ads::send(ads::call::ShowAdmobInterstitial);
}

// Skips the review, native and Google scene checks, but keeps the switch for hiding adverts and
// the common spacing.
void MyADManager::ShowAdmobInterstitial2() {
    if (!interstitialGate(false, false, false)) return;
    IsInterStandBY = false;
    log::info("ADS ShowAdmobInterstitial");
    ads::send(ads::call::ShowAdmobInterstitial);
}

// The one kind that Oppo refuses.
void MyADManager::ShowChartBoostInterstitial() {
    if (!interstitialGate(true, true, true)) return;
    IsInterStandBY = false;
    log::info("ADS ShowChartBoostInterstitial ");
    ads::send(ads::call::ShowChartBoostInterstitial);
}

// Leaves IsInterStandBY as it is, unlike the Admob and ChartBoost requests.
void MyADManager::ShowJuHeInterstitial() {
    if (!interstitialGate(true, true, false)) return;
    log::info("ADS ShowInterstitialJuHe");
    ads::send(ads::call::ShowInterstitialJuHe);
}

void MyADManager::StaticShowAdmobInterstitial() {
    log::info("谷歌广告");
    if (MyADManager* m = Instance()) m->ShowAdmobInterstitial();
}

void MyADManager::StaticShowAdmobInterstitial2() {
    if (MyADManager* m = Instance()) m->ShowAdmobInterstitial2();
}

void MyADManager::StaticShowChartBoostInterstitial() {
    log::info("CB广告");
    if (MyADManager* m = Instance()) m->ShowChartBoostInterstitial();
}

void MyADManager::StaticShowJuHeInterstitial() {
    log::info("聚合广告");
    if (MyADManager* m = Instance()) m->ShowJuHeInterstitial();
}

// ---------------------------------------------------------------- timed rotation

bool MyADManager::timedRotationDue() {
    const float now = Time::time();
    if (!(targetADTime < now - lastADTime)) return false;
    lastADTime = now;
    return true;
}

// Counts turns, not adverts shown, and is shared by the rotations that call it. A stored 4 becomes
// 5, and 5 % 5 == 0 picks the other advert; 6 to 9 give Admob again, then 10 the other.
int MyADManager::nextRotationCount() {
    const int n = prefs().getInt(kRotationCountKey, 0) + 1;
    prefs().setInt(kRotationCountKey, n);
    return n;
}

void MyADManager::ShowADWhenTimeOver() {
    log::info("ShowADWhenTimeOver,4次admob,1次cb");
    if (!timedRotationDue()) return;
    if (nextRotationCount() % 5 != 0) {
        log::info("ShowADWhenTimeOver,admob");
        ShowAdmobInterstitial();
    } else {
        log::info("ShowADWhenTimeOver,1次cb");
        ShowChartBoostInterstitial();
    }
}

// True means the turn was due and is now spent, even if the interstitial was refused or there is
// no dialog. Callers use it to decide whether a banner should take the place.
bool MyADManager::ShowADWhenTimeOver_guoNei() {
    log::info("ShowADWhenTimeOver_guoNei,4次普通插页,1次鹿屿推荐");
    if (!timedRotationDue()) return false;
    if (nextRotationCount() % 5 != 0) {
        log::info("ShowADWhenTimeOver_guoNei 普通插页");
        ShowAdmobInterstitial();
    } else {
        log::info("ShowADWhenTimeOver_guoNei 鹿屿推荐");
        if (AdPeers::showRecommendation)
            AdPeers::showRecommendation();
        else
            log::info("MyADManager: no recommendation dialog in this build");
    }
    return true;
}

bool MyADManager::ShowADWhenTimeOver_haiWai() {
    if (!timedRotationDue()) return false;
    if (nextRotationCount() % 5 != 0) {
        ShowAdmobInterstitial();
    } else if (AdPeers::showHouseInterstitial) {
        AdPeers::showHouseInterstitial();
    } else {
        log::info("MyADManager: no house interstitial in this build");
    }
    return true;
}

// Has no second advert to alternate with, so it leaves the stored count untouched.
bool MyADManager::ShowADWhenTimeOver_Oppo() {
    if (!timedRotationDue()) return false;
    ShowAdmobInterstitial();
    return true;
}

// Puts the next turn a full targetADTime away without counting one, so the order of the adverts
// stays the same.
void MyADManager::ResetTimeOver() { lastADTime = Time::time(); }

void MyADManager::StaticResetTimeOver() {
    if (MyADManager* m = Instance()) m->ResetTimeOver();
}

// Picks the rotation by ad type and drops its result. Callers that must know whether the turn was
// used take one of the variants returning bool.
void MyADManager::StaticShowADWhenTimeOver() {
    MyADManager* m = Instance();
    if (!m) return;
    switch (m->aDType) {
        case ADType::Honor:
        case ADType::Vivo: m->ShowADWhenTimeOver_guoNei(); break;
        case ADType::Oppo: m->ShowADWhenTimeOver_Oppo(); break;
        case ADType::HonorHaiWai: m->ShowADWhenTimeOver_haiWai(); break;
        default: m->ShowADWhenTimeOver(); break;
    }
}

bool MyADManager::StaticShowADWhenTimeOver_guoNei() {
    MyADManager* m = Instance();
    return m && m->ShowADWhenTimeOver_guoNei();
}

bool MyADManager::StaticShowADWhenTimeOver_haiWai() {
    MyADManager* m = Instance();
    return m && m->ShowADWhenTimeOver_haiWai();
}

bool MyADManager::StaticShowADWhenTimeOver_Oppo() {
    MyADManager* m = Instance();
    return m && m->ShowADWhenTimeOver_Oppo();
}

// ---------------------------------------------------------------- scene change

void MyADManager::OnSceneLoadStart() {
    StaticHideBanner();
    if (aDType == ADType::Tencent) {
        StaticShowADWhenTimeOver();
    } else if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
        Scene* s = Engine::instance().activeScene();
        log::info("OnSceneLoadStart:{}", s ? s->name() : std::string{});
    }
}

void MyADManager::OnSceneLoadEnd() {
    Scene* s = Engine::instance().activeScene();
    AddFirebaseInfo("SceneLoadEnd:" + (s ? s->name() : std::string{}));
    // Must come before the choice below: while isNativeADShowing is set, interstitials that check
    // it are refused, and so is a Google banner when no noBannerList decides.
    StaticCloseNative();

    const std::string name = activeSceneLower();
    StartCanvasPeer* canvas = startCanvas();
    const auto& noBanner = canvas ? canvas->sceneNameList_NoBanner() : noLists();
    const auto& houseAd = canvas ? canvas->sceneNameList_ShowLYAD() : noLists();
    const auto& juHe = canvas ? canvas->sceneNameList_ShowJuHe() : noLists();
    const bool noBannerScene = listed(noBanner, name);
    // The house advert and the recommendation dialog are looked up when due:
    // either may be gone by then.
    auto later = [](std::function<void()>* show, const char* what) {
        // Runs after 0.6 and captures no manager, so it does not depend on this object still
        // existing. The pointer leads to the slot in AdPeers, not to a copy of the function.
        MySuperInvoke::Run(0.6f, [show, what] {
            if (*show)
                (*show)();
            else
                log::info("MyADManager: no {} in this build", what);
        });
    };

    switch (aDType) {
        case ADType::Google:
            // Scenes for the native advert are tested before the rotation, so they do not spend a
            // timed turn on an interstitial the gate would refuse.
            if (!listed(theNamesShowNativeAD, name) && isInterADWhenSceneLoad) StaticShowADWhenTimeOver();
            StaticShowBanner();
            break;
        case ADType::Tencent: StaticShowBanner(); break;
        case ADType::HonorHaiWai:
            // A house advert scene wins over the no-banner list. This mode asks for no banner
            // itself; the HuaWeiInterFinish answer does that.
            if (HaiWaiInterADShowType == 0) {
                if (listed(houseAd, name))
                    later(&AdPeers::showHouseInterstitial, "house interstitial");
                else if (!noBannerScene)
                    StaticShowAdmobInterstitial();
            } else if (!noBannerScene) {
                // The banner is asked for only when no turn was due, so it does not compete with
                // the advert of that turn.
                if (!StaticShowADWhenTimeOver_haiWai()) StaticShowBanner();
                log::info("StaticShowBanner");
            }
            break;
        case ADType::Oppo:
            // The order settles scenes found in several lists: house advert, then no banner, then
            // JuHe, and Admob for the rest.
            if (HaiWaiInterADShowType == 0) {
                if (listed(houseAd, name))
                    later(&AdPeers::showRecommendation, "recommendation dialog");
                else if (noBannerScene)
                    ;
                else if (listed(juHe, name))
                    StaticShowJuHeInterstitial();
                else
                    StaticShowAdmobInterstitial();
            } else {
                // In this mode a JuHe scene gets its interstitial even when it is also a no-banner
                // scene; the Admob one respects that list.
                if (listed(juHe, name))
                    StaticShowJuHeInterstitial();
                else if (!noBannerScene)
                    StaticShowAdmobInterstitial();
                // The scene is tested first on purpose: the rotation call spends the turn, and a
                // no-banner scene must not use it up.
                if (!noBannerScene && !StaticShowADWhenTimeOver_guoNei()) StaticShowBanner();
            }
            break;
        case ADType::Honor:
        case ADType::Vivo:
            if (HaiWaiInterADShowType == 0) {
                if (listed(houseAd, name)) {
                    later(&AdPeers::showRecommendation, "recommendation dialog");
                } else if (!noBannerScene) {
                    StaticShowAdmobInterstitial();
                    StaticShowBanner();
                }
            } else if (!noBannerScene) {
                // The result is dropped here, so Honor and Vivo ask for the banner even when the
                // timed turn was used.
                StaticShowADWhenTimeOver_guoNei();
                StaticShowBanner();
            }
            break;
        case ADType::All: break;
    }
}

// ---------------------------------------------------------------- native advert

void MyADManager::StaticShowNative() {
    if (MyADManager* m = Instance()) m->showNative();
}

// The advert counts as showing from the request on, without waiting for the plugin's answer; until
// closeNative it holds back the interstitials that check for it.
void MyADManager::showNative() {
    if (IsHideAllAD) return;
    isNativeADShowing = true;
    isNativeADReady = false;
    ads::send(ads::call::showNative);
}

// With no native advert displayed nothing is sent, so calling this after each scene load is
// harmless.
void MyADManager::StaticCloseNative() {
    if (!StaticIsNativeADDisplayed()) return;
    log::info("Nimbo CloseNative 2");
    log::info("Nimbo CloseNative 3");
    Instance()->closeNative();
}

void MyADManager::closeNative() {
    isNativeADShowing = false;
    log::info("nimbo CloseNative 4");
    ads::send(ads::call::closeNative);
}

void MyADManager::PrepareNativeLoadingScreen(GameObject& screen) { NativeADLoadAnim::Attach(screen, companyType); }

// ---------------------------------------------------------------- review prompt

void MyADManager::StaticShowReview() {
    if (aDType == ADType::Google) showReview();
}

// A positive ReviewTime blocks further prompts, so a second call does nothing. The prompt counts
// as showing for a fixed 5 s, whatever the player does with it.
void MyADManager::showReview() {
    if (ReviewTime > 0) return;
    log::info("ShowReview");
    isReviewShowing = true;
    ++ReviewTime;
    // Owned by the manager: a change of scene within the 5 s must not leave
    // banners and interstitials refused for the rest of the run.
    Handle<MyADManager> self(this);
    // The handle is looked up when the delay ends, so a manager destroyed in the meantime is not
    // touched.
    MySuperInvoke::RunOwned(this, 5.0f, [self] {
        if (MyADManager* m = self.get()) m->isReviewShowing = false;
    });
    ads::send(ads::call::showReview);
}

}  // namespace fl
