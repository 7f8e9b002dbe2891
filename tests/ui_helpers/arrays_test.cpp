// Random picks, sorting by name, destroying lists, the nearest collider and
// conversions between the screen, the canvas and the world.
#include "helpers_fixture.h"

#include "engine/physics2d/box_collider2d.h"
#include "ui/helpers/ArrayTools.h"
#include "ui/helpers/CoordinateConversion.h"
#include "ui/helpers/MethodExtensionForTransform.h"
#include "ui/helpers/VectorTools.h"

#include <algorithm>
#include <map>
#include <set>

using namespace fl;
using fltest::DestroyProbe;
using fltest::HelpersTest;
using fltest::expectNear;
using fltest::helperJournal;

namespace {

// Seeds anew on each call, so the result depends on nothing drawn before it. That is what lets two
// calls be compared side by side.
std::vector<int> draws(std::uint64_t seed, int n) {
    GameRandom::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(ArrayTools::GetRandomItem(std::vector<int>{10, 20, 30, 40}));
    return out;
}

}  // namespace

// Of 3000 picks from three entries about 1000 should fall on each. The spread is about 26, so the
// limits of 850 and 1150 leave wide room, and the fixed seed gives the same counts on every run.
TEST_F(HelpersTest, RandomPicksAreUniformOverTheEntriesAndRepeatableBySeed) {
    GameRandom::Seed(7);
    const std::vector<std::string> list{"a", "b", "c"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[ArrayTools::GetRandomItem(list)];
    ASSERT_EQ(counts.size(), 3u) << "only entries of the list, each of them";
    for (auto& [item, n] : counts) {
        EXPECT_GT(n, 850) << item;
        EXPECT_LT(n, 1150) << item;
    }
    EXPECT_EQ(draws(42, 20), draws(42, 20)) << "one seed, one series";
    // Twenty picks out of four entries make a chance match between two seeds practically
    // impossible.
    EXPECT_NE(draws(42, 20), draws(43, 20));

    const std::array<int, 2> pair{1, 2};
    const int fromArray = ArrayTools::GetRandomItem(pair);
    EXPECT_TRUE(fromArray == 1 || fromArray == 2);
    // An empty list of pointers gives null instead of reading outside the list.
    EXPECT_EQ(ArrayTools::GetRandomItem(std::vector<GameObject*>{}), nullptr);
    // Index(0) answers 0, which is no valid position in an empty list, so a caller has to check
    // for emptiness itself.
    EXPECT_EQ(GameRandom::Index(0), 0);
    for (int i = 0; i < 100; ++i) {
        // The lower bound can come up, the upper one cannot.
        const float v = GameRandom::Range(2, 3);
        EXPECT_GE(v, 2.0f);
        EXPECT_LT(v, 3.0f);
    }
}

// With a count, GetRandomItem returns a list: as many entries as asked for, capped at the size of
// the input, with no position taken twice. A count of zero or less gives an empty list.
TEST_F(HelpersTest, GetRandomItemsDrawsDistinctEntriesWithoutPuttingBack) {
    const std::vector<std::string> three{"x", "y", "z"};
    std::set<std::vector<std::string>> orders;
    GameRandom::Seed(3);
    for (int i = 0; i < 200; ++i) {
        std::vector<std::string> all = ArrayTools::GetRandomItem(three, 5);
        ASSERT_EQ(all.size(), 3u) << "five asked of three: the three";
        // Sorted in a copy, since the drawn order itself is needed for the set below.
        std::vector<std::string> sorted = all;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, three);
        orders.insert(all);
    }
    // Three entries have 3 x 2 x 1 = 6 orders; 200 draws give each about 33 chances to turn up.
    EXPECT_EQ(orders.size(), 6u) << "in random order: every order turns up";

    const std::vector<int> many{1, 2, 3, 4, 5, 6};
    std::vector<int> two = ArrayTools::GetRandomItem(many, 2);
    ASSERT_EQ(two.size(), 2u);
    // The values in many all differ, so two different values prove two different positions.
    EXPECT_NE(two[0], two[1]);
    EXPECT_TRUE(ArrayTools::GetRandomItem(many, 0).empty());
    EXPECT_TRUE(ArrayTools::GetRandomItem(many, -3).empty());
    EXPECT_TRUE(ArrayTools::GetRandomItem(std::vector<int>{}, 3).empty());
}

