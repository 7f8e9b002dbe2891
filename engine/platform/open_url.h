#pragma once
// Opening an address in the browser or the app store. Only http:, https: and
// store links (market:) are opened; anything else (file:, javascript:, an
// empty text, a text with control characters, ...) is refused with a warning.
#include <functional>
#include <string>
#include <string_view>

namespace fl {

// Receives every accepted address and opens it; returns whether it could.
using UrlLauncher = std::function<bool(const std::string& url)>;

// True when the address was accepted and handed to the launcher successfully.
bool openUrl(std::string_view url);

// The scheme ("https") when the address may be opened, or empty.
// `reason` (when given) receives why it is refused.
std::string allowedUrlScheme(std::string_view url, std::string* reason = nullptr);

// Replaces the launcher (tests); an empty function restores the desktop one.
void setUrlLauncher(UrlLauncher launcher);

// The desktop launcher: starts `xdg-open URL` (no shell) without waiting for
// it; a helper thread collects the finished process.
bool launchWithXdgOpen(const std::string& url);

}  // namespace fl
