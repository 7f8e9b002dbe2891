// The ad manager's life: waking, the consent-driven start-up, the per-frame
// duties, and the operations that only hand something to the plugin.
#include "ads/manager/MyADManager.h"


#include "ads/manager/AdPeers.h"
#include "ads/plugin/AdPlugin.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/prefs.h"
#include "runtime/AdBackEnd.h"
#include "runtime/MySuperInvoke.h"
#include "shell/loader/LoadingAnim.h"

#include <SDL.h>

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(MyADManager) {
    t.op("HonorInitEnd", &MyADManager::HonorInitEnd);
    t.op("ShowAdmobInterstitial", &MyADManager::ShowAdmobInterstitial);
    t.op("ShowChartBoostInterstitial", &MyADManager::ShowChartBoostInterstitial);
    t.op("HideBanner", &MyADManager::HideBanner);
    t.op("VivoExit", &MyADManager::VivoExit);
    t.op("MoreGame", &MyADManager::MoreGame);
    t.op("YinSi", &MyADManager::YinSi);
}

float MyADManager::bannerCloseTime = std::numeric_limits<float>::lowest();

namespace {

Handle<MyADManager> s_instance;
bool s_waitForConsent = false;

constexpr const char* kAuthorityKey = "权限获取";
constexpr const char* kLanguageKey = "MyAppLanguage";

bool contains(const std::vector<ADType>& list, ADType t) { return std::find(list.begin(), list.end(), t) != list.end(); }

}  // namespace

MyADManager* MyADManager::Instance() { return s_instance.get(); }

bool MyADManager::isTheInstance() const { return s_instance.get() == this; }

// ---------------------------------------------------------------- derived

bool MyADManager::IsGuoNei() const { return contains(guoNeiList, aDType); }

bool MyADManager::StaticIsNativeADDisplayed() {
    MyADManager* m = Instance();
    return m && contains(m->showNativeADList, m->aDType);
}

bool MyADManager::IsNativeADDisplayed() const { return contains(showNativeADList, aDType); }

bool MyADManager::IsHideReward() {
    MyADManager* m = Instance();
    return m && contains(m->hideRewardADList, m->aDType);
}

bool MyADManager::IsRewardUnlockSameType() {
    MyADManager* m = Instance();
    return m && m->isRewardUnlockSameType;
}

// ---------------------------------------------------------------- waking

void MyADManager::awake() {
    if (MyADManager* other = Instance(); other && other != this) {
        log::info("MyADManager: one is already running; the copy on \"{}\" removes itself", gameObject().name());
        Engine::instance().destroy(&gameObject());
        return;
    }
    s_instance = this;
    Engine::instance().dontDestroyOnLoad(gameObject().transform().root());
    SceneLoadAds::setCurrent(&loaderAnswers_);
    // The layers below the ads ask through this front: which back-end the
    // build has (the language list), and the house interstitial.
    ad_backend::setProvider([] {
        const MyADManager* m = Instance();
        return m ? std::string(adTypeName(m->aDType)) : std::string();
    });
    ad_backend::setHouseInterstitial([] {
        if (AdPeers::showHouseInterstitial)
            AdPeers::showHouseInterstitial();
        else
            log::info("MyADManager: no house interstitial in this build");
    });
    nativeBridge().setReceiver([](const std::string& method, const std::string& text) { Dispatch(method, text); });
    // The wake-up calls wait for the first frame: by then every object of the
    // first scene is awake, the consent screen included, whatever the order
    // they were made in.
}

void MyADManager::wakeUpCalls() {
    if (wakeUpSent_) return;
    wakeUpSent_ = true;
    if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
        // Overseas builds start in English rather than the system's language.
        if (!prefs().has(kLanguageKey)) prefs().setInt(kLanguageKey, 0);
    }
    if (aDType == ADType::Google) SetCountry("US");
    if (aDType == ADType::HonorHaiWai) ads::send(ads::call::GetCountry);
    ads::send(ads::call::IsBannerReady);
}

void MyADManager::start() {
    log::info("MyADManager Start ");
    // The overseas set-up waits for the consent-driven start (which runs it),
    // so that nothing is shown or fetched before agreement and nothing runs
    // twice. A build without a consent screen starts at once.
    if (s_waitForConsent) return;
    wakeUpCalls();
    HonorInitEnd();
}

