#pragma once
// The one object through which the game asks for adverts and through which
// the native ad plugin answers. For the build's back-end it decides when a
// banner may show, when an interstitial is due and of which kind, how a
// rewarded video is asked for and how its outcome reaches the caller, when a
// native advert fills a loading screen and when the store's review prompt
// shows. It starts the plugin (open advert, analytics, app parameters,
// country) and hands the plugin's answers to the start-up canvases. Every
// change of scene passes through it twice (the loader asks it through
// SceneLoadAds).
//
// Start-up. The first frame sends the wake-up calls ("IsBannerReady";
// overseas: the country); the consent-driven start (HonorInitEnd, then ADInitStart) starts
// analytics, the plugin's set-up and the open advert. While
// StartWaitsForConsent() is set (the consent screen sets it), nothing at all
// is sent before HonorInitEnd() is called: the wake-up calls wait and are sent
// first then. Without a consent screen in the build the manager runs its
// consent-driven start itself on its first frame.
//
// Plugin answers arrive on the main thread through one fixed table of
// callback names (Dispatch); any other name is logged and ignored.
#include "ads/manager/ADType.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "runtime/TimeFreeze.h"
#include "shell/loader/SceneLoadAds.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace fl {

class StartCanvasPeer;

class MyADManager : public Component {
    FL_COMPONENT(MyADManager, Component)

public:
    using Action = std::function<void()>;

    // ---------------------------------------------------------------- fields
    bool IsHideAllAD = false;
    bool IsAutoPassLoading = true;
    std::vector<ADType> showNativeADList{ADType::Google, ADType::Honor, ADType::HonorHaiWai};
    std::vector<ADType> hideRewardADList{ADType::Honor};
    bool isRewardUnlockSameType = true;
    std::string StartSceneName = "Start";
    std::string MapSceneName = "Map";
    std::vector<ADType> guoNeiList{ADType::Honor, ADType::Oppo, ADType::Vivo};
    bool IsPingBiMoreGame = false;
    ADType aDType = ADType::Google;
    CompanyType companyType = CompanyType::Tovamo;
    bool isFirstStart = true;
    bool isPlaying = false;
    bool isLoading = false;
    Event openAdEndEvent;
    float lastADTime = 0;
    float targetADTime = 30;
    float touchTime = 0;
    static float bannerCloseTime;
    bool isInterADWhenSceneLoad = true;
    int HaiWaiInterADShowType = 0;
    bool IsRewardStandBY = false;
    float rewardIsStandBYTime = 0;
    bool IsInterStandBY = false;
    bool isNativeADShowing = false;
    bool isNativeADReady = false;
    std::vector<std::string> theNamesShowNativeAD{"map", "ditu", "地图"};
    std::vector<std::string> theNamesShowReview{""};
    bool isReviewShowing = false;
    int ReviewTime = 0;
    // Real seconds the Vivo login may take before the game goes on unfrozen.
    float loginTimeout = 10;

    // The single live manager, or null.
    static MyADManager* Instance();

    // ---------------------------------------------------------------- derived
    bool IsGuoNei() const;
    static bool StaticIsNativeADDisplayed();
    static bool IsHideReward();
    static bool IsRewardUnlockSameType();
    bool NextRewardIsInterView() const { return false; }

    // ---------------------------------------------------------------- consent
    // The consent screen asks that nothing leave before agreement.
    static void StartWaitsForConsent(bool wait);
    static bool WaitsForConsent();
    // Consent was given (now or before): the consent-driven start, once.
    void HonorInitEnd();
    void ShowAuthority();
    void ADInitStart();
    void Init();

    // ---------------------------------------------------------------- static entry points
    static void StaticShowBanner();
    static void StaticHideBanner();
    static void StaticShowADWhenTimeOver();
    static bool StaticShowADWhenTimeOver_guoNei();
    static bool StaticShowADWhenTimeOver_haiWai();
    static bool StaticShowADWhenTimeOver_Oppo();
    static void StaticResetTimeOver();
    static void StaticShowAdmobInterstitial();
    static void StaticShowAdmobInterstitial2();
    static void StaticShowChartBoostInterstitial();
    static void StaticShowJuHeInterstitial();
    // `owner` (optional): the actions run only while it lives.
    static void StaticShowRewardVideo(Action finishAction, Action closeAction, const Component* owner = nullptr);
    static void StaticShowNative();
    static void StaticCloseNative();
    static void ShowNewGame(const std::string& url);
    static void DownloadNewGame(const std::string& url);
    static void StaticRateUs() {}
    static void StaticRateUsWithAlert() {}

