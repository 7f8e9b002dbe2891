#pragma once
// The one argument a named operation may take: nothing, an object, a text or
// a number. Messages set up in scenes carry an object; native answers carry a text.
#include "engine/core/object.h"

#include <string>
#include <variant>

namespace fl {

class GameObject;

using Value = std::variant<std::monostate, Handle<GameObject>, std::string, float, int, bool>;

inline bool isEmpty(const Value& v) { return std::holds_alternative<std::monostate>(v); }
GameObject* asObject(const Value& v);
std::string asString(const Value& v);
float asFloat(const Value& v);
int asInt(const Value& v);
bool asBool(const Value& v);

}  // namespace fl