void MyADManager::onDestroy() {
    if (!isTheInstance()) return;
    if (SceneLoadAds::current() == &loaderAnswers_) SceneLoadAds::setCurrent(nullptr);
    ad_backend::setProvider({});
    ad_backend::setHouseInterstitial({});
    nativeBridge().setReceiver({});
    TimeFreeze::Release(loginFreeze_);
    loginFreeze_ = 0;
    OpenMusic();
    s_instance.reset();
}

// ---------------------------------------------------------------- consent-driven start

void MyADManager::StartWaitsForConsent(bool wait) { s_waitForConsent = wait; }
bool MyADManager::WaitsForConsent() { return s_waitForConsent; }

void MyADManager::HonorInitEnd() {
    if (!isFirstStart) return;
    isFirstStart = false;
    wakeUpCalls();
    if (aDType == ADType::Oppo) ShowAuthority();
    if (aDType != ADType::Vivo) {
        ADInitStart();
        return;
    }
    // The game stands still until the login answers (or its time runs out).
    loginFreeze_ = TimeFreeze::Hold(0.000001f, "Vivo login");
    loginPending_ = true;
    loginStartReal_ = Time::unscaledTimeExact();
    ads::send(ads::call::initLogin);
}

void MyADManager::ShowAuthority() {
    if (prefs().has(kAuthorityKey)) return;
    ads::send(ads::call::showAuthority);
    prefs().setInt(kAuthorityKey, 1);
}

void MyADManager::ADInitStart() {
    ads::send(ads::call::UMengStart);
    // Start-up steps belong to the manager, so a change of scene in the
    // meantime does not lose them.
    Handle<MyADManager> self(this);
    MySuperInvoke::RunOwned(this, 0.1f, [self] {
        MyADManager* m = self.get();
        if (!m) return;
        m->Init();
        MySuperInvoke::RunOwned(m, 0.1f, [self] {
            if (self.get()) ads::send(ads::call::showOpen);
        });
    });
}

void MyADManager::Init() {
    log::info("Init MyADManager");
    Handle<MyADManager> self(this);
    if (IsGuoNei()) {
        log::info("Init GuoNei");
        if (LoadingAnim* anim = LoadingAnim::Instance.get()) anim->gameObject().setActive(false);
        ads::send(ads::call::GetPara);
        ads::send(ads::call::GetAppList);
        isPlaying = true;
    } else if (aDType == ADType::Google) {
        log::info("Init Google");
        ads::send(ads::call::showOpen);
        MySuperInvoke::RunOwned(this, 0.1f, [self] {
            if (MyADManager* m = self.get()) m->ShowBanner();
        });
        ads::send(ads::call::GetPara);
        SetAppList("");
        MySuperInvoke::RunOwned(this, 1.0f, [self] {
            if (MyADManager* m = self.get()) m->isFirstStart = false;
        });
    } else if (aDType == ADType::HonorHaiWai) {
        log::info("Init HonorHaiWai");
        ads::send(ads::call::showOpen);
        ads::send(ads::call::GetPara);
        ads::send(ads::call::GetAppList);
        MySuperInvoke::RunOwned(this, 1.0f, [self] {
            if (MyADManager* m = self.get()) m->isFirstStart = false;
        });
    }
}

// ---------------------------------------------------------------- every frame

void MyADManager::update() {
#ifndef NDEBUG
    // Debug builds only: W runs the game ten times faster, S back to normal.
    if (input().keyPressedThisFrame(SDLK_w)) TimeFreeze::SetBaseScale(10);
    if (input().keyPressedThisFrame(SDLK_s)) TimeFreeze::SetBaseScale(1);
#endif
    if (aDType == ADType::Honor && isPlaying && IsRewardStandBY && Time::time() - rewardIsStandBYTime > 480) {
        IsRewardStandBY = false;
        rewardIsStandBYTime = Time::time();
        ads::send(ads::call::RewardReload);
    }
    if (input().touchCount() == 5) {
        log::info("Input.touchCount == 5");
        touchTime += Time::deltaTime();
        if (touchTime >= 5) {
            touchTime = 0;
            ShowRewardVideo({}, {});
        }
    } else {
        if (touchTime > 0) log::info("Input.touchCount == 0 touchTime = 0");
        touchTime = 0;
    }
    if (loginFreeze_ && Time::unscaledTimeExact() - loginStartReal_ > loginTimeout) {
        // The login never answered: the game goes on; a late answer still
        // starts the adverts.
        log::warn("MyADManager: the Vivo login did not answer in {} s; the game goes on", loginTimeout);
        TimeFreeze::Release(loginFreeze_);
        loginFreeze_ = 0;
    }
}

