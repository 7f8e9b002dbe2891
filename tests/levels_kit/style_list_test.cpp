// A level's styles come from the map's decoration catalogue, so the objects
// a level names are the names the map shows.
#include "levels/kit/StyleList.h"
#include "shell/map/DecorationCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {
namespace {

using fl::Landmark;

// One catalogue query and its expected answer. names[i] belongs with sprites[i], so both lists
// need the same length and order; an empty pair means that the query must return no styles at all.
struct Case {
    Landmark landmark;
    const char* group;
    const char* place;
    std::vector<std::string> names;
    std::vector<std::string> sprites;
};

// The group name and the place name are checked apart. CheJia keeps the same three names in front
// and back, while the back pictures carry the suffix _Back. The last two cases ask NanGua for an
// unknown place and for a group that the table lists under MoGu; both must give an empty list.
TEST(CatalogueStyles, AGroupsItemsComeWithTheirPictureInTheNamedPlace) {
    const std::vector<Case> cases = {
        {Landmark::NanGua, "CheJia", "front", {"CheJia_Gold", "CheJia_Vine", "CheJia_Silver"},
         {"map/deco/CheJia_Gold", "map/deco/CheJia_Vine", "map/deco/CheJia_Silver"}},
        {Landmark::NanGua, "CheJia", "back", {"CheJia_Gold", "CheJia_Vine", "CheJia_Silver"},
         {"map/deco/CheJia_Gold_Back", "map/deco/CheJia_Vine_Back", "map/deco/CheJia_Silver_Back"}},
        {Landmark::NanGua, "CheLun", "", {"CheLun_Spoke", "CheLun_Flower", "CheLun_Candy"},
         {"map/deco/CheLun_Spoke", "map/deco/CheLun_Flower", "map/deco/CheLun_Candy"}},
        {Landmark::XiGua, "YanTong", "", {"YanTong_Brick", "YanTong_Tin", "YanTong_Leaf"},
         {"map/deco/YanTong_Brick", "map/deco/YanTong_Tin", "map/deco/YanTong_Leaf"}},
        {Landmark::XiGua, "MenChuang", "", {"MenChuang_Round", "MenChuang_Arch", "MenChuang_Flower"},
         {"map/deco/MenChuang_Round", "map/deco/MenChuang_Arch", "map/deco/MenChuang_Flower"}},
        {Landmark::MoGu, "HuaWen", "cap", {"HuaWen_Dots", "HuaWen_Stripes", "HuaWen_Stars"},
         {"map/deco/HuaWen_Dots", "map/deco/HuaWen_Stripes", "map/deco/HuaWen_Stars"}},
        {Landmark::NanGua, "CheJia", "roof", {}, {}},
        {Landmark::NanGua, "HuaWen", "", {}, {}},
    };
    for (const Case& c : cases) {
        // Failures name the group and place, such as "CheJia back", since every case shares the
        // same expectations below.
        SCOPED_TRACE(std::string(c.group) + " " + c.place);
        const std::vector<fl::kit::StyleChoice> styles = fl::kit::catalogueStyles(c.landmark, c.group, c.place);
        // This has to be an ASSERT: the loop indexes names and sprites by the size of styles, so a
        // longer result would read past their ends.
        ASSERT_EQ(styles.size(), c.names.size());
        for (std::size_t i = 0; i < styles.size(); ++i) {
            EXPECT_EQ(styles[i].name, c.names[i]);
            EXPECT_EQ(styles[i].sprite, c.sprites[i]);
        }
    }
}

// pos and size hold the values after scaling, so a change of scale in a row means recalculating
// both. A place the landmark lacks expects {} for each.
struct PlaceCase {
    Landmark landmark;
    const char* group;
    const char* place;
    float scale;
    fl::Vec2 pos, size;
};

// With scale 2 the front wheel is expected at (160, -144) and 168 wide, which is a map offset of
// (80, -72) and a width of 84. The back wheel uses scale 1, so its row shows the map's own
// numbers.
TEST(CataloguePlace, AGroupsPlaceStandsAtTheMapsOffsetAndSizeTimesTheLevelsScale) {
    const std::vector<PlaceCase> cases = {
        {Landmark::XiGua, "MenChuang", "front", 2.5f, {0, -85}, {600, 350}},
        {Landmark::XiGua, "YanTong", "roof", 2.5f, {175, 250}, {200, 300}},
        {Landmark::NanGua, "CheLun", "frontWheel", 2, {160, -144}, {168, 168}},
        {Landmark::NanGua, "CheLun", "backWheel", 1, {-74, -64}, {100, 100}},
        {Landmark::NanGua, "CheLun", "roof", 2, {}, {}},
        {Landmark::MoGu, "YanTong", "roof", 2, {}, {}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.place);
        const fl::kit::StylePlace at = fl::kit::cataloguePlace(c.landmark, c.group, c.place, c.scale);
        // The components are products of floats, so they are compared with a small tolerance and
        // not bit by bit.
        EXPECT_FLOAT_EQ(at.pos.x, c.pos.x);
        EXPECT_FLOAT_EQ(at.pos.y, c.pos.y);
        EXPECT_FLOAT_EQ(at.size.x, c.size.x);
        EXPECT_FLOAT_EQ(at.size.y, c.size.y);
    }
}

}  // namespace
}  // namespace fltest
