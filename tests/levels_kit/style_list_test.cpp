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

struct Case {
    Landmark landmark;
    const char* group;
    const char* place;
    std::vector<std::string> names;
    std::vector<std::string> sprites;
};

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
        SCOPED_TRACE(std::string(c.group) + " " + c.place);
        const std::vector<fl::kit::StyleChoice> styles = fl::kit::catalogueStyles(c.landmark, c.group, c.place);
        ASSERT_EQ(styles.size(), c.names.size());
        for (std::size_t i = 0; i < styles.size(); ++i) {
            EXPECT_EQ(styles[i].name, c.names[i]);
            EXPECT_EQ(styles[i].sprite, c.sprites[i]);
        }
    }
}

}  // namespace
}  // namespace fltest
