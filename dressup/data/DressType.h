#pragma once
// The category of a decoration item. `Error` is the answer of every lookup
// that finds no category.
#include <cstdint>
#include <optional>
#include <string_view>

namespace fl {

enum class DressType : std::int32_t {
    Error = 0,
    Coat = 1,
    Pants = 2,
    Earring = 3,
    Necklace = 4,
    Hair = 5,
    Eyebrow = 6,
    Pupil = 7,
    Eyelash = 8,
    EyeShadow = 9,
    Shoe = 10,
    Other1 = 11,
    Other2 = 12,
    Other3 = 13,
    Other4 = 14,
    Other5 = 15,
    Other6 = 16,
    Other7 = 17,
    Other8 = 18,
    Other9 = 19,
    Other10 = 20,
    Other11 = 21,
    Other12 = 22,
    Other13 = 23,
    Other14 = 24,
    Other15 = 25,
    Other16 = 26,
};

inline constexpr int kDressTypeCount = 27;

// The enumeration name ("Hair"); "" outside the table.
std::string_view DressTypeName(DressType type);
// The type of an enumeration name, or nothing.
std::optional<DressType> DressTypeFromName(std::string_view name);

// Which kind of dress-up object a named record sits on (set in the scene;
// nothing depends on it).
enum class DressUpLayer : std::int32_t { Class1 = 0, Class2 = 1, Entity = 2 };

}  // namespace fl
