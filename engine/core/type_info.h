#pragma once
// Component types: their names, base types, a factory (components are
// creatable by type name) and the table of operations callable by name.
//
// A component class declares itself with FL_COMPONENT(Type, Base) inside the
// class, and registers its operations once in its .cpp:
//
//   FL_REGISTER_COMPONENT(Lv1GameManager) {
//       t.op("Play", &Lv1GameManager::Play);
//       t.op("ShowItem", &Lv1GameManager::ShowItem);   // void ShowItem(GameObject*)
//   }
//
// Operations take no argument or one (an object, a text, a number).
#include "engine/core/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace fl {

class Component;
class GameObject;

using Operation = std::function<void(Component&, const Value&)>;

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    std::unordered_map<std::string, Operation> ops;

    bool isA(const TypeInfo& other) const;
    // The operation of that name on this type or its nearest base that has one.
    const Operation* findOp(std::string_view opName) const;
};

namespace types {
void registerType(const TypeInfo* info);
const TypeInfo* byName(std::string_view name);
std::unique_ptr<Component> create(std::string_view name);
std::vector<const TypeInfo*> all();
}  // namespace types

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <typename C>
    void op(const std::string& name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.ops[name] = [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); };
    }
    template <typename C>
    void op(const std::string& name, void (C::*fn)(GameObject*)) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.ops[name] = [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(asObject(v)); };
    }
    template <typename C>
    void op(const std::string& name, void (C::*fn)(const std::string&)) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.ops[name] = [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(asString(v)); };
    }
    template <typename C>
    void op(const std::string& name, void (C::*fn)(float)) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.ops[name] = [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(asFloat(v)); };
    }
    template <typename C>
    void op(const std::string& name, void (C::*fn)(int)) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.ops[name] = [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(asInt(v)); };
    }
    template <typename C>
    void op(const std::string& name, void (C::*fn)(bool)) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.ops[name] = [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(asBool(v)); };
    }
    void op(const std::string& name, std::function<void(T&, const Value&)> fn) {
        m_info.ops[name] = [fn = std::move(fn)](Component& c, const Value& v) { fn(static_cast<T&>(c), v); };
    }

private:
    TypeInfo& m_info;
};

namespace detail {

template <typename T>
std::unique_ptr<Component> cloneOf(const T& c) {
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
        return std::make_unique<T>(c);
    } else {
        return nullptr;
    }
}

template <typename T>
TypeInfo makeType(const char* name, void (*registerOps)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.base = &T::Super::staticType();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(new T()); };
    info.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info.hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    TypeBuilder<T> b(info);
    if (registerOps) registerOps(b);
    return info;
}

}  // namespace detail
}  // namespace fl

// Inside a component class: declares its type information. Leaves "public:".
#define FL_COMPONENT(Type, Base)                                                      \
public:                                                                               \
    using Super = Base;                                                               \
    static const ::fl::TypeInfo& staticType();                                        \
    const ::fl::TypeInfo& type() const override { return staticType(); }             \
    std::unique_ptr<::fl::Component> cloneComponent() const override {               \
        return ::fl::detail::cloneOf<Type>(*this);                                    \
    }                                                                                 \
                                                                                      \
public:

// In the component's .cpp, in its namespace: registers the type; the block
// that follows fills the operation table through `t`.
#define FL_REGISTER_COMPONENT(Type)                                                   \
    static void fl_register_ops_##Type(::fl::TypeBuilder<Type>& t);                   \
    const ::fl::TypeInfo& Type::staticType() {                                        \
        static const ::fl::TypeInfo info = ::fl::detail::makeType<Type>(#Type, &fl_register_ops_##Type); \
        return info;                                                                  \
    }                                                                                 \
    [[maybe_unused]] static const bool fl_registered_##Type =                        \
        (::fl::types::registerType(&Type::staticType()), true);                       \
    static void fl_register_ops_##Type([[maybe_unused]] ::fl::TypeBuilder<Type>& t)
