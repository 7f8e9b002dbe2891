/*
 * Converts between dress types and their names through one table indexed by enum value.
 */
#include "dressup/data/DressType.h"

#include <array>

namespace fl {
namespace {

// The order must follow the enum values: "Hair" sits at index 5 because `Hair` is 5.
constexpr std::array<std::string_view, kDressTypeCount> kNames = {
    "Error",   "Coat",    "Pants",   "Earring", "Necklace", "Hair",    "Eyebrow", "Pupil",   "Eyelash",
    "EyeShadow", "Shoe",  "Other1",  "Other2",  "Other3",   "Other4",  "Other5",  "Other6",  "Other7",
    "Other8",  "Other9",  "Other10", "Other11", "Other12",  "Other13", "Other14", "Other15", "Other16",
};

}  // namespace

// A negative value becomes a huge unsigned index, so one comparison rejects both ends.
std::string_view DressTypeName(DressType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<DressType> DressTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<DressType>(i);
    return std::nullopt;
}

}  // namespace fl
