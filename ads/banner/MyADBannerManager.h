#pragma once
// The banner's height as the views that make room for it read it.
namespace fl {

struct MyADBannerManager {
    // In UI units; 0 or less until the plugin has reported a height.
    static int BannerHeight;
    // True between a shown and a hidden banner.
    static bool IsShowing;
    // BannerHeight while a banner shows, else 0.
    static int GetBannerHeight() { return IsShowing ? BannerHeight : 0; }
};

}  // namespace fl
