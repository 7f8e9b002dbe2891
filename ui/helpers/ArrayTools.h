#pragma once
// Sorting by name and destroying whole lists; the game's random picks
// (GameRandom) come with it.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "runtime/GameRandom.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fl {

class ArrayTools {
public:
    ArrayTools() = delete;

    // A random entry, each equally likely; an empty value (null) for an empty list.
    template <typename T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(GameRandom::Index(static_cast<int>(list.size())))];
    }
    template <typename T, std::size_t N>
    static T GetRandomItem(const std::array<T, N>& array) {
        if constexpr (N == 0) {
            return T{};
        } else {
            return array[static_cast<std::size_t>(GameRandom::Index(static_cast<int>(N)))];
        }
    }
    // Up to `itemCounts` different entries, drawn one after another without
    // putting any back, in the order they were drawn.
    template <typename T>
    static std::vector<T> GetRandomItem(const std::vector<T>& array, int itemCounts) {
        std::vector<T> left = array;
        std::vector<T> drawn;
        while (itemCounts-- > 0 && !left.empty()) {
            const auto i = static_cast<std::size_t>(GameRandom::Index(static_cast<int>(left.size())));
            drawn.push_back(std::move(left[i]));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return drawn;
    }

    // Destroys the components at once, last first.
    template <std::derived_from<Component> C>
    static void DestoryAllItems(const std::vector<C*>& components) {
        for (auto it = components.rbegin(); it != components.rend(); ++it)
            if (*it) Engine::instance().destroy(static_cast<Component*>(*it));
    }
    // Destroys the objects, last first.
    static void DestoryAllItems(const std::vector<GameObject*>& gos);

    // Objects (game objects, transforms, components) by their names, texts
    // as they are, in plain character order; anything else counts as equal (0).
    template <typename T>
    static int Compare(const T& a, const T& b) {
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_same_v<Pointee, GameObject> || std::is_same_v<Pointee, Transform> ||
                          std::is_base_of_v<Component, Pointee>) {
                return compareText(nameOf(a), nameOf(b));
            } else if constexpr (std::is_same_v<Pointee, char>) {
                return compareText(a ? a : "", b ? b : "");
            } else {
                return 0;
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return compareText(a, b);
        } else {
            return 0;
        }
    }

    // A new list in the order of Compare, taking the smallest remaining entry
    // each time (of equal ones the earlier first); the input is left as it is.
    template <typename T>
    static std::vector<T> Sort(const std::vector<T>& list) {
        std::vector<T> left = list;
        std::vector<T> sorted;
        sorted.reserve(left.size());
        while (!left.empty()) {
            std::size_t smallest = 0;
            for (std::size_t i = 1; i < left.size(); ++i)
                if (Compare(left[i], left[smallest]) < 0) smallest = i;
            sorted.push_back(std::move(left[smallest]));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(smallest));
        }
        return sorted;
    }

private:
    static int compareText(std::string_view a, std::string_view b);
    static std::string_view nameOf(const GameObject* o) { return o ? std::string_view(o->name()) : std::string_view(); }
    static std::string_view nameOf(const Transform* t) { return t ? nameOf(&t->gameObject()) : std::string_view(); }
    static std::string_view nameOf(const Component* c) { return c ? std::string_view(c->name()) : std::string_view(); }
};

}  // namespace fl
