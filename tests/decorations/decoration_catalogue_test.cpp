/*
 * Checks the landmark decoration table from three sides: the names and order that stored choices
 * depend on, the SVG files its pictures come from, and the lookups and drawing list built on it.
 * The helpers at the top turn a sprite path into a file and read the size that file declares, so
 * the table's numbers can be held against the real pictures. The tests share no state of their own
 * and need no order. Many steps use ASSERT instead of EXPECT because the next line indexes a list
 * or opens an optional.
 */
#include "engine/core/assets.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/progress/SaveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace fl;

namespace {

// Catalogue paths carry neither the root folder nor the extension: "map/deco/LanGan_Wave" is
// looked up as "sprites/map/deco/LanGan_Wave.svg".
std::optional<std::string> spriteFile(const std::string& path) {
    return assets::find("sprites/" + path + ".svg");
}

// The declared width and height of an SVG file (its drawn size).
std::optional<Vec2> declaredSize(const std::string& file) {
    // A file that cannot be opened leaves the text empty, so it ends as nullopt at the search for
    // the tag.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    auto open = s.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    // Cutting out the opening tag keeps the width of a shape inside the drawing from being taken
    // for the picture's own. Without a closing bracket, substr stops at the end of the text.
    std::string tag = s.substr(open, s.find('>', open) - open);
    std::smatch w, h;
    // The leading space keeps "stroke-width" from matching. Plain numbers alone are accepted:
    // "120.5" reads, "120px" and "100%" give nullopt. The backslash before the last quote matters
    // to C++, not to the regex: a bracket directly followed by a quote would end the raw string
    // early.
    if (!std::regex_search(tag, w, std::regex(R"( width="([0-9.]+)\")")) ||
        !std::regex_search(tag, h, std::regex(R"( height="([0-9.]+)\")"))) {
        return std::nullopt;
    }
    // The matches point into tag, so that string has to stay alive and unchanged until here.
    return Vec2{std::stof(w[1]), std::stof(h[1])};
}

// Every sprite path the catalogue names, with what it is for.
std::vector<std::pair<std::string, std::string>> allSprites() {
    // Holds one entry per use, not per file, so a picture shared by two places is listed twice.
    // The second text is just a label for the failure message.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& l : decorationCatalogue()) {
        out.emplace_back(l.baseSprite, l.key + " base");
        out.emplace_back(l.nextIcon, l.key + " icon");
        // An empty path means the landmark has no back layer; listing it would look for a file
        // with no name.
        if (!l.backSprite.empty()) out.emplace_back(l.backSprite, l.key + " back layer");
        for (const auto& g : l.groups) {
            for (const auto& p : g.places) {
                // A place has a picture for each item of its group, chosen by the item's index.
                for (int i = 0; i < kItemsPerGroup; ++i) out.emplace_back(p.spriteOf(i), g.name + " " + p.name);
            }
        }
    }
    return out;
}

}  // namespace

TEST(DecorationCatalogue, FiveLandmarksInPlayOrderUnderTheirSaveKeys) {
    const auto& all = decorationCatalogue();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kLandmarkCount));
    EXPECT_EQ(all[0].key, SaveData::xiGuaKey);
    EXPECT_EQ(all[1].key, SaveData::moGuKey);
    EXPECT_EQ(all[2].key, SaveData::nanGuaKey);
    EXPECT_EQ(all[3].key, SaveData::liZiKey);
    EXPECT_EQ(all[4].key, SaveData::zhuZiKey);
    // Addresses are compared, not contents: the lookup must hand out the catalogue's own entry,
    // and the enum must agree with the position in the list.
    EXPECT_EQ(&landmarkDecorations(Landmark::XiGua), &all[0]);
    EXPECT_EQ(&landmarkDecorations(Landmark::MoGu), &all[1]);
    EXPECT_EQ(&landmarkDecorations(Landmark::NanGua), &all[2]);
    EXPECT_EQ(&landmarkDecorations(Landmark::LiZi), &all[3]);
    EXPECT_EQ(&landmarkDecorations(Landmark::ZhuZi), &all[4]);
}

