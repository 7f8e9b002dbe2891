// The list built from a bare set of pictures: rows in a scroll list sized to
// its background, each picture ready to be pulled out onto the house.
#include "dressup/lists/SampleScrollView.h"
#include "dressup/lists/SampleScrollViewCreater.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragBtn.h"
#include "interaction/buttons/DragBtnCreater.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

namespace fltest {
namespace {

// Turns the loose style pictures of a small screen into a scroll list and checks the rows, the
// dragging out and the empty case. buildList() lays out the panel, the items and a house that can
// show the same styles, then runs a frame. The tests call EditorInit themselves, and from then on
// list() and content() have something to find. The fixture's pointers refer to the latest scene
// only, so a test that builds twice must destroy the former root first.
struct CreaterTest : GameTest, Finger<CreaterTest> {
    fl::GameObject* root = nullptr;
    fl::GameObject* panel = nullptr;
    fl::GameObject* house = nullptr;
    fl::SampleScrollViewCreater* creater = nullptr;
    const std::vector<std::string> styles = {"Round", "Arched", "Square"};

    // ActiveDragBtns is static and outlives a test, so buttons left in it by a former one would
    // still be counted here. It is emptied before any scene is built.
    CreaterTest() {
        fl::physics2d::setQueriesHitTriggers(true);
        fl::DragBtn::ActiveDragBtns.clear();
    }

