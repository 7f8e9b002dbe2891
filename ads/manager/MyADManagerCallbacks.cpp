// The plugin's answers. Only the names of this one table reach the manager;
// anything else the plugin sends is logged (made safe) and ignored, so no
// message can reach an operation that is not an answer.
#include "ads/banner/MyADBannerManager.h"
#include "ads/manager/AdPeers.h"
#include "ads/manager/MyADEvent.h"
#include "ads/manager/MyADManager.h"
#include "ads/plugin/AdPlugin.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "runtime/AdBackEnd.h"
#include "shell/loader/LoadingAnim.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace fl {
namespace {

using Handler = void (MyADManager::*)(const std::string&);

// Built on the first call and kept for the run, so the rows are ready whenever Dispatch or
// CallbackNames first needs them. An answer is added here and nowhere else in this pair: both read
// the same rows. The names HideBanner, CloseMusic and OpenMusic lead to handlers with a "Callback"
// suffix, because the plain members take no text.
const std::vector<std::pair<std::string, Handler>>& table() {
    namespace cb = ads::callback;
    static const std::vector<std::pair<std::string, Handler>> t = {
        {cb::onOpenSuccess, &MyADManager::onOpenSuccess},
        {cb::onOpenFail, &MyADManager::onOpenFail},
        {cb::onOpenEnd, &MyADManager::onOpenEnd},
        {cb::CloseBanner, &MyADManager::CloseBanner},
        {cb::HideBanner, &MyADManager::HideBannerCallback},
        {cb::getBannerHeight, &MyADManager::getBannerHeight},
        {cb::RewardSuccess, &MyADManager::RewardSuccess},
        {cb::RewardFinish, &MyADManager::RewardFinish},
        {cb::RewardClose, &MyADManager::RewardClose},
        {cb::ADInterIsReady, &MyADManager::ADInterIsReady},
        {cb::onNativeClose, &MyADManager::onNativeClose},
        {cb::onNativeSuccess, &MyADManager::onNativeSuccess},
        {cb::SetAppList, &MyADManager::SetAppList},
        {cb::SetHuaWeiPara, &MyADManager::SetHuaWeiPara},
        {cb::SetCountry, &MyADManager::SetCountry},
        {cb::HuaWeiInterFinish, &MyADManager::HuaWeiInterFinish},
        {cb::VivoLoginEnd, &MyADManager::VivoLoginEnd},
        {cb::CloseMusic, &MyADManager::CloseMusicCallback},
        {cb::OpenMusic, &MyADManager::OpenMusicCallback},
    };
    return t;
}

// A decimal integer, or 0 for anything else.
int parseInt(const std::string& text) {
    // from_chars takes no leading space or plus sign, and the whole text must be used up. "120"
    // gives 120 and "-5" gives -5, while "120px", " 120", an empty text and a number too large for
    // int give 0.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

// Derived from table(), so the list cannot drift from what Dispatch accepts.
const std::vector<std::string>& MyADManager::CallbackNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, handler] : table()) n.push_back(name);
        return n;
    }();
    return names;
}

// Compares the name exactly, case included, and runs the first matching row. True means a handler
// ran, not that it changed anything; false means an unknown name or no manager to run it on.
bool MyADManager::Dispatch(const std::string& method, const std::string& text) {
    for (const auto& [name, handler] : table()) {
        if (name != method) continue;
        MyADManager* m = Instance();
        if (!m) {
            log::warn("ADS answer {} dropped: no ad manager", name);
            return false;
        }
        (m->*handler)(text);
        return true;
    }
    // The name itself comes from outside here, so it is shortened to 64 bytes and escaped before
    // it is logged.
    log::warn("ADS unknown answer \"{}\" ignored", ads::safeText(method, 64));
    return false;
}

// ---------------------------------------------------------------- open advert

void MyADManager::onOpenSuccess(const std::string&) {
    // The loading animation is told only while isLoading holds; an answer that comes after
    // loading, or with no animation alive, is just logged.
    log::info("Nimbo执行 onOpenSuccess");
    if (LoadingAnim* anim = LoadingAnim::Instance.get(); isLoading && anim) anim->StandbyShowAD();
}

void MyADManager::onOpenFail(const std::string&) {
    log::info("Nimbo执行 onOpenFail");
    if (LoadingAnim* anim = LoadingAnim::Instance.get(); isLoading && anim) anim->Stop();
}

void MyADManager::onOpenEnd(const std::string&) {
    log::info("Nimbo执行 onOpenEnd");
    // Listeners are removed after the call, so a repeated onOpenEnd does not run the same ones
    // again.
    openAdEndEvent.invoke();
    openAdEndEvent.removeAllListeners();
}

// ---------------------------------------------------------------- banner

