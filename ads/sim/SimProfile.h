#pragma once
// What the simulated ad plugin offers on each back-end: which formats exist.
#include "ads/manager/ADType.h"

#include <string_view>

namespace fl::ads::sim {

enum class Format {
    Banner,
    Interstitial,  // "ShowAdmobInterstitial"
    ChartBoost,    // "ShowChartBoostInterstitial"
    JuHe,          // "ShowInterstitialJuHe", the mediation network
    Reward,
    Native,
    Open,
    Review,
    Login,
};

std::string_view formatName(Format f);

struct Profile {
    ADType type = ADType::Google;
    bool banner = true;
    bool interstitial = true;
    bool chartBoost = false;
    bool juHe = false;
    bool reward = true;
    bool native = false;
    bool open = true;
    bool review = false;
    bool login = false;

    bool has(Format f) const;
    // The formats of one back-end.
    static Profile of(ADType type);
};

}  // namespace fl::ads::sim
