/*
 * Checks the table that ties layer names to indices 0 to 31, the masks made from those names, and
 * the way point and line queries filter colliders by mask. The table is reached through free
 * functions and is not part of an engine, so the fixture resets it before and after each test and
 * registers "UI" and "Items" afresh.
 */
#include "physics_test.h"

using namespace fl;
using namespace fltest;
using namespace fl::physics2d;

namespace {

struct LayersTest : PhysicsTest {
    LayersTest() {
        resetLayers();
        registerLayer(5, "UI");
        registerLayer(8, "Items");
    }
    ~LayersTest() override { resetLayers(); }
};

}  // namespace

TEST_F(LayersTest, NamesAndIndices) {
    EXPECT_EQ(layerIndex("Default"), 0);
    EXPECT_EQ(layerIndex("UI"), 5);
    EXPECT_EQ(layerName(8), "Items");
    EXPECT_EQ(layerIndex("Nothing"), -1);
    EXPECT_EQ(layerName(3), "");
    EXPECT_EQ(layerMask({"UI", "Items"}), (1u << 5) | (1u << 8));
    EXPECT_EQ(layerMask({"Default"}), 1u);
    EXPECT_EQ(layerBit(31), 1u << 31);
    // Shifting a 32-bit one by 32 or by -1 is undefined in C++, so an index outside the range has
    // to yield an empty mask instead.
    EXPECT_EQ(layerBit(32), 0u);
    EXPECT_EQ(layerBit(-1), 0u);
}

TEST_F(LayersTest, BadRegistrationsAreRefusedWithALogLine) {
    struct Case {
        int index;
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {32, "Far", "outside 0..31"},
        {-1, "Below", "outside 0..31"},
        {3, "", "the name is empty"},
        {9, "UI", "already has that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        log::clear();
        EXPECT_FALSE(registerLayer(c.index, c.name));
        EXPECT_TRUE(log::contains(c.logged));
    }
    // The refused calls left the table as it was: "UI" keeps 5, and 9 stays unnamed.
    EXPECT_EQ(layerIndex("UI"), 5);
    EXPECT_EQ(layerName(9), "");
    EXPECT_TRUE(registerLayer(5, "UI")) << "naming a layer again as it is changes nothing";
    // A used index may take a new name, and its old name then stops resolving.
    EXPECT_TRUE(registerLayer(8, "Pieces"));
    EXPECT_EQ(layerIndex("Items"), -1);
    EXPECT_EQ(layerIndex("Pieces"), 8);
}

TEST_F(LayersTest, UnknownNameInAMaskIsLeftOutAndLogged) {
    log::clear();
    EXPECT_EQ(layerMask({"UI", "Ghosts"}), 1u << 5);
    EXPECT_TRUE(log::contains("no layer is named \"Ghosts\""));
    EXPECT_EQ(layerMask({"Ghosts"}), 0u);
}

TEST_F(LayersTest, QueriesSeeOnlyTheMaskedLayers) {
    box("ground", {0, 0}, {4, 4});
    box("button", {0, 0}, {2, 2})->gameObject().layer = 5;
    circle("apple", {0, 0}, 1)->gameObject().layer = 8;
    box("odd", {0, 0}, {2, 2})->gameObject().layer = 40;  // no such layer
    struct Case {
        LayerMask mask;
        Names hits;
    };
    // Layer 40 has no bit, so "odd" is found under kAllLayers but under none of the narrower
    // masks. Expected names stand in creation order.
    const Case cases[] = {
        {kAllLayers, {"ground", "button", "apple", "odd"}},
        {layerMask({"UI"}), {"button"}},
        {layerMask({"UI", "Items"}), {"button", "apple"}},
        {layerMask({"Default"}), {"ground"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesAt({0, 0}, c.mask), c.hits) << "mask " << c.mask;
        EXPECT_EQ(names(lineQuery({0, 0}, {0, 0}, c.mask)), c.hits) << "mask " << c.mask;
    }
    EXPECT_EQ(overlapPoint({0, 0}, layerMask({"Items"}))->name(), "apple");
}
