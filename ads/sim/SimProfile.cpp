/*
 * Holds the table of which formats each ad type offers, which the plugin asks through has() before
 * it shows an advert, and the names its notes use for them.
 */
#include "ads/sim/SimProfile.h"

namespace fl::ads::sim {

std::string_view formatName(Format f) {
    switch (f) {
        case Format::Banner: return "banner";
        case Format::Interstitial: return "interstitial";
        case Format::ChartBoost: return "second-network interstitial";
        case Format::JuHe: return "mediation interstitial";
        case Format::Reward: return "rewarded video";
        case Format::Native: return "native advert";
        case Format::Open: return "open advert";
        case Format::Review: return "review prompt";
        case Format::Login: return "login";
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return "?";
}

bool Profile::has(Format f) const {
    switch (f) {
        case Format::Banner: return banner;
        case Format::Interstitial: return interstitial;
        case Format::ChartBoost: return chartBoost;
        case Format::JuHe: return juHe;
        case Format::Reward: return reward;
        case Format::Native: return native;
        case Format::Open: return open;
        case Format::Review: return review;
        case Format::Login: return login;
    }
    return false;
}

Profile Profile::of(ADType type) {
    // Starts from the member defaults, where banner, interstitial, reward and open are on; the
    // cases below only switch further formats on. Vivo, for example, has those four and login.
    Profile p;
    p.type = type;
    switch (type) {
        case ADType::Google:
            p.chartBoost = true;
            p.native = true;
            p.review = true;
            break;
        case ADType::Tencent: p.chartBoost = true; break;
        case ADType::Honor:
        case ADType::HonorHaiWai: p.native = true; break;
        case ADType::Oppo: p.juHe = true; break;
        case ADType::Vivo: p.login = true; break;
        // Keeps just the defaults.
        case ADType::All: break;
    }
    return p;
}

}  // namespace fl::ads::sim
