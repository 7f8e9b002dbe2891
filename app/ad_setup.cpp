/*
 * Declares the advert options, checks them and turns them into the current AdBuild. The check
 * reports the first bad value, and set-up then reads the same options afresh with the same
 * defaults. A default changed in one of the two must change in the other.
 */
#include "app/ad_setup.h"

#include "ads/AdBuild.h"
#include "ads/sim/SimAds.h"
#include "engine/core/log.h"

namespace fl::app {

void registerAdOptions() {
    registerExtraOption({"ads", "on|off", "adverts on or off (default on; off with --script)"});
    registerExtraOption({"ad-backend", "NAME", "ad back-end: Google (default), Tencent, Honor, HonorHaiWai, Oppo, Vivo"});
    registerExtraOption({"ad-brand", "NAME", "publisher brand: Tovamo (default), brambix, kestrix, all"});
}

namespace {

// A play script plays the game without adverts unless it asks for them.
std::string adsByDefault(const Options& o) { return o.script.empty() ? "on" : "off"; }

}  // namespace

std::string adOptionsError(const Options& o) {
    const std::string ads = extraOption(o, "ads", adsByDefault(o));
    if (ads != "on" && ads != "off") return "--ads takes on or off";
    const std::string backend = extraOption(o, "ad-backend", "Google");
    // All parses as a valid type but is no single back-end to install, so it is refused here; the
    // brand below may be all.
    if (auto t = adTypeFromName(backend); !t || *t == ADType::All)
        return "--ad-backend takes Google, Tencent, Honor, HonorHaiWai, Oppo or Vivo";
    if (!companyTypeFromName(extraOption(o, "ad-brand", "Tovamo"))) return "--ad-brand takes Tovamo, brambix, kestrix or all";
    return {};
}

void setUpAds(const Options& o, Engine& engine) {
    AdBuild& b = AdBuild::current();
    b.enabled = extraOption(o, "ads", adsByDefault(o)) == "on";
    // An unknown name quietly becomes the default here; telling the user is left to
    // adOptionsError.
    b.backend = adTypeFromName(extraOption(o, "ad-backend", "Google")).value_or(ADType::Google);
    b.brand = companyTypeFromName(extraOption(o, "ad-brand", "Tovamo")).value_or(CompanyType::Tovamo);
    // Back-end and brand are set even with adverts off; only the plugin is skipped.
    if (!b.enabled) {
        log::info("adverts are off");
        return;
    }
    log::info("adverts on: back-end {}, brand {}, simulated plugin", adTypeName(b.backend), companyTypeName(b.brand));
    ads::sim::install(engine, b.backend);
}

}  // namespace fl::app