// Fifty picks from two entries leave practically no chance of missing one of them, and the seed
// fixes the outcome.
TEST_F(HelpersTest, GetRandomTranPicksFromTheList) {
    GameObject* a = object("a");
    GameObject* b = object("b");
    const std::vector<Transform*> list{&a->transform(), &b->transform()};
    GameRandom::Seed(11);
    std::set<Transform*> seen;
    for (int i = 0; i < 50; ++i) seen.insert(MethodExtensionForTransform::GetRandomTran(list));
    EXPECT_EQ(seen, (std::set<Transform*>{&a->transform(), &b->transform()}));
    EXPECT_EQ(MethodExtensionForTransform::GetRandomTran({}), nullptr);
}

// Two objects share the name "b" and the results are compared by pointer, so swapping them would
// be noticed. "B" comes first because capitals have lower character codes than small letters.
TEST_F(HelpersTest, SortOrdersByNameKeepingEqualOnesInPlace) {
    GameObject* b1 = object("b");
    GameObject* a = object("a");
    GameObject* b2 = object("b");
    GameObject* upper = object("B");
    const std::vector<GameObject*> input{b1, a, b2, upper};
    EXPECT_EQ(ArrayTools::Sort(input), (std::vector<GameObject*>{upper, a, b1, b2})) << "plain character order";
    EXPECT_EQ(input, (std::vector<GameObject*>{b1, a, b2, upper})) << "the input is left alone";

    EXPECT_EQ(ArrayTools::Sort(std::vector<std::string>{"pear", "apple", "fig"}),
              (std::vector<std::string>{"apple", "fig", "pear"}));
    // Transforms are ordered by the names of their objects, not by place or address.
    std::vector<Transform*> trans{&b1->transform(), &a->transform()};
    EXPECT_EQ(ArrayTools::Sort(trans), (std::vector<Transform*>{&a->transform(), &b1->transform()}));
    // Other kinds of entries count as equal: the order stays.
    EXPECT_EQ(ArrayTools::Sort(std::vector<int>{3, 1, 2}), (std::vector<int>{3, 1, 2}));
}

// The sign of the result gives the order: negative for first before second, zero for equal.
// Objects and transforms compare by name, strings by their text, and types with neither count as
// equal. Sort() shows the same rule when it leaves a list of numbers as it is.
TEST_F(HelpersTest, CompareByNamesOrTexts) {
    GameObject* a = object("apple");
    GameObject* b = object("banana");
    auto* probe = b->addComponent<DestroyProbe>();
    EXPECT_LT(ArrayTools::Compare(a, b), 0);
    EXPECT_GT(ArrayTools::Compare(b, a), 0);
    EXPECT_EQ(ArrayTools::Compare(a, a), 0);
    EXPECT_LT(ArrayTools::Compare(&a->transform(), &b->transform()), 0);
    EXPECT_EQ(ArrayTools::Compare(static_cast<Component*>(probe), static_cast<Component*>(probe)), 0);
    EXPECT_LT(ArrayTools::Compare(std::string("Zoo"), std::string("apple")), 0) << "capitals first";
    EXPECT_EQ(ArrayTools::Compare(1.5, 7.0), 0);
    // The cast gives the null a type for Compare() to work on. A null comes before a named object.
    EXPECT_LT(ArrayTools::Compare(static_cast<GameObject*>(nullptr), a), 0) << "a missing object has no name";
}

// Each probe leaves its tag in the journal when it is destroyed, so the journal shows the order.
// It is read right after the call with no frame between, so the destruction must not be put off.
TEST_F(HelpersTest, DestoryAllItemsGoesLastFirst) {
    GameObject* holder = object("Holder");
    std::vector<DestroyProbe*> probes;
    for (const char* n : {"p1", "p2", "p3"}) {
        probes.push_back(holder->addComponent<DestroyProbe>());
        probes.back()->tag = n;
    }
    ArrayTools::DestoryAllItems(probes);
    EXPECT_EQ(helperJournal(), (std::vector<std::string>{"p3", "p2", "p1"}));
    EXPECT_TRUE(holder->alive()) << "only the components";
    EXPECT_EQ(holder->getComponent<DestroyProbe>(), nullptr);

    // The journal still holds p3, p2 and p1 from the first half.
    helperJournal().clear();
    std::vector<GameObject*> gos;
    for (const char* n : {"o1", "o2", "o3"}) {
        gos.push_back(object(n));
        gos.back()->addComponent<DestroyProbe>()->tag = n;
    }
    // The list is now o1, null, o2, o3: the gap must be skipped without disturbing the order of
    // the rest.
    gos.insert(gos.begin() + 1, nullptr);
    ArrayTools::DestoryAllItems(gos);
    EXPECT_EQ(helperJournal(), (std::vector<std::string>{"o3", "o2", "o1"}));
    frame();
}

