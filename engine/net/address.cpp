/*
 * Decides whether an address may be fetched by letting libcurl's URL parser take it apart, then
 * checking its scheme and host. The first failed check returns its reason, and passing them all
 * returns an empty text. Nothing is sent over the network here.
 */
#include "engine/net/address.h"

#include <curl/curl.h>

#include <spdlog/fmt/fmt.h>

#include <memory>

namespace fl::web {
namespace {

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextFree {
    void operator()(char* p) const { curl_free(p); }
};

}  // namespace

std::string addressProblem(std::string_view url) {
    // A string_view may hold a zero byte, but c_str() below would end there, and only the part
    // before it would be judged.
    if (url.empty() || url.find('\0') != std::string_view::npos) return "not a valid address";
    std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed) return "not a valid address (out of memory)";
    const std::string text(url);
    // Any scheme is parsed so that a refused one can be named in the answer.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return "not a valid address";
    char* rawScheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK || rawScheme == nullptr)
        return "not a valid address";
    // Text from curl_url_get belongs to the caller; the owner frees it on each return path and
    // must outlive the view s.
    std::unique_ptr<char, TextFree> scheme(rawScheme);
    const std::string_view s(scheme.get());
    if (s != "http" && s != "https") return fmt::format("scheme '{}' is not allowed (http and https only)", s);
    char* rawHost = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK || rawHost == nullptr)
        return "not a valid address (no host)";
    std::unique_ptr<char, TextFree> host(rawHost);
    if (host.get()[0] == '\0') return "not a valid address (no host)";
    return {};
}

}  // namespace fl::web