TEST(DecorationCatalogue, GroupsAreInTheOrderTheirNamesAreStored) {
    auto names = [](Landmark l) {
        std::vector<std::string> out;
        for (const auto& g : landmarkDecorations(l).groups) out.push_back(g.name);
        return out;
    };
    // A group's position is also the slot its chosen name is read from in placedDecorations, so
    // swapping two groups here would make existing choices miss their group.
    EXPECT_EQ(names(Landmark::XiGua), (std::vector<std::string>{"MenChuang", "YanTong"}));
    EXPECT_EQ(names(Landmark::MoGu), (std::vector<std::string>{"HuaWen"}));
    EXPECT_EQ(names(Landmark::NanGua), (std::vector<std::string>{"CheJia", "CheChuang", "CheLun"}));
    EXPECT_EQ(names(Landmark::LiZi), (std::vector<std::string>{"ZuoDian"}));
    EXPECT_EQ(names(Landmark::ZhuZi), (std::vector<std::string>{"LanGan", "YanSe", "ZhuangShi"}));
    EXPECT_EQ(landmarkDecorations(Landmark::XiGua).groups[0].items[0], "MenChuang_Round");
    EXPECT_EQ(landmarkDecorations(Landmark::NanGua).groups[0].items[0], "CheJia_Gold");
}

TEST(DecorationCatalogue, EverySpriteItNamesExists) {
    auto sprites = allSprites();
    // The lower bound keeps the loop from passing on an empty catalogue.
    EXPECT_GE(sprites.size(), 50u);
    for (const auto& [path, what] : sprites) {
        EXPECT_TRUE(spriteFile(path).has_value()) << what << ": sprites/" << path << ".svg is missing";
    }
}

TEST(DecorationCatalogue, NamesAreUniqueAndSafeToStore) {
    // One set serves keys, groups and items of all landmarks, because findItem and groupOfItem get
    // a bare name and have nothing else to tell two equal ones apart.
    std::set<std::string> seen;
    auto check = [&](const std::string& name) {
        EXPECT_FALSE(name.empty());
        // Stored text uses such characters as punctuation, as in the dress-up form {type|item}&,
        // so a name holding one could not be read back reliably.
        EXPECT_EQ(name.find_first_of(",{|}&"), std::string::npos) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " is used twice";
    };
    for (const auto& l : decorationCatalogue()) {
        check(l.key);
        for (const auto& g : l.groups) {
            check(g.name);
            for (const auto& item : g.items) check(item);
        }
    }
}

TEST(DecorationCatalogue, EachGroupHasThreeItemsAndAPlaceOnTheMap) {
    for (const auto& l : decorationCatalogue()) {
        for (const auto& g : l.groups) {
            EXPECT_EQ(g.items.size(), 3u) << g.name;
            EXPECT_EQ(std::set<std::string>(g.items.begin(), g.items.end()).size(), 3u) << g.name;
            EXPECT_FALSE(g.places.empty()) << g.name;
            std::set<std::string> placeNames;
            for (const auto& p : g.places) {
                // Place names need to differ within their group alone; the set starts afresh for
                // the next group.
                EXPECT_TRUE(placeNames.insert(p.name).second) << g.name << " " << p.name;
                EXPECT_GT(p.size.x, 0.0f);
                EXPECT_GT(p.size.y, 0.0f);
                // The sign of the layer and the flag state the same fact twice, so a change to one
                // needs the other: layer -1 goes with behindBase true, layer 0 with false.
                EXPECT_EQ(p.behindBase, p.layer < 0) << g.name << " " << p.name;
            }
        }
    }
}