// Distances from Self are Bare 1, Off 1.5, First 3, Second 3 and Farther 4. An entry counts only
// if it has a collider and that collider is enabled, so the two nearest drop out.
TEST_F(HelpersTest, GetClosestTranCountsOnlyEntriesWithAColliderOn) {
    GameObject* self = object("Self");
    GameObject* bare = object("Bare", {1, 0, 0});
    GameObject* off = object("Off", {1.5f, 0, 0});
    off->addComponent<BoxCollider2D>()->setEnabled(false);
    GameObject* first = object("First", {0, 3, 0});
    first->addComponent<BoxCollider2D>();
    GameObject* second = object("Second", {3, 0, 0});
    second->addComponent<BoxCollider2D>();
    GameObject* farther = object("Farther", {4, 0, 0});
    farther->addComponent<BoxCollider2D>();

    // Turns the objects into transforms, keeping null entries, and answers with a name so that a
    // failure is easy to read.
    auto pick = [&](std::vector<GameObject*> gos) {
        std::vector<Transform*> list;
        for (GameObject* g : gos) list.push_back(g ? &g->transform() : nullptr);
        Transform* t = VectorTools::GetClosestTran(&self->transform(), list);
        return t ? t->gameObject().name() : std::string("null");
    };
    // Second also ties with First at 3 and wins because it stands earlier in the list; the next
    // line turns the order round.
    EXPECT_EQ(pick({farther, bare, off, second, first}), "Second") << "the nearer two have no collider on";
    EXPECT_EQ(pick({first, second}), "First") << "a tie: the earlier";
    EXPECT_EQ(pick({nullptr, bare, off}), "null");
    EXPECT_EQ(VectorTools::GetClosestTran(nullptr, {&first->transform()}), nullptr);
}

// One pixel is 1080 / 720 = 1.5 UI units and one UI unit is 0.01 world units. Screen y grows
// downwards and world y upwards. For example, x = 960 lies 320 pixels right of the middle: 480 UI
// units, or 4.8 in the world.
TEST_F(HelpersTest, ScreenWorldAndCanvasConversions) {
    EXPECT_FLOAT_EQ(CoordinateConversion::UIDistance2World, 0.01f);
    GameObject* root = canvas();
    auto* rootCanvas = root->getComponent<ui::Canvas>();
    // The default screen is 1280 x 720 pixels; the canvas 1920 x 1080 UI
    // units, 19.2 x 10.8 world units, centred on the origin.
    const std::pair<Vec2, Vec2> toWorld[] = {
        {{640, 360}, {0, 0}}, {{0, 720}, {-9.6f, -5.4f}}, {{1280, 0}, {9.6f, 5.4f}}, {{960, 360}, {4.8f, 0}}};
    for (auto [screen, world] : toWorld) {
        expectNear(CoordinateConversion::Screen2World(screen), world);
        expectNear(CoordinateConversion::Screen2UI(screen, rootCanvas), world * 100, "UI units");
    }
    // Without a canvas the answer is zero; with one, this pixel would give (-958.5, 538.5).
    expectNear(CoordinateConversion::Screen2UI({1, 1}, nullptr), {0, 0});

    // Moving the canvas in depth shows where the corners take their z from.
    root->transform().setLocalPosition({0, 0, 5});
    GameObject* item = panel("Item", root, {300, 0});
    expectNear(CoordinateConversion::GetLeftBottom(rootCanvas), {-9.6f, -5.4f, 5});
    expectNear(CoordinateConversion::GetRightTop(rootCanvas), {9.6f, 5.4f, 5});
    // The item sits 300 units to the right, yet the corner is the screen's own: the transform
    // decides only the depth.
    expectNear(CoordinateConversion::GetLeftBottom(&item->transform()), {-9.6f, -5.4f, 5}, "on its canvas's plane");
    expectNear(CoordinateConversion::GetRightTop(&item->transform()), {9.6f, 5.4f, 5});
    GameObject* loose = object("Loose", {0, 0, -2});
    expectNear(CoordinateConversion::GetLeftBottom(&loose->transform()), {-9.6f, -5.4f, -2}, "no canvas: its own");
    // The cast picks the canvas overload, which answers zero for null.
    expectNear(CoordinateConversion::GetRightTop(static_cast<ui::Canvas*>(nullptr)), {0, 0, 0});
}