    // Three style pictures (200 x 150, each with an icon) under the creater;
    // its background a panel of 320 x 800 elsewhere on the screen.
    void buildList(bool inItemsParent) {
        build([&] {
            root = canvas();
            fl::GameObject* bg = element("Panel", root, {0, 0}, {320, 800});
            fl::GameObject* list = fl::GameObject::createUI("StyleList", root);
            list->transform().setAnchoredPosition({700, 0});
            // Both layouts an item list may come in: the pictures directly under the creater, or
            // one level deeper under a child named ItemsParent.
            fl::GameObject* under = inItemsParent ? fl::GameObject::createUI("ItemsParent", list) : list;
            for (const std::string& name : styles) {
                fl::GameObject* item = element(name, under, {0, 0}, {200, 150});
                element("Icon", item, {0, 0}, {120, 120});
            }
            creater = list->addComponent<fl::SampleScrollViewCreater>();
            creater->BG = fl::Handle(bg);
            // The mask has bit 3 alone set, which is the value 8. It is distinct enough to show
            // later that each row's drag button received this mask.
            creater->castLayerMask = 1u << 3;
            creater->itemComponentNames = {"GameObjectInfo"};
            creater->itemInitFunName = "EditorInitWithSelf";
            // The second name belongs to no component. It stands beside a real one to show that
            // the real one is still added to each template.
            creater->prefabComponentNames = {"SampleScrollViewButton", "NoSuchThing"};
            panel = bg;
            // The house on the left shows one of the styles.
            house = element("House", root, {-400, 0}, {400, 400});
            // The styles in the house start at alpha 0, so an alpha of 1 after a drop can only
            // come from the change itself.
            for (const std::string& name : styles) element(name, house, {}, {400, 400})->addComponent<fl::ui::CanvasGroup>()->alpha = 0;
            house->addComponent<fl::TriggerActivation>();
            fl::triggers::addArea(house, {400, 400});
            house->addComponent<fl::ChangeDisplayManager>();
        });
        frame();
    }
    // Null until EditorInit has run, because buildList() makes no object of this name.
    fl::GameObject* list() const { return creater->gameObject().find("SampleScrollView"); }
    // Follows the pointer from list() without a check, so a test must first be sure that the list
    // was made.
    fl::GameObject* content() const { return list()->find("Viewport/Content"); }
};

TEST_F(CreaterTest, TheItemsBecomeRowsOfAListSizedToItsBackground) {
    // Both layouts have to end in the same rows. Each pass builds a full scene of its own and
    // takes it down at the end.
    for (bool inItemsParent : {false, true}) {
        SCOPED_TRACE(inItemsParent ? "items under ItemsParent" : "items loose");
        buildList(inItemsParent);
        // Here the creater is reached by the method's name, through a message; the second build
        // further down calls the same method directly.
        engine.sendMessage(&creater->gameObject(), "EditorInit");
        frame(2);
        ASSERT_NE(list(), nullptr);
        EXPECT_EQ(creater->sampleScrollView.get(), list()->getComponent<fl::SampleScrollView>());
        EXPECT_FLOAT_EQ(list()->transform().width(), 320);
        EXPECT_FLOAT_EQ(list()->transform().height(), 800 * 0.85f);
        // The item size is read from the pictures themselves, which buildList() made 200 x 150.
        EXPECT_FLOAT_EQ(creater->itemWidth, 200);
        EXPECT_FLOAT_EQ(creater->itemHeight, 150);
        // The background is drawn behind the list, under the creater.
        EXPECT_EQ(creater->gameObject().child(0)->name(), "Panel");
        // With loose items this parent never existed; in the second pass it has to be gone once
        // its items have moved into the rows.
        EXPECT_EQ(creater->gameObject().find("ItemsParent"), nullptr);
        ASSERT_EQ(content()->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            fl::GameObject* row = content()->child(i);
            EXPECT_EQ(row->name(), "ButtonPack");
            // A short list fills the panel: rows of at least 680 / 3 units.
            EXPECT_FLOAT_EQ(row->transform().sizeDelta().y, 800 * 0.85f / 3);
            fl::GameObject* item = row->child(0);
            ASSERT_EQ(item->name(), styles[static_cast<std::size_t>(i)]);
            EXPECT_EQ(item->getComponent<fl::GameObjectInfo>()->valueName, item->name());
            EXPECT_TRUE(item->find("Icon")->activeSelf());
            // The template sits inactive inside its own item. The item's DragBtnCreater points at
            // it, and the drag button, the mask and the named components are on the template.
            fl::GameObject* prefab = item->find("Prefab");
            ASSERT_NE(prefab, nullptr);
            EXPECT_FALSE(prefab->activeSelf());
            EXPECT_EQ(item->getComponent<fl::DragBtnCreater>()->copyTemplate.get(), prefab);
            EXPECT_EQ(prefab->getComponent<fl::DragBtn>()->myTriggerCheck.castLayerMask, 1u << 3);
            EXPECT_NE(prefab->getComponent<fl::SampleScrollViewButton>(), nullptr);
            EXPECT_EQ(prefab->getComponent<fl::GameObjectInfo>()->valueName, item->name());
            // Only the item in the row makes copies. The template has no DragBtnCreater of its
            // own.
            EXPECT_EQ(prefab->getComponent<fl::DragBtnCreater>(), nullptr);
        }
        EXPECT_FLOAT_EQ(alphaOf(list()), 1) << "shown at its bottom";
        // A second build changes nothing.
        creater->EditorInit();
        frame();
        EXPECT_EQ(content()->childCount(), 3);
        // Still one creater on the item: running the build again must neither add rows nor put the
        // components on a second time.
        EXPECT_EQ(content()->child(0)->child(0)->getComponents<fl::DragBtnCreater>().size(), 1u);
        fl::engine().destroy(root);
        frame();
    }
}

TEST_F(CreaterTest, AStylePulledOutOfTheListDressesTheHouse) {
    buildList(false);
    creater->castLayerMask = 0;  // any drop target
    creater->EditorInit();
    frame(2);
    fl::GameObject* arched = content()->child(1)->child(0);
    const fl::Vec2 from = screenCenter(arched);
    const fl::Vec2 to = screenCenter(house);
    press(from);
    // The pull starts almost wholly sideways, 30 units against 2, across the direction in which
    // the rows are stacked. Only then does the finger travel on to the house.
    slide(from, from + fl::Vec2{-30, 2}, 3);
    slide(from + fl::Vec2{-30, 2}, to, 12);
    release(to);
    // The alphas are compared with their end values, so the change in the house gets a second to
    // play out first.
    run(1);
    EXPECT_FLOAT_EQ(alphaOf(house->find("Arched")), 1);
    EXPECT_FLOAT_EQ(alphaOf(house->find("Round")), 0);
    EXPECT_FALSE(arched->find("Prefab")->activeSelf()) << "the template stays in the list";
}

// With no BG set and no children there is no size to take over and nothing to put in rows. The
// build must still leave a list whose content can be asked for its count.
TEST_F(CreaterTest, WithoutItemsOrBackgroundTheListIsStillMadeAndEmpty) {
    build([&] {
        root = canvas();
        creater = fl::GameObject::createUI("Empty", root)->addComponent<fl::SampleScrollViewCreater>();
    });
    frame();
    creater->EditorInit();
    frame();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(content()->childCount(), 0);
    EXPECT_TRUE(creater->items.empty());
}

}  // namespace
}  // namespace fltest