    // ---------------------------------------------------------------- instance operations
    void ShowBanner();
    void HideBanner();
    void ShowAdmobInterstitial();
    void ShowAdmobInterstitial2();
    void ShowChartBoostInterstitial();
    void ShowJuHeInterstitial();
    void ShowADWhenTimeOver();
    bool ShowADWhenTimeOver_guoNei();
    bool ShowADWhenTimeOver_haiWai();
    bool ShowADWhenTimeOver_Oppo();
    void ResetTimeOver();
    void ShowRewardVideo(Action finishAction, Action closeAction, const Component* owner = nullptr);
    void showNative();
    void closeNative();
    void showReview();
    void VivoExit();
    void MoreGame() {}
    void YinSi() {}
    void AddFirebaseInfo(const std::string& text);
    void AddFirebaseLevel(int level);
    void ShowOpenAD();
    void ShowOpenBackAD();
    void ShowSplashView();
    void CloseMusic();
    void OpenMusic();
    void ClearSave();
    void IsRewardReady();
    void IsInterReady();
    void GetAppList();
    void GetHuaWeiPara();
    void GetCountry();
    void SetRewardIsStandBY(bool flag);
    void SetInterIsStandBY(bool flag);
    void EditorInit();

    // ---------------------------------------------------------------- plugin callbacks
    // Delivers one answer of the plugin by callback name. Names outside the
    // table are logged and ignored (false).
    static bool Dispatch(const std::string& method, const std::string& text);
    static const std::vector<std::string>& CallbackNames();

    void onOpenSuccess(const std::string& text);
    void onOpenFail(const std::string& text);
    void onOpenEnd(const std::string& text);
    void CloseBanner(const std::string& text);
    void HideBannerCallback(const std::string& text);  // the plugin's "HideBanner": nothing
    void getBannerHeight(const std::string& text);
    void RewardSuccess(const std::string& text);
    void RewardFinish(const std::string& text);
    void RewardClose(const std::string& text);
    void ADInterIsReady(const std::string& text);
    void onNativeClose(const std::string& text);
    void onNativeSuccess(const std::string& text);
    void SetAppList(const std::string& text);
    void SetHuaWeiPara(const std::string& text);
    void SetCountry(const std::string& text);
    void HuaWeiInterFinish(const std::string& text);
    void VivoLoginEnd(const std::string& text);
    void CloseMusicCallback(const std::string& text);
    void OpenMusicCallback(const std::string& text);

    // ---------------------------------------------------------------- what the loader asks
    bool IsNativeADDisplayed() const;
    void IsNativeReady();
    void StaticShowReview();
    // When loading begins (the screen is covered) and when the new scene is up.
    void OnSceneLoadStart();
    void OnSceneLoadEnd();
    void PrepareNativeLoadingScreen(GameObject& screen);

    // ---------------------------------------------------------------- lifecycle
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Whether the reward request in flight still has actions to run.
    bool HasRewardActions() const;
    // The music is silenced for an advert.
    bool IsMusicSilencedForAd() const { return musicSilenced_; }

private:
    struct RewardActions {
        Action finish;
        Action close;
        Handle<Component> owner;
        bool owned = false;
        bool alive() const { return !owned || owner.get() != nullptr; }
    };

    bool isTheInstance() const;
    bool interstitialGate(bool reviewAndNative, bool googleSceneTest, bool oppoRefuses);
    bool timedRotationDue();
    int nextRotationCount();
    void wakeUpCalls();
    void hideRewardViews();
    StartCanvasPeer* startCanvas() const;
    std::string activeSceneLower() const;
    // The actions of the request in flight, cleared; none when there is no
    // request or its owner is gone.
    std::optional<RewardActions> takeRewardActions(const char* answer);

    // The manager's answers to the scene loader.
    class LoaderAnswers : public SceneLoadAds {
    public:
        explicit LoaderAnswers(MyADManager& m) : m_(m) {}
        bool IsNativeADDisplayed() const override { return m_.IsNativeADDisplayed(); }
        bool IsHideAllAD() const override { return m_.IsHideAllAD; }
        bool IsHonorHaiWai() const override { return m_.aDType == ADType::HonorHaiWai; }
        bool isNativeADReady() const override { return m_.isNativeADReady; }
        const std::vector<std::string>& theNamesShowNativeAD() const override { return m_.theNamesShowNativeAD; }
        const std::vector<std::string>& theNamesShowReview() const override { return m_.theNamesShowReview; }
        void IsNativeReady() override { m_.IsNativeReady(); }
        void StaticShowReview() override { m_.StaticShowReview(); }
        void OnSceneLoadStart() override { m_.OnSceneLoadStart(); }
        void OnSceneLoadEnd() override { m_.OnSceneLoadEnd(); }
        void PrepareNativeLoadingScreen(GameObject& screen) override { m_.PrepareNativeLoadingScreen(screen); }

    private:
        MyADManager& m_;
    };
    LoaderAnswers loaderAnswers_{*this};
    RewardActions reward_;
    bool wakeUpSent_ = false;
    bool consentStarted_ = false;
    // Vivo login.
    bool loginPending_ = false;
    double loginStartReal_ = 0;
    TimeFreeze::Token loginFreeze_ = 0;
    // Music silenced for an advert, and whether it was heard before.
    bool musicSilenced_ = false;
    bool musicWasMuted_ = false;
};

}  // namespace fl
