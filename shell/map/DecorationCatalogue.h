#pragma once
// Every decoration a child can choose for the five landmarks, and where each
// one is drawn on the map. This table is the one place the item names are
// written: the levels name their choice objects after them, SaveData stores
// them, and the map reads them back and looks their pictures up here.
//
// A landmark has a base picture (the landmark with nothing chosen) and its
// decoration groups in the order SaveData stores their names. A group has
// exactly three items (item 0 first) and one or more places on the map: a
// place is one picture per item, drawn with its centre at `offset` from the
// base's centre (UI units, y up) at `size` UI units. Places with
// `behindBase` are drawn before the base; among a landmark's pictures a
// lower `layer` is drawn first.
//
// Sprite paths are resource paths under sprites/ without the extension
// ("map/deco/CheJia_Gold_Back" is sprites/map/deco/CheJia_Gold_Back.svg).
#include "engine/core/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

enum class Landmark { XiGua, MoGu, NanGua, LiZi, ZhuZi };

inline constexpr int kLandmarkCount = 5;
inline constexpr int kItemsPerGroup = 3;

struct DecorationPlace {
    std::string name;                                // "front", "back", "leftWheel", ...
    std::array<std::string, kItemsPerGroup> sprites;  // the picture of each item in this place
    Vec2 offset;                                     // centre, from the base's centre (UI units, y up)
    Vec2 size;                                       // drawn size (UI units)
    bool behindBase = false;
    int layer = 0;                                   // draw order among the landmark's pictures

    const std::string& spriteOf(int item) const { return sprites.at(static_cast<std::size_t>(item)); }
};

struct DecorationGroup {
    std::string name;                                // "MenChuang", "YanTong", ...
    std::array<std::string, kItemsPerGroup> items;   // the stored item names, item 0 first
    std::vector<DecorationPlace> places;

    // The index of `item` in this group, or -1.
    int indexOf(std::string_view item) const;
    bool has(std::string_view item) const { return indexOf(item) >= 0; }
};

struct LandmarkDecorations {
    Landmark landmark;
    std::string key;          // the SaveData key of the landmark's choices ("xiGuaKey")
    std::string level;        // the level folder ("xigua")
    std::string baseSprite;   // "map/xigua_base"
    Vec2 baseSize;            // drawn size of the base (UI units)
    std::string backSprite;   // a layer drawn behind the base at the base's place and size, or empty
    std::string nextIcon;     // the finished landmark's icon for the map's thought bubble
    std::vector<DecorationGroup> groups;  // in the order their names are stored

    const DecorationGroup* group(std::string_view name) const;
};

// The five landmarks in play order.
const std::vector<LandmarkDecorations>& decorationCatalogue();
const LandmarkDecorations& landmarkDecorations(Landmark landmark);
// By SaveData key ("moGuKey"); nothing for an unknown key.
const LandmarkDecorations* findLandmarkByKey(std::string_view key);

// The group an item name belongs to, with its landmark and index.
struct ItemRef {
    const LandmarkDecorations* landmark = nullptr;
    const DecorationGroup* group = nullptr;
    int index = -1;
};
std::optional<ItemRef> findItem(std::string_view item);
// The group of an item name, or nullptr.
const DecorationGroup* groupOfItem(std::string_view item);
// True when `item` is one of the items of the group named `groupName`.
bool itemBelongsTo(std::string_view groupName, std::string_view item);

// One picture to draw for a landmark's chosen decorations.
struct PlacedDecoration {
    std::string sprite;
    Vec2 offset;
    Vec2 size;
    bool behindBase = false;
    int layer = 0;
};
// The pictures of the chosen items, `chosen[i]` being the choice of group i
// (as SaveData loads them), in drawing order: lowest layer first, then group
// and place order. Names that are empty or not of their group draw nothing.
std::vector<PlacedDecoration> placedDecorations(const LandmarkDecorations& landmark,
                                                const std::vector<std::string>& chosen);

}  // namespace fl
