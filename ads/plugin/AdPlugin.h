#pragma once
// The native ad plugin as the game sees it: calls go out by method name,
// fire and forget, with no argument or one text; answers come back later on
// the main thread as (callback name, text). The names below are the ones the
// plugin knows, letter for letter; nothing else is sent.
//
// The process's plugin is the engine's native bridge (the real one on a
// phone, the simulator on the desktop and in tests); AdPlugin only adds the
// names and the log of every call.
#include <array>
#include <string>
#include <string_view>

namespace fl::ads {

namespace call {
inline constexpr const char* IsBannerReady = "IsBannerReady";
inline constexpr const char* GetCountry = "GetCountry";
inline constexpr const char* GetPara = "GetPara";
inline constexpr const char* GetAppList = "GetAppList";
inline constexpr const char* UMengStart = "UMengStart";
inline constexpr const char* showAuthority = "showAuthority";
inline constexpr const char* initLogin = "initLogin";
inline constexpr const char* showOpen = "showOpen";
inline constexpr const char* showOpenBack = "showOpenBack";
inline constexpr const char* ShowSplash = "ShowSplash";
inline constexpr const char* ShowBanner = "ShowBanner";
inline constexpr const char* HideBanner = "HideBanner";
inline constexpr const char* ShowAdmobInterstitial = "ShowAdmobInterstitial";
inline constexpr const char* ShowChartBoostInterstitial = "ShowChartBoostInterstitial";
inline constexpr const char* ShowInterstitialJuHe = "ShowInterstitialJuHe";
inline constexpr const char* ShowRewardVideo = "ShowRewardVideo";
inline constexpr const char* IsRewardVideoReady = "IsRewardVideoReady";
inline constexpr const char* RewardReload = "RewardReload";
inline constexpr const char* IsInterViewReady = "IsInterViewReady";
inline constexpr const char* IsNativeReady = "IsNativeReady";
inline constexpr const char* showNative = "showNative";
inline constexpr const char* closeNative = "closeNative";
inline constexpr const char* showReview = "showReview";
inline constexpr const char* addFirebaseInfo = "addFirebaseInfo";
inline constexpr const char* addFirebaseLevel = "addFirebaseLevel";
inline constexpr const char* onApp = "onApp";
inline constexpr const char* onDownApp = "onDownApp";
inline constexpr const char* ShowNewGame = "ShowNewGame";
inline constexpr const char* ShowCommon = "ShowCommon";
inline constexpr const char* ShowExit = "ShowExit";
inline constexpr const char* onVivoExitDialog = "onVivoExitDialog";
inline constexpr const char* RateUs = "RateUs";
}  // namespace call

// Every method the game may call.
inline constexpr std::array<const char*, 32> kCalls = {
    call::IsBannerReady, call::GetCountry, call::GetPara, call::GetAppList, call::UMengStart,
    call::showAuthority, call::initLogin, call::showOpen, call::showOpenBack, call::ShowSplash,
    call::ShowBanner, call::HideBanner, call::ShowAdmobInterstitial, call::ShowChartBoostInterstitial,
    call::ShowInterstitialJuHe, call::ShowRewardVideo, call::IsRewardVideoReady, call::RewardReload,
    call::IsInterViewReady, call::IsNativeReady, call::showNative, call::closeNative, call::showReview,
    call::addFirebaseInfo, call::addFirebaseLevel, call::onApp, call::onDownApp, call::ShowNewGame,
    call::ShowCommon, call::ShowExit, call::onVivoExitDialog, call::RateUs,
};

namespace callback {
inline constexpr const char* onOpenSuccess = "onOpenSuccess";
inline constexpr const char* onOpenFail = "onOpenFail";
inline constexpr const char* onOpenEnd = "onOpenEnd";
inline constexpr const char* CloseBanner = "CloseBanner";
inline constexpr const char* HideBanner = "HideBanner";
inline constexpr const char* getBannerHeight = "getBannerHeight";
inline constexpr const char* RewardSuccess = "RewardSuccess";
inline constexpr const char* RewardFinish = "RewardFinish";
inline constexpr const char* RewardClose = "RewardClose";
inline constexpr const char* ADInterIsReady = "ADInterIsReady";
inline constexpr const char* onNativeClose = "onNativeClose";
inline constexpr const char* onNativeSuccess = "onNativeSuccess";
inline constexpr const char* SetAppList = "SetAppList";
inline constexpr const char* SetHuaWeiPara = "SetHuaWeiPara";
inline constexpr const char* SetCountry = "SetCountry";
inline constexpr const char* HuaWeiInterFinish = "HuaWeiInterFinish";
inline constexpr const char* VivoLoginEnd = "VivoLoginEnd";
// The plugin may also silence the music around a full-screen advert.
inline constexpr const char* CloseMusic = "CloseMusic";
inline constexpr const char* OpenMusic = "OpenMusic";
}  // namespace callback

bool isCallName(std::string_view name);

// Sends a call to the process's plugin and logs it ("ADS call <method>"; a
// text argument is logged made safe, see safeText).
void send(const char* method);
void send(const char* method, const std::string& text);

// Whether a link may be handed to the plugin to open: a "market:", "https:"
// or "http:" address with something after the scheme, or a bare package
// name ("com.example.game"). Anything else ("javascript:", "file:",
// "intent:", an empty text) is refused.
bool isOpenableLink(std::string_view link);

// A text from outside the game (the plugin, the web) made fit for one log
// line: at most `maxBytes` bytes (cut on a character boundary, "…" added),
// control characters written as \n, \t, \r or \xHH, backslashes doubled.
std::string safeText(std::string_view text, std::size_t maxBytes = 256);

}  // namespace fl::ads
