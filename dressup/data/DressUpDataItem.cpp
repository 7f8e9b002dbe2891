#include "dressup/data/DressUpDataItem.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>

namespace fl {

FL_REGISTER_COMPONENT(DressUpDataItem) {}
FL_REGISTER_COMPONENT(DressUpItemInfo) {}

bool DressUpDataItem::IsClearName(std::string_view itemName) {
    constexpr std::string_view kClear = "clear";
    return std::ranges::equal(itemName, kClear, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string DressUpDataItem::ToJsonData() const { return "{" + typeName + "|" + itemName + "}"; }

bool DressUpDataItem::FromJsonData(std::string_view text) {
    const auto open = text.find('{');
    const auto bar = text.find('|');
    const auto close = text.find('}');
    // The pieces must also come in their order, or the names would be cut
    // from nonsense (a "}" before the "|" reads no item name at all).
    if (open == std::string_view::npos || bar == std::string_view::npos || close == std::string_view::npos ||
        !(open < bar && bar < close)) {
        log::error("Data Error:{}", text);
        return false;
    }
    typeName = std::string(text.substr(open + 1, bar - open - 1));
    itemName = std::string(text.substr(bar + 1, close - bar - 1));
    return true;
}

}  // namespace fl
