/*
 * Turns the command line into a running game: the extra options are registered, the arguments
 * parsed and checked, and a Host is made from the result and run. A refused command line returns
 * 2, a request for help returns 0, and otherwise the host's status is returned.
 */
#include "app/ad_setup.h"
#include "app/command_line.h"
#include "app/consent_setup.h"
#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/memory.h"

#include <cstdio>

int main(int argc, char** argv) {
    fl::returnLargeBlocksToTheSystem();
    fl::app::registerExtraOption({"publisher", "URL", "publisher web services, e.g. http://127.0.0.1:8080"});
    std::vector<std::string> args(argv + 1, argv + argc);
    fl::app::registerAdOptions();
    fl::app::registerConsentOptions();
    fl::app::ParseResult parsed = fl::app::parseCommandLine(args);
    // Help skips the ad and consent checks, so a wrong value there cannot hide the usage text.
    if (parsed.options && !parsed.options->help) {
        std::string bad = fl::app::adOptionsError(*parsed.options);
        if (bad.empty()) bad = fl::app::consentOptionsError(*parsed.options);
        if (!bad.empty()) parsed = {std::nullopt, bad};
    }
    if (!parsed.options) {
        std::fprintf(stderr, "fairyland: %s\n\n%s", parsed.error.c_str(), fl::app::usage().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(fl::app::usage().c_str(), stdout);
        return 0;
    }
    fl::app::Host host(*parsed.options);
    return host.run();
}