TEST(DecorationCatalogue, DrawnSizesMatchThePictures) {
    for (const auto& l : decorationCatalogue()) {
        auto base = spriteFile(l.baseSprite);
        ASSERT_TRUE(base);
        auto baseSize = declaredSize(*base);
        ASSERT_TRUE(baseSize) << *base;
        // Compared exactly, without a tolerance: the table has to repeat the numbers written in
        // the SVG.
        EXPECT_EQ(baseSize->x, l.baseSize.x) << l.baseSprite;
        EXPECT_EQ(baseSize->y, l.baseSize.y) << l.baseSprite;
        // The table holds no separate size for the back layer, so its picture must have the base's
        // size.
        if (!l.backSprite.empty()) {
            auto back = declaredSize(*spriteFile(l.backSprite));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->x, l.baseSize.x);
            EXPECT_EQ(back->y, l.baseSize.y);
        }
        for (const auto& g : l.groups) {
            for (const auto& p : g.places) {
                for (int i = 0; i < kItemsPerGroup; ++i) {
                    auto file = spriteFile(p.spriteOf(i));
                    ASSERT_TRUE(file) << p.spriteOf(i);
                    auto size = declaredSize(*file);
                    ASSERT_TRUE(size) << *file;
                    // Same shape; a place may draw its picture smaller (the front wheel).
                    EXPECT_NEAR(size->x / size->y, p.size.x / p.size.y, 0.01f) << p.spriteOf(i);
                    // Width is enough here because the shape was checked above. A 100 by 50
                    // picture may be placed at 80 by 40, but 120 by 60 would enlarge it and fail.
                    EXPECT_LE(p.size.x, size->x) << p.spriteOf(i);
                }
            }
        }
    }
}

TEST(DecorationCatalogue, PlacesUseTheirOwnPictures) {
    const auto* frame = landmarkDecorations(Landmark::NanGua).group("CheJia");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->places.size(), 2u);
    // The frame is split around the base: item 1 gives the "_Back" picture for the place behind it
    // and the plain one for the place in front.
    EXPECT_EQ(frame->places[0].spriteOf(1), "map/deco/CheJia_Vine_Back");
    EXPECT_TRUE(frame->places[0].behindBase);
    EXPECT_EQ(frame->places[1].spriteOf(1), "map/deco/CheJia_Vine");
    const auto* colour = landmarkDecorations(Landmark::ZhuZi).group("YanSe");
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->places[0].spriteOf(2), "map/deco/YanSe_Blue_Wall");
    EXPECT_EQ(colour->places[1].spriteOf(2), "map/deco/YanSe_Blue_Roof");
    const auto* wheels = landmarkDecorations(Landmark::NanGua).group("CheLun");
    ASSERT_TRUE(wheels);
    ASSERT_EQ(wheels->places.size(), 2u);
    // Both wheels use the same picture; what sets the places apart is where and how large they are
    // drawn.
    EXPECT_EQ(wheels->places[0].spriteOf(0), wheels->places[1].spriteOf(0));
    EXPECT_EQ(landmarkDecorations(Landmark::ZhuZi).group("LanGan")->places.size(), 3u);
    EXPECT_EQ(landmarkDecorations(Landmark::ZhuZi).group("ZhuangShi")->places.size(), 2u);
}

