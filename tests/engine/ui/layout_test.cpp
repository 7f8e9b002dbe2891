// Layout groups and size fitters: where children go, how big they are, and
// that layouts are redone only when something they depend on changed.
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

// A child's rectangle in its parent's rectangle, measured from the parent's
// top-left corner, y down: {left, top, width, height}.
struct Placed {
    float left, top, width, height;
};
// localPosition places the child's origin in the parent's space and the child's rect is measured
// from that origin, so their sum gives an edge. The top is turned over because the rects grow
// upwards: with the parent's top edge at 500 and the child's at 480, top is 20. Rotation and scale
// are not taken into account.
Placed placed(const GameObject* child) {
    const Rect pr = child->parent()->transform().rect();
    const Rect r = child->transform().rect();
    const Vec3 p = child->transform().localPosition();
    return {p.x + r.x - pr.x, (pr.y + pr.h) - (p.y + r.y + r.h), r.w, r.h};
}
// The tolerance of 0.01 allows for float rounding in shares such as 400 / 3; the trace names the
// child whose numbers are off.
void expectPlaced(const GameObject* c, Placed want) {
    SCOPED_TRACE(c->name());
    const Placed got = placed(c);
    EXPECT_NEAR(got.left, want.left, 0.01f);
    EXPECT_NEAR(got.top, want.top, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

GameObject* box(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* o = GameObject::createUI(name, parent);
    o->transform().setSizeDelta(size);
    return o;
}

// Tests pass -1 for an axis on which the child should state no wish.
LayoutElement* wish(GameObject* o, float prefW, float prefH, float flexW = -1, float flexH = -1) {
    auto* e = o->addComponent<LayoutElement>();
    e->preferredWidth = prefW;
    e->preferredHeight = prefH;
    e->flexibleWidth = flexW;
    e->flexibleHeight = flexH;
    return e;
}

}  // namespace

TEST_F(UiTest, AColumnPlacesItsChildrenTopDownWithPaddingAndSpacing) {
    GameObject* root = canvas("Canvas");
    GameObject* col = box("Column", root, {400, 1000});
    auto* v = col->addComponent<VerticalLayoutGroup>();
    // The sides take 10 each and top and bottom 20 each, so the children are 400 - 20 = 380 wide
    // and the first starts at 20.
    v->padding = {10, 10, 20, 20};
    v->spacing = 10;
    v->childControlWidth = v->childControlHeight = true;
    // With this on, the 490 units left under the children would be shared out and their heights
    // would no longer be the ones wished for. Width expansion is left as it is, which is why the
    // children are 380 wide and not 120.
    v->childForceExpandHeight = false;
    // The wished heights are 100, 150 and 200. With spacing, the tops come to 20, 20 + 100 + 10 =
    // 130 and 130 + 150 + 10 = 290; the 50 x 50 size gives way because the group controls both
    // axes.
    for (int i = 0; i < 3; ++i) wish(box("C" + std::to_string(i), col, {50, 50}), 120, 100 + 50.0f * i);
    frame();
    expectPlaced(col->child(0), {10, 20, 380, 100});
    expectPlaced(col->child(1), {10, 130, 380, 150});
    expectPlaced(col->child(2), {10, 290, 380, 200});
    // Reversed, and with a hidden child: the others close up.
    v->reverseArrangement = true;
    // The hidden child takes neither height nor spacing: child 2 now comes first at 20, and child
    // 0 follows at 20 + 200 + 10 = 230.
    col->child(1)->setActive(false);
    frame();
    expectPlaced(col->child(2), {10, 20, 380, 200});
    expectPlaced(col->child(0), {10, 230, 380, 100});
}

// The preferred widths use 200 of 600. The other 400 is split 1 to 2, so A gets 100 + 133.3 and B
// gets 100 + 266.7, starting where A ends.
TEST_F(UiTest, ARowSharesTheRoomLeftByFlexibleWidths) {
    GameObject* root = canvas("Canvas");
    GameObject* row = box("Row", root, {600, 100});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    wish(box("A", row, {}), 100, 40, 1);
    wish(box("B", row, {}), 100, 40, 2);
    frame();
    expectPlaced(row->child(0), {0, 0, 100 + 400 / 3.0f, 40});
    expectPlaced(row->child(1), {100 + 400 / 3.0f, 0, 100 + 800 / 3.0f, 40});
}

TEST_F(UiTest, ChildrenThatKeepTheirSizeAreAlignedInTheGroup) {
    GameObject* root = canvas("Canvas");
    GameObject* row = box("Row", root, {600, 200});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    h->spacing = 20;
    h->childAlignment = Alignment::MiddleCenter;
    box("A", row, {100, 50});
    box("B", row, {140, 80});
    frame();
    // 260 wide in all: 170 on either side; each child centred across.
    expectPlaced(row->child(0), {170, 75, 100, 50});
    // B starts at 170 + 100 + 20 = 290. Across the row each child is centred by its own height:
    // (200 - 50) / 2 = 75 and (200 - 80) / 2 = 60.
    expectPlaced(row->child(1), {290, 60, 140, 80});
    h->childAlignment = Alignment::LowerRight;
    frame();
    // All the spare width, 600 - 260 = 340, is now on the left, and each child's bottom edge sits
    // on the row's: 200 - 50 = 150 and 200 - 80 = 120.
    expectPlaced(row->child(0), {340, 150, 100, 50});
    expectPlaced(row->child(1), {460, 120, 140, 80});
}

TEST_F(UiTest, AGridFillsRowsOfCellsAsWideAsItIs) {
    GameObject* root = canvas("Canvas");
    GameObject* grid = box("Grid", root, {340, 400});
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 340 units and a fourth would need 430, so
    // seven children make rows of 3, 3 and 1. Rows are 80 + 20 = 100 apart, and the cell size
    // replaces the children's 10 x 10.
    for (int i = 0; i < 7; ++i) box("I" + std::to_string(i), grid, {10, 10});
    frame();
    expectPlaced(grid->child(0), {0, 0, 100, 80});
    expectPlaced(grid->child(2), {220, 0, 100, 80});
    expectPlaced(grid->child(3), {0, 100, 100, 80});
    expectPlaced(grid->child(6), {0, 200, 100, 80});
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    // Columns now fill from the right, but the block of 100 + 10 + 100 = 210 units stays at the
    // grid's left edge, so the first child is at 110 and not at 240. Child 6 opens the fourth row,
    // at 300.
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    frame();
    expectPlaced(grid->child(0), {110, 0, 100, 80});
    expectPlaced(grid->child(1), {0, 0, 100, 80});
    expectPlaced(grid->child(6), {110, 300, 100, 80});
}

TEST_F(UiTest, ASizeFitterGivesAWrappingTextItsHeightAtItsWidth) {
    if (!textFontAvailable()) GTEST_SKIP() << "no font with Chinese glyphs";
    GameObject* root = canvas("Canvas");
    GameObject* label = box("Label", root, {600, 10});
    auto* text = label->addComponent<Text>();
    text->fontSize = 40;
    text->text = "小朋友们一起来建造童话小镇吧 Let us build a fairy town together";
    label->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    frame();
    const float wide = label->transform().rect().h;
    EXPECT_NEAR(wide, text->preferredHeightFor(600), 0.01f);
    EXPECT_GT(wide, 40 * 1.5f);  // more than one line

    // Only the width changes; the fitted height is passed back in, so a new height can only come
    // from wrapping again.
    label->transform().setSizeDelta({300, label->transform().sizeDelta().y});
    frame();
    const float narrow = label->transform().rect().h;
    EXPECT_GT(narrow, wide * 1.5f);  // half as wide: about twice the lines
    EXPECT_NEAR(narrow, text->preferredHeightFor(300), 0.01f);

    text->text = "短";
    frame();
    EXPECT_LT(label->transform().rect().h, 40 * 1.5f);
    // Without wrapping the text stays one line, under 60 units high, although it is wider than its
    // box.
    text->wrap = false;
    text->text = "one line that is much longer than three hundred units";
    frame();
    EXPECT_LT(label->transform().rect().h, 40 * 1.5f);
}

TEST_F(UiTest, LayoutsAreRedoneOnlyWhenSomethingTheyDependOnChanged) {
    GameObject* root = canvas("Canvas");
    GameObject* list = box("List", root, {400, 100});
    auto* v = list->addComponent<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childForceExpandHeight = false;
    list->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) wish(box("Row" + std::to_string(i), list, {400, 10}), -1, 50);
    frame();
    EXPECT_FLOAT_EQ(list->transform().rect().h, 150);
    // Taken once the first layout has settled, so that idle frames can be checked to add no pass.
    const int passes = layoutPassCount();
    frame(5);
    EXPECT_EQ(layoutPassCount(), passes) << "nothing changed";

    struct Case {
        const char* what;
        std::function<void()> change;
        float height;
    };
    // The cases build on each other, so their order matters. Four rows of 50 give 200; hiding one
    // gives 150; a row raised to 80 gives 180; two gaps of 10 give 200; losing a row and its gap
    // gives 140. The hidden row keeps its index, so child(3) is still the added row.
    const Case cases[] = {
        {"a child added", [&] { wish(box("Row3", list, {400, 10}), -1, 50); }, 200},
        {"a child hidden", [&] { list->child(0)->setActive(false); }, 150},
        {"a wish changed", [&] { list->child(1)->getComponent<LayoutElement>()->preferredHeight = 80; }, 180},
        {"spacing changed", [&] { v->spacing = 10; }, 200},
        {"a child destroyed", [&] { destroy(list->child(3)); }, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = layoutPassCount();
        c.change();
        frame();
        // One change costs exactly one pass, even though the fitter resizes the list as a result.
        // The two idle frames after it would show a layout that keeps triggering itself.
        EXPECT_EQ(layoutPassCount(), before + 1);
        EXPECT_FLOAT_EQ(list->transform().rect().h, c.height);
        frame(2);
        EXPECT_EQ(layoutPassCount(), before + 1);
    }
}
