#pragma once
// A selectable decoration of the scene, named by a category (`typeName`,
// "langan") and an item inside it (`itemName`, "Straight"). The item named
// "clear" (any case) empties its category.
//
// A choice is stored as the text "{typeName|itemName}"; a list of choices as
// such texts each followed by "&". Names therefore hold none of "{", "|",
// "}" and "&".
#include "dressup/data/DressType.h"
#include "engine/core/component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fl {

class DressUpDataItem : public Component {
    FL_COMPONENT(DressUpDataItem, Component)

    DressUpLayer dressUpLayer = DressUpLayer::Class1;
    std::string typeName;
    std::string itemName;

    DressUpDataItem() = default;
    DressUpDataItem(std::string type, std::string item) : typeName(std::move(type)), itemName(std::move(item)) {}
    DressUpDataItem(const DressUpDataItem&) = default;

    bool isClearItem() const { return IsClearName(itemName); }
    static bool IsClearName(std::string_view itemName);

    // "{typeName|itemName}".
    std::string ToJsonData() const;
    // Reads a stored choice. A text lacking "{", "|" or "}" logs
    // "Data Error:" + text and leaves the record as it was; false then.
    bool FromJsonData(std::string_view text);
};

// A plain tag: which typed item a scene object stands for.
class DressUpItemInfo : public Component {
    FL_COMPONENT(DressUpItemInfo, Component)

    std::int32_t id = 0;
    std::int32_t dressType = 0;
};

}  // namespace fl
