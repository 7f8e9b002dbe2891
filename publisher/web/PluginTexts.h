#pragma once
// The texts the native plugin hands the publisher layer, read as the game
// needs them. They come from outside the game and may be anything.
#include <string>
#include <string_view>
#include <vector>

namespace fl::publisher {

// The app's parameters, "code|package". A text without "|" is the code alone
// (no package); only the first "|" splits.
struct AppPara {
    std::string appCode;
    std::string appBag;  // package name
};
AppPara readAppPara(std::string_view text);

// The installed apps, "a,b,c": the package names, empty pieces and blanks
// around names dropped.
std::vector<std::string> readInstalledApps(std::string_view text);

}  // namespace fl::publisher
