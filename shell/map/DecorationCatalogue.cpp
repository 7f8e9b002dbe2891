#include "shell/map/DecorationCatalogue.h"

#include <algorithm>
#include <stdexcept>

namespace fl {

namespace {

// Where a group shows on the map. Each item's picture in this place is
// "map/deco/<item><suffix>".
struct PlaceLayout {
    const char* name;
    const char* suffix;
    Vec2 offset;
    Vec2 size;
    bool behindBase;
    int layer;
};

DecorationGroup makeGroup(const char* name, std::array<const char*, kItemsPerGroup> items,
                          std::initializer_list<PlaceLayout> places) {
    DecorationGroup g;
    g.name = name;
    for (int i = 0; i < kItemsPerGroup; ++i) g.items[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(i)];
    for (const PlaceLayout& layout : places) {
        DecorationPlace p;
        p.name = layout.name;
        for (int i = 0; i < kItemsPerGroup; ++i) {
            p.sprites[static_cast<std::size_t>(i)] = "map/deco/" + g.items[static_cast<std::size_t>(i)] + layout.suffix;
        }
        p.offset = layout.offset;
        p.size = layout.size;
        p.behindBase = layout.behindBase;
        p.layer = layout.layer;
        g.places.push_back(std::move(p));
    }
    return g;
}

LandmarkDecorations makeLandmark(Landmark landmark, const char* key, const char* level, Vec2 baseSize,
                                 const char* backSprite, std::vector<DecorationGroup> groups) {
    LandmarkDecorations l;
    l.landmark = landmark;
    l.key = key;
    l.level = level;
    l.baseSprite = std::string("map/") + level + "_base";
    l.baseSize = baseSize;
    l.backSprite = backSprite;
    l.nextIcon = std::string("map/next_") + level;
    l.groups = std::move(groups);
    return l;
}

// Most pictures are drawn in their base's own coordinates (an SVG's view box is
// the part of the base it covers), so an offset here is simply where that
// part's middle lies on the base. The wheel, railing and ornament pictures are
// drawn on their own and used in more than one place.
std::vector<LandmarkDecorations> buildCatalogue() {
    std::vector<LandmarkDecorations> all;

    // Watermelon house: the door with its windows on the front, the chimney
    // behind the melon (the melon hides its foot).
    all.push_back(makeLandmark(Landmark::XiGua, "xiGuaKey", "xigua", {300, 240}, "",
        {
            makeGroup("MenChuang", {"MenChuang_Round", "MenChuang_Arch", "MenChuang_Flower"},
                      {{"front", "", {0, -34}, {240, 140}, false, 1}}),
            makeGroup("YanTong", {"YanTong_Brick", "YanTong_Tin", "YanTong_Leaf"},
                      {{"roof", "", {70, 100}, {80, 120}, true, -1}}),
        }));

    // Mushroom house: a pattern that covers the cap exactly.
    all.push_back(makeLandmark(Landmark::MoGu, "moGuKey", "mogu", {240, 300}, "",
        {
            makeGroup("HuaWen", {"HuaWen_Dots", "HuaWen_Stripes", "HuaWen_Stars"},
                      {{"cap", "", {0, 54}, {240, 160}, false, 1}}),
        }));

    // Pumpkin carriage: the frame's back half behind the body and its front
    // half on it, the window, then one wheel picture at the back (larger) and
    // at the front.
    all.push_back(makeLandmark(Landmark::NanGua, "nanGuaKey", "nangua", {300, 240}, "",
        {
            makeGroup("CheJia", {"CheJia_Gold", "CheJia_Vine", "CheJia_Silver"},
                      {{"back", "_Back", {0, 0}, {340, 280}, true, -1},
                       {"front", "", {0, 0}, {340, 280}, false, 1}}),
            makeGroup("CheChuang", {"CheChuang_Round", "CheChuang_Heart", "CheChuang_Star"},
                      {{"window", "", {0, 12}, {100, 100}, false, 2}}),
            makeGroup("CheLun", {"CheLun_Spoke", "CheLun_Flower", "CheLun_Candy"},
                      {{"backWheel", "", {-74, -64}, {100, 100}, false, 3},
                       {"frontWheel", "", {80, -72}, {84, 84}, false, 3}}),
        }));

    // Chestnut house: a seat standing on the porch.
    all.push_back(makeLandmark(Landmark::LiZi, "liZiKey", "lizi", {260, 240}, "",
        {
            makeGroup("ZuoDian", {"ZuoDian_Red", "ZuoDian_Leaf", "ZuoDian_Cloud"},
                      {{"porch", "", {56, -36}, {100, 80}, false, 1}}),
        }));

    // Bamboo house: the back layer (upper roof, rear stilts) behind the base;
    // the colour tints the walls and the lower roof, the railing fills the
    // three bays of the deck in front of the tint, and the ornament hangs from
    // both eaves.
    all.push_back(makeLandmark(Landmark::ZhuZi, "zhuZiKey", "zhuzi", {320, 300}, "map/zhuzi_back",
        {
            makeGroup("LanGan", {"LanGan_Cross", "LanGan_Straight", "LanGan_Wave"},
                      {{"leftBay", "", {-72, -30}, {68, 38}, false, 2},
                       {"middleBay", "", {0, -30}, {68, 38}, false, 2},
                       {"rightBay", "", {72, -30}, {68, 38}, false, 2}}),
            makeGroup("YanSe", {"YanSe_Green", "YanSe_Yellow", "YanSe_Blue"},
                      {{"walls", "_Wall", {0, -2}, {192, 92}, false, 1},
                       {"roof", "_Roof", {0, 74}, {320, 72}, false, 1}}),
            makeGroup("ZhuangShi", {"ZhuangShi_Lantern", "ZhuangShi_Flowers", "ZhuangShi_Bell"},
                      {{"leftEave", "", {-140, 16}, {50, 80}, false, 3},
                       {"rightEave", "", {140, 16}, {50, 80}, false, 3}}),
        }));

    return all;
}

}  // namespace

int DecorationGroup::indexOf(std::string_view item) const {
    for (int i = 0; i < kItemsPerGroup; ++i) {
        if (items[static_cast<std::size_t>(i)] == item) return i;
    }
    return -1;
}

const DecorationGroup* LandmarkDecorations::group(std::string_view name) const {
    for (const DecorationGroup& g : groups) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

const std::vector<LandmarkDecorations>& decorationCatalogue() {
    static const std::vector<LandmarkDecorations> catalogue = buildCatalogue();
    return catalogue;
}

const LandmarkDecorations& landmarkDecorations(Landmark landmark) {
    for (const LandmarkDecorations& l : decorationCatalogue()) {
        if (l.landmark == landmark) return l;
    }
    throw std::out_of_range("no such landmark");
}

const LandmarkDecorations* findLandmarkByKey(std::string_view key) {
    for (const LandmarkDecorations& l : decorationCatalogue()) {
        if (l.key == key) return &l;
    }
    return nullptr;
}

std::optional<ItemRef> findItem(std::string_view item) {
    if (item.empty()) return std::nullopt;
    for (const LandmarkDecorations& l : decorationCatalogue()) {
        for (const DecorationGroup& g : l.groups) {
            int i = g.indexOf(item);
            if (i >= 0) return ItemRef{&l, &g, i};
        }
    }
    return std::nullopt;
}

const DecorationGroup* groupOfItem(std::string_view item) {
    auto found = findItem(item);
    return found ? found->group : nullptr;
}

bool itemBelongsTo(std::string_view groupName, std::string_view item) {
    const DecorationGroup* g = groupOfItem(item);
    return g && g->name == groupName;
}

std::vector<PlacedDecoration> placedDecorations(const LandmarkDecorations& landmark,
                                                const std::vector<std::string>& chosen) {
    std::vector<PlacedDecoration> out;
    std::size_t n = std::min(chosen.size(), landmark.groups.size());
    for (std::size_t gi = 0; gi < n; ++gi) {
        const DecorationGroup& g = landmark.groups[gi];
        int item = g.indexOf(chosen[gi]);
        if (item < 0) continue;
        for (const DecorationPlace& p : g.places) {
            out.push_back(PlacedDecoration{p.spriteOf(item), p.offset, p.size, p.behindBase, p.layer});
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const PlacedDecoration& a, const PlacedDecoration& b) { return a.layer < b.layer; });
    return out;
}

}  // namespace fl
