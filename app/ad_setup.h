#pragma once
// The command line's ad options and the start-up they steer:
//   --ads on|off           adverts on (default) or off (the game without them);
//                          a play script runs without them unless it asks
//   --ad-backend NAME      Google (default), Tencent, Honor, HonorHaiWai, Oppo, Vivo
//   --ad-brand NAME        Tovamo (default), brambix, kestrix, all
// With adverts on, the desktop plays them through the simulated plugin.
#include "app/options.h"

#include <string>

namespace fl {
class Engine;
}

namespace fl::app {

void registerAdOptions();
// Empty when the ad options are valid, else what is wrong.
std::string adOptionsError(const Options& options);
// Sets the build's back-end and brand and, with adverts on, installs the
// simulated plugin. Runs before the first scene is built.
void setUpAds(const Options& options, Engine& engine);

}  // namespace fl::app
