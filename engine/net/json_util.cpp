/*
 * Reads single fields out of parsed JSON, giving a default when a field does not fit. The three
 * field readers share one lookup, which gives null both for a missing key and for a value that is
 * not an object. A discarded value from parseJson can therefore be passed straight to them and
 * yields the defaults.
 */
#include "engine/net/json_util.h"

#include "engine/core/log.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace fl {
namespace {

// The result points into `object`, so it must not be used after that value changes or goes away.
const nlohmann::json* field(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<int> intFromText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is dropped here and "+5" reads as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at the p and is refused. A number too large for
    // int sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> intFromDouble(double d) {
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    // The range is checked before the cast, because converting an out-of-range double to int is
    // undefined behaviour. 200.0 passes, 3e9 does not.
    if (d < static_cast<double>(std::numeric_limits<int>::min()) ||
        d > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(d);
}

}  // namespace

nlohmann::json parseJson(std::string_view text, std::string_view what) {
    // The last argument turns parse exceptions off, so a syntax error comes back as a discarded
    // value.
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        // The start of the text, on one line: control characters and quotes
        // are shown as escapes, so a body cannot write log lines of its own.
        constexpr std::size_t kShown = 80;
        std::string shown;
        for (unsigned char c : text.substr(0, kShown)) {
            if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') shown += fmt::format("\\x{:02X}", c);
            else shown.push_back(static_cast<char>(c));
        }
        log::warn("{}: not valid JSON ({} bytes): \"{}{}\"", what, text.size(), shown,
                  text.size() > kShown ? "..." : "");
    }
    return value;
}

std::string jsonString(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
    const nlohmann::json* v = field(object, key);
    if (v == nullptr) return std::string(fallback);
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return v->dump();
    return std::string(fallback);
}

int jsonInt(const nlohmann::json& object, std::string_view key, int fallback) {
    const nlohmann::json* v = field(object, key);
    if (v == nullptr) return fallback;
    std::optional<int> value;
    // Unsigned is tested first because is_number_integer() is true for unsigned values too. Read
    // as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) value = static_cast<int>(u);
    } else if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            value = static_cast<int>(i);
    } else if (v->is_number_float()) {
        value = intFromDouble(v->get<double>());
    } else if (v->is_string()) {
        value = intFromText(v->get_ref<const std::string&>());
    }
    return value.value_or(fallback);
}

nlohmann::json jsonArray(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = field(object, key);
    if (v == nullptr || !v->is_array()) return nlohmann::json::array();
    return *v;
}

}  // namespace fl
