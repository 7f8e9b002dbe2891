/*
 * Reads a Value as the type an operation's parameter wants, converting between alternatives
 * instead of failing. Each function tests the alternatives in turn and ends in null, empty text,
 * zero or false when none fits, so an operation called without an argument still runs.
 */
#include "engine/core/value.h"

#include "engine/core/game_object.h"

#include <charconv>
#include <cmath>
#include <spdlog/fmt/fmt.h>

namespace fl {

GameObject* asObject(const Value& v) {
    if (auto h = std::get_if<Handle<GameObject>>(&v)) return h->get();
    return nullptr;
}

std::string asString(const Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto f = std::get_if<float>(&v)) return fmt::format("{}", *f);
    if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto o = asObject(v)) return o->name();
    return {};
}

float asFloat(const Value& v) {
    if (auto f = std::get_if<float>(&v)) return *f;
    if (auto i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
    if (auto s = std::get_if<std::string>(&v)) {
        try {
            // stof ignores what follows a leading number, so "2.5x" gives 2.5; it throws when
            // there is no number or it is out of range, which becomes 0.
            return std::stof(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

int asInt(const Value& v) {
    if (auto i = std::get_if<int>(&v)) return *i;
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would give 2
    // and -2.
    if (auto f = std::get_if<float>(&v)) return static_cast<int>(std::lround(*f));
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto s = std::get_if<std::string>(&v)) {
        int out = 0;
        // Parsing stops at the first non-digit and skips no leading space: "3.7" gives 3, though
        // the float 3.7 gives 4, and " 12" gives 0.
        auto r = std::from_chars(s->data(), s->data() + s->size(), out);
        return r.ec == std::errc() ? out : 0;
    }
    return 0;
}

bool asBool(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto i = std::get_if<int>(&v)) return *i != 0;
    if (auto f = std::get_if<float>(&v)) return *f != 0;
    // Only these exact spellings count: "True" and "2" are false, though the int 2 is true.
    if (auto s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1";
    return asObject(v) != nullptr;
}

}  // namespace fl
