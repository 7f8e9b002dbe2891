#pragma once
// The parts of the publisher layer the ad manager works with. Each registers
// itself here while it lives; the manager skips a step whose part is missing
// (a missing optional part disables its feature).
#include <functional>
#include <string>
#include <vector>

namespace fl {

// A store start-up canvas (domestic or overseas).
class StartCanvasPeer {
public:
    virtual ~StartCanvasPeer() = default;
    // No more-games page open, no exit or recommendation dialog showing, the
    // active scene not in the no-banner list.
    virtual bool IsCanShowBanner() const = 0;
    // Lower-case scene names.
    virtual const std::vector<std::string>& sceneNameList_NoBanner() const = 0;
    virtual const std::vector<std::string>& sceneNameList_ShowLYAD() const = 0;
    virtual const std::vector<std::string>& sceneNameList_ShowJuHe() const = 0;
    // Relays of the plugin's answers.
    virtual void SetAppList(const std::string& text) = 0;
    virtual void SetPara(const std::string& text) = 0;
    virtual void SetCountry(const std::string& code, bool fromPlugin) = 0;
};

// The scene's own list of scenes without a banner.
class NoBannerPeer {
public:
    virtual ~NoBannerPeer() = default;
    virtual bool IsCanShowBanner() const = 0;
};

struct AdPeers {
    static StartCanvasPeer* overseasCanvas;
    static StartCanvasPeer* domesticCanvas;
    static NoBannerPeer* noBannerList;
    // The house interstitial and the recommendation dialog.
    static std::function<void()> showHouseInterstitial;
    static std::function<void()> showRecommendation;
    // The "no video available" view.
    static std::function<void()> showMissReward;
    static std::function<void()> hideMissRewardImmediately;
};

}  // namespace fl
