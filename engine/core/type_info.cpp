/*
 * Looks up component types and their operations at run time. isA and findOp both climb the base
 * pointers of a TypeInfo, nearest type first, while the functions in types share one name-sorted
 * map that registerType fills and the others read. The map holds bare pointers, so a registered
 * TypeInfo must outlive later lookups.
 */
#include "engine/core/type_info.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

#include <map>

namespace fl {

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const Operation* TypeInfo::findOp(std::string_view opName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->ops.find(std::string(opName));
        if (it != t->ops.end()) return &it->second;
    }
    return nullptr;
}

namespace types {
namespace {
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    // Built on first use, so registrations made by static initialisers in other .cpp files find a
    // live map whatever order they run in.
    static std::map<std::string, const TypeInfo*, std::less<>> r;
    return r;
}
}  // namespace

void registerType(const TypeInfo* info) {
    // emplace keeps an existing entry, so of two types with one name the first registered stays
    // reachable by name.
    auto [it, inserted] = registry().emplace(info->name, info);
    if (!inserted && it->second != info) log::warn("two component types are named \"{}\"", info->name);
}

const TypeInfo* byName(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::unique_ptr<Component> create(std::string_view name) {
    const TypeInfo* t = byName(name);
    if (!t) {
        log::warn("no component type is named \"{}\"", name);
        return nullptr;
    }
    if (!t->factory) {
        log::warn("component type \"{}\" cannot be created by name", name);
        return nullptr;
    }
    return t->factory();
}

std::vector<const TypeInfo*> all() {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : registry()) out.push_back(t);
    return out;
}

}  // namespace types
}  // namespace fl
