#include "app/consent_setup.h"

namespace fl::app {
namespace {

ConsentSetup g_setup;

// A play script plays the game, not its consent screen, unless it asks.
std::string consentByDefault(const Options& o) { return o.script.empty() ? "ask" : "off"; }

}  // namespace

void registerConsentOptions() {
    registerExtraOption({"consent", "ask|off", "ask for the privacy consent (default; off with --script)"});
}

std::string consentOptionsError(const Options& o) {
    const std::string v = extraOption(o, "consent", consentByDefault(o));
    return v == "ask" || v == "off" ? std::string{} : "--consent takes ask or off";
}

void setUpConsent(const Options& o) {
    g_setup = ConsentSetup{};
    g_setup.ask = extraOption(o, "consent", consentByDefault(o)) == "ask";
}

const ConsentSetup& consentSetup() { return g_setup; }

}  // namespace fl::app