void MyADManager::CloseBanner(const std::string&) {
    // This time starts the pause that ShowBanner keeps for Honor. HideBanner does not write it, so
    // a banner hidden by the game can come back at once.
    bannerCloseTime = Time::time();
    HideBanner();
}

// The name is in the table, so the answer counts as handled and raises no warning, but it changes
// no state.
void MyADManager::HideBannerCallback(const std::string&) {}

// Converts the plugin's screen pixels into the height units of the root canvas. A text that is not
// a number becomes 0 and is dropped by the last test.
void MyADManager::getBannerHeight(const std::string& text) {
    log::info("ADS Java触发 getBannerHeight height:{}", ads::safeText(text, 32));
    const int px = parseInt(text);
    GameObject& root = *gameObject().transform().root();
    if (!root.getComponent<ui::CanvasScaler>()) {
        log::warn("ADS getBannerHeight: the ad manager has no canvas scaler; the height is not used");
        return;
    }
    const int screenPx = screen().height();
    if (screenPx <= 0) {
        // A minimised window has no height to scale by.
        log::warn("ADS getBannerHeight: the screen has no height; the report is skipped");
        return;
    }
    // With a root height of 1920 on a screen of 2400 pixels, a banner of 150 pixels becomes 1920 /
    // 2400 * 150 = 120. The first division is done in float; in integers it would give 0.
    const float rootHeight = root.transform().height();
    // Halves round to even (the default rounding mode).
    const int height = static_cast<int>(std::nearbyint(rootHeight / static_cast<float>(screenPx) * px));
    log::info("ADS Java触发 getBannerHeight iHeight:{}", height);
    // The first positive height is kept and later reports leave it alone. It is stored before
    // UpdateHeight, so whoever reacts reads the new value.
    if (MyADBannerManager::BannerHeight <= 0 && height > 0) {
        MyADBannerManager::BannerHeight = height;
        MyADEvent::UpdateHeight();
    }
}

// Goes through the full set of checks in StaticShowBanner, so the end of an interstitial does not
// force a banner onto a scene that refuses it.
void MyADManager::HuaWeiInterFinish(const std::string&) { StaticShowBanner(); }

// ---------------------------------------------------------------- readiness

void MyADManager::ADInterIsReady(const std::string&) {
    log::info("ADS Java触发 ADInterIsReady");
    // Stays set until an Admob or ChartBoost interstitial is sent. On Honor it also lets
    // ShowRewardVideo go ahead without a rewarded video standing by.
    IsInterStandBY = true;
}

void MyADManager::onNativeSuccess(const std::string&) {
    log::info("ADS Java触发 onNativeSuccess");
    // Cleared again by showNative, which uses up the loaded advert.
    isNativeADReady = true;
}

void MyADManager::onNativeClose(const std::string&) { log::info("ADS Java触发 onNativeClose"); }

// ---------------------------------------------------------------- relays to the start canvases

void MyADManager::SetAppList(const std::string& text) {
    // The log gets the escaped text, the canvases the text as it came. Either canvas may be
    // absent, and then it simply misses this answer.
    log::info("ADS Java触发 SetAppList{}", ads::safeText(text));
    if (AdPeers::overseasCanvas) AdPeers::overseasCanvas->SetAppList(text);
    if (AdPeers::domesticCanvas) AdPeers::domesticCanvas->SetAppList(text);
}

void MyADManager::SetHuaWeiPara(const std::string& text) {
    log::info("ADS Java触发 SetHuaWeiPara:{}", ads::safeText(text));
    if (AdPeers::overseasCanvas) AdPeers::overseasCanvas->SetPara(text);
    if (AdPeers::domesticCanvas) AdPeers::domesticCanvas->SetPara(text);
}

void MyADManager::SetCountry(const std::string& text) {
    log::info("ADS Java触发 SetCountry:{}", ads::safeText(text, 16));
    if (AdPeers::overseasCanvas) AdPeers::overseasCanvas->SetCountry(text, true);
    // The language follows the country where no language is stored yet.
    ad_backend::reportCountry(text);
}

// ---------------------------------------------------------------- login and music

void MyADManager::VivoLoginEnd(const std::string&) {
    if (!loginPending_) {
        // A repeated answer would run the whole start-up again.
        log::info("MyADManager: VivoLoginEnd with no login waiting; ignored");
        return;
    }
    // Cleared before the steps below, so a second answer arriving while they run is already
    // ignored.
    loginPending_ = false;
    ShowAuthority();
    TimeFreeze::Release(loginFreeze_);
    // The freeze has been given back, so its number is forgotten and cannot be released a second
    // time from here.
    loginFreeze_ = 0;
    ADInitStart();
}

void MyADManager::CloseMusicCallback(const std::string&) { CloseMusic(); }
void MyADManager::OpenMusicCallback(const std::string&) { OpenMusic(); }

}  // namespace fl