TEST(DecorationCatalogue, Lookups) {
    // The key is spelled out instead of taken from SaveData, which also pins the text itself.
    EXPECT_EQ(findLandmarkByKey("liZiKey"), &landmarkDecorations(Landmark::LiZi));
    EXPECT_EQ(findLandmarkByKey("nothing"), nullptr);
    EXPECT_EQ(findLandmarkByKey(""), nullptr);

    const auto* g = groupOfItem("CheLun_Candy");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, "CheLun");
    EXPECT_EQ(g->indexOf("CheLun_Candy"), 2);
    EXPECT_EQ(g->indexOf("CheLun_Spoke"), 0);
    // An item of another group gives -1, so the result must be checked before it is used as an
    // index.
    EXPECT_EQ(g->indexOf("HuaWen_Dots"), -1);
    auto ref = findItem("YanTong_Tin");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->landmark->landmark, Landmark::XiGua);
    EXPECT_EQ(ref->group->name, "YanTong");
    EXPECT_EQ(ref->index, 1);
    EXPECT_FALSE(findItem(""));
    EXPECT_EQ(groupOfItem("Chimney1"), nullptr);
    // The bamboo colour's pictures are not item names.
    EXPECT_EQ(groupOfItem("YanSe_Green_Wall"), nullptr);
    EXPECT_EQ(groupOfItem("CheJia_Gold_Back"), nullptr);

    EXPECT_TRUE(itemBelongsTo("HuaWen", "HuaWen_Stars"));
    EXPECT_FALSE(itemBelongsTo("HuaWen", "ZuoDian_Red"));
    EXPECT_FALSE(itemBelongsTo("Nothing", "HuaWen_Stars"));
    EXPECT_FALSE(itemBelongsTo("HuaWen", ""));
    const auto& lizi = landmarkDecorations(Landmark::LiZi);
    EXPECT_EQ(lizi.group("ZuoDian"), &lizi.groups[0]);
    // The search stays inside the landmark: HuaWen exists, but under MoGu.
    EXPECT_EQ(lizi.group("HuaWen"), nullptr);
}

TEST(DecorationCatalogue, PlacedDecorationsComeInDrawingOrder) {
    const auto& nangua = landmarkDecorations(Landmark::NanGua);
    // Three names become five pictures: two for the frame, one for the window, two for the wheels.
    auto placed = placedDecorations(nangua, {"CheJia_Silver", "CheChuang_Heart", "CheLun_Flower"});
    std::vector<std::string> sprites;
    for (const auto& p : placed) sprites.push_back(p.sprite);
    EXPECT_EQ(sprites, (std::vector<std::string>{"map/deco/CheJia_Silver_Back", "map/deco/CheJia_Silver",
                                                 "map/deco/CheChuang_Heart", "map/deco/CheLun_Flower",
                                                 "map/deco/CheLun_Flower"}));
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_TRUE(placed[0].behindBase);
    EXPECT_FALSE(placed[1].behindBase);
    EXPECT_NE(placed[3].offset, placed[4].offset);

    // The bamboo house's colour lies under the railing, which lies under the ornaments.
    auto zhuzi = placedDecorations(landmarkDecorations(Landmark::ZhuZi),
                                   {"LanGan_Wave", "YanSe_Yellow", "ZhuangShi_Bell"});
    // Two colour pictures, three railings and two ornaments. The colour sits in the second slot
    // yet comes out first, so the result follows the layers, not the slots.
    ASSERT_EQ(zhuzi.size(), 7u);
    EXPECT_EQ(zhuzi[0].sprite, "map/deco/YanSe_Yellow_Wall");
    EXPECT_EQ(zhuzi[1].sprite, "map/deco/YanSe_Yellow_Roof");
    EXPECT_EQ(zhuzi[2].sprite, "map/deco/LanGan_Wave");
    EXPECT_EQ(zhuzi[6].sprite, "map/deco/ZhuangShi_Bell");

    // A value never saved loads as one empty name; unknown names draw nothing.
    EXPECT_TRUE(placedDecorations(nangua, {""}).empty());
    EXPECT_TRUE(placedDecorations(nangua, {}).empty());
    // The unknown name in slot 0 is skipped without shifting the rest: slot 1 is still read as
    // YanTong.
    auto partial = placedDecorations(landmarkDecorations(Landmark::XiGua), {"Window2", "YanTong_Leaf"});
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0].sprite, "map/deco/YanTong_Leaf");
    EXPECT_TRUE(partial[0].behindBase);
    // A name of another group in this group's slot is not drawn either.
    EXPECT_TRUE(placedDecorations(landmarkDecorations(Landmark::MoGu), {"ZuoDian_Red"}).empty());
}
