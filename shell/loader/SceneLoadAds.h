#pragma once
// What the scene loader asks of the ad manager: which loading screen to show
// and when a load starts and ends. The ad manager registers itself here when
// it wakes; with none registered every load takes the generic screen.
#include <functional>
#include <string>
#include <vector>

namespace fl {

class GameObject;

class SceneLoadAds {
public:
    virtual ~SceneLoadAds() = default;

    // The build shows native ads.
    virtual bool IsNativeADDisplayed() const = 0;
    virtual bool IsHideAllAD() const = 0;
    // The back-end is the overseas one whose native ads must be asked for.
    virtual bool IsHonorHaiWai() const = 0;
    virtual bool isNativeADReady() const = 0;
    // Lower-case scene names.
    virtual const std::vector<std::string>& theNamesShowNativeAD() const = 0;
    virtual const std::vector<std::string>& theNamesShowReview() const = 0;
    // Asks the plugin whether a native ad is ready.
    virtual void IsNativeReady() = 0;
    virtual void StaticShowReview() = 0;
    // The screen is covered, the loading screen is about to show.
    virtual void OnSceneLoadStart() = 0;
    // The new scene is active and fading in.
    virtual void OnSceneLoadEnd() = 0;
    // The native-ad loading screen is about to show: the ad manager may give
    // it its load animation.
    virtual void PrepareNativeLoadingScreen(GameObject& screen) { (void)screen; }

    static SceneLoadAds* current();
    static void setCurrent(SceneLoadAds* ads);
};

// The animation a native-ad loading screen plays; the loader waits for it to
// finish before it lets the new scene in.
class LoadingScreenAnimation {
public:
    virtual ~LoadingScreenAnimation() = default;
    virtual void PlayLoading(std::function<void()> finished) = 0;
};

}  // namespace fl