// ---------------------------------------------------------------- hand-overs to the plugin

void MyADManager::VivoExit() {
    log::info("onVivoExitDialog");
    ads::send(ads::call::onVivoExitDialog);
}

void MyADManager::AddFirebaseInfo(const std::string& text) {
    if (aDType == ADType::Google) ads::send(ads::call::addFirebaseInfo, text);
}

void MyADManager::AddFirebaseLevel(int level) {
    if (aDType == ADType::Google) ads::send(ads::call::addFirebaseLevel, std::to_string(level));
}

// A link from a game list is handed on only when it is a store or web
// address or a package name.
void MyADManager::ShowNewGame(const std::string& url) {
    log::info("ADS ShowNewGame");
    if (!ads::isOpenableLink(url)) {
        log::warn("ADS ShowNewGame: \"{}\" is not a store or web link; not opened", ads::safeText(url, 128));
        return;
    }
    ads::send(ads::call::onApp, url);
}

void MyADManager::DownloadNewGame(const std::string& url) {
    log::info("ADS DownloadNewGame");
    if (!ads::isOpenableLink(url)) {
        log::warn("ADS DownloadNewGame: \"{}\" is not a store or web link; not opened", ads::safeText(url, 128));
        return;
    }
    ads::send(ads::call::onDownApp, url);
}

void MyADManager::ShowOpenAD() {
    log::info("Nimbo ShowOpenAD");
    ads::send(ads::call::showOpen);
}

void MyADManager::ShowOpenBackAD() { ads::send(ads::call::showOpenBack); }

void MyADManager::ShowSplashView() { ads::send(ads::call::ShowSplash); }

void MyADManager::IsRewardReady() { ads::send(ads::call::IsRewardVideoReady); }

void MyADManager::IsInterReady() { ads::send(ads::call::IsInterViewReady); }

void MyADManager::IsNativeReady() {
    log::info("ADS Java触发 IsNativeReady");
    ads::send(ads::call::IsNativeReady);
}

void MyADManager::GetAppList() {
    if (aDType == ADType::Google)
        SetAppList("");
    else
        ads::send(ads::call::GetAppList);
}

void MyADManager::GetHuaWeiPara() {
    log::info("ADS Nimbo触发 GetHuaWeiPara");
    ads::send(ads::call::GetPara);
}

void MyADManager::GetCountry() {
    log::info("ADS Nimbo触发 GetCountry");
    ads::send(ads::call::GetCountry);
}

void MyADManager::SetRewardIsStandBY(bool flag) {
    IsRewardStandBY = flag;
    if (flag) rewardIsStandBYTime = Time::time();
}

void MyADManager::SetInterIsStandBY(bool flag) { IsInterStandBY = flag; }

void MyADManager::EditorInit() {
    if (IsGuoNei()) {
        if (LoadingAnim* anim = LoadingAnim::Instance.get()) anim->gameObject().setActive(false);
        SetAppList("");
        SetRewardIsStandBY(true);
        SetInterIsStandBY(true);
    } else if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
        SetHuaWeiPara("10001|com.fairyland.builders");
        SetCountry("US");
        SetAppList("");
    }
}

void MyADManager::ClearSave() { prefs().removeAll(); }

// ---------------------------------------------------------------- music around an advert

// The advert's silence is never stored: the music switch the child set stays
// as it is, and the music comes back only if it was heard before.
void MyADManager::CloseMusic() {
    if (musicSilenced_) return;
    musicSilenced_ = true;
    musicWasMuted_ = audio::engine().musicMuted();
    audio::engine().setMusicMuted(true);
}

void MyADManager::OpenMusic() {
    if (!musicSilenced_) return;
    musicSilenced_ = false;
    audio::engine().setMusicMuted(musicWasMuted_);
}

}  // namespace fl
