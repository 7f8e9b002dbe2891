#pragma once
// The game's command line together with the options its play script asks for
// in its "#!" lines. The script's options come first and the command line
// after, so what is given on the command line wins.
#include "app/options.h"

#include <string>
#include <vector>

namespace fl::app {

ParseResult parseCommandLine(const std::vector<std::string>& args);

}  // namespace fl::app
