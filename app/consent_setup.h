#pragma once
// The command line's consent option and the consent screen of the first
// scene:
//   --consent ask|off   ask for the privacy consent at the first start
//                       (default), or build without the screen; a play
//                       script runs without it unless it asks
#include "app/options.h"
#include "publisher/consent/ConsentScreen.h"

#include <string>

namespace fl::app {

void registerConsentOptions();
// Empty when the option is valid, else what is wrong.
std::string consentOptionsError(const Options& options);
// Remembers what the first scene's consent screen is to be.
void setUpConsent(const Options& options);
const ConsentSetup& consentSetup();

}  // namespace fl::app
