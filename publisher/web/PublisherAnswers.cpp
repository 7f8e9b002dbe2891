/*
 * Turns raw answer bodies into typed values. The body readers all go through successData, which
 * checks size, nesting, syntax, status and data in that order, so the field code runs only on a
 * JSON object. The app lists then share readApps, while the policy and advert readers take their
 * fields straight from that object. An empty optional means the whole answer failed; a present
 * value can still hold empty strings or an empty list. packageOfLink works apart from this, on a
 * link already read.
 */
#include "publisher/web/PublisherAnswers.h"

#include "engine/core/log.h"
#include "engine/net/json_util.h"

namespace fl::publisher {
namespace {

using nlohmann::json;

// How deep the text nests its objects and lists, counted without parsing
// (brackets inside strings do not count); stops counting past `limit`.
int nestingDepth(std::string_view text, int limit) {
    // Example: {"a":[1]} gives 2, while {"a":"[["} gives 1 because the inner brackets are text.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the byte after a backslash, so an escaped quote does not end the string and
            // let later brackets be miscounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 64 the scan ends at the 65th open level, which is all the caller's
            // comparison needs.
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// The answer's `data` object when the body is within bounds, parses, and its
// `status` is the text `success`; otherwise nothing (and a log line).
std::optional<json> successData(std::string_view body, std::string_view success, std::string_view what) {
    // The cheap checks come first, so an oversized body is never scanned and a too deep one never
    // reaches the parser. A body of exactly the cap passes.
    if (body.size() > kMaxAnswerBytes) {
        log::warn("publisher: {} answer of {} bytes is over the cap of {}", what, body.size(), kMaxAnswerBytes);
        return std::nullopt;
    }
    if (nestingDepth(body, kMaxAnswerDepth) > kMaxAnswerDepth) {
        log::warn("publisher: {} answer nests deeper than {}", what, kMaxAnswerDepth);
        return std::nullopt;
    }
    json root = parseJson(body, what);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto status = root.find("status");
    // The type test must stay before get_ref, which throws when the value is not a string.
    if (status == root.end() || !status->is_string() || status->get_ref<const std::string&>() != success) {
        return std::nullopt;
    }
    const auto data = root.find("data");
    if (data == root.end() || !data->is_object()) return std::nullopt;
    return std::move(*data);
}

// Each object element of data.apps, read by `readOne`.
template <typename App, typename ReadOne>
std::vector<App> readApps(const json& data, ReadOne readOne) {
    std::vector<App> apps;
    // An item with missing fields is still kept, with those fields empty; the result can therefore
    // be shorter than the list only through non-object items.
    const json list = jsonArray(data, "apps");
    apps.reserve(list.size());
    for (const json& item : list)
        if (item.is_object()) apps.push_back(readOne(item));
    return apps;
}

}  // namespace

std::optional<std::vector<DomesticApp>> readDomesticAppList(std::string_view body) {
    auto data = successData(body, "success", "domestic game list");
    if (!data) return std::nullopt;
    return readApps<DomesticApp>(*data, [](const json& a) {
        return DomesticApp{jsonString(a, "app_name"), jsonString(a, "app_image"), jsonString(a, "app_link"),
                           jsonString(a, "is_recommend")};
    });
}

std::optional<std::string> readDomesticPolicy(std::string_view body) {
    auto data = successData(body, "success", "domestic policy");
    if (!data) return std::nullopt;
    return jsonString(*data, "p_content");
}

std::optional<std::vector<OverseasApp>> readOverseasAppList(std::string_view body) {
    auto data = successData(body, "200", "overseas game list");
    if (!data) return std::nullopt;
    return readApps<OverseasApp>(*data, [](const json& a) {
        return OverseasApp{jsonString(a, "app_bag"),   jsonString(a, "tag_name"), jsonString(a, "app_name"),
                           jsonString(a, "app_image"), jsonString(a, "app_url"),  jsonString(a, "app_code")};
    });
}

std::optional<Advert> readAdvert(std::string_view body) {
    auto data = successData(body, "200", "advert");
    if (!data) return std::nullopt;
    const json& d = *data;
    return Advert{jsonString(d, "advert_id"), jsonString(d, "advert_bag"), jsonString(d, "ios_id"),
                  jsonString(d, "landscape_image"), jsonString(d, "portrait_image")};
}

std::optional<std::string> readOverseasPolicy(std::string_view body) {
    auto data = successData(body, "200", "overseas policy");
    if (!data) return std::nullopt;
    return jsonString(*data, "content");
}

std::string packageOfLink(std::string_view link) {
    // Only the first "=" splits: "id=a=b" gives "a=b", and "id=" gives an empty name. Without a
    // later "&", find returns npos and substr takes the whole rest.
    const std::size_t eq = link.find('=');
    if (eq == std::string_view::npos) return std::string(link);
    const std::string_view rest = link.substr(eq + 1);
    return std::string(rest.substr(0, rest.find('&')));
}

}  // namespace fl::publisher
