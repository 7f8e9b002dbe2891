// The plain list widgets: the style list with its done button, the button
// list made from templates, and the paged table.
#include "dressup/lists/SampleScrollView.h"
#include "dressup/lists/ScrollRectTable.h"
#include "dressup/lists/ScrollViewWithDressUpBtn.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/info/GameObjectInfo.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "tests/dressup/house_fixture.h"

namespace fltest {
namespace {

// Borrows the house fixture for its canvas helpers, finger input, `level` pointer and preferences
// folder. No test here calls buildHouse, so `dresser` stays null and `tabs`, `buttons` and
// `pieces` stay empty; helpers such as open() and shown(), which go through `dresser`, can't be
// used.
struct PlainListsTest : HouseTest {};

TEST_F(PlainListsTest, TheDoneButtonAppearsAfterTheFirstStyleAndFinishesOnce) {
    fl::GameObject* list = nullptr;
    fl::GameObject* done = nullptr;
    build([&] {
        fl::GameObject* c = canvas();
        list = element("StyleList", c, {-600, 0}, {300, 800});
        list->addComponent<fl::ViewItemDisplay>()->displayAnimType = fl::DisplayAnimType::Fade;
        done = element("Done", c, {700, -350}, {200, 200});
        done->addComponent<fl::ViewItemDisplay>()->displayAnimType = fl::DisplayAnimType::Fade;
        level = fl::GameObject::create("Level");
        level->addComponent<TestFinishListener>();
        auto* s = list->addComponent<fl::ScrollViewWithDressUpBtn>();
        s->finishBtn = fl::Handle(done);
        // The message finds its target by name: "Select" is the operation registered for
        // TestFinishListener, which adds one to `finished` per call. Renaming either side alone
        // would leave the count at 0.
        s->finMsg = fl::MyMessage(level, "Select");
    });
    frame();
    auto* styles = list->getComponent<fl::ScrollViewWithDressUpBtn>();
    engine.sendMessage(list, "Play");
    run(1);
    EXPECT_TRUE(list->getComponent<fl::ViewItemDisplay>()->isShowing());
    EXPECT_FALSE(done->getComponent<fl::ViewItemDisplay>()->isShowing());
    // No triggerGameObject is set in this test, so the notice of a changed style is sent by hand.
    // It alone must bring the done button, which the check just above found still hidden.
    engine.sendMessage(list, "TargetChangeDisplay");
    run(1);
    EXPECT_TRUE(done->getComponent<fl::ViewItemDisplay>()->isShowing());
    tap(done);
    // The test lets no time pass between the two taps, so the second can arrive while the list is
    // still fading out. The count of 1 below shows that it sends no second notice.
    tap(done);
    run(1);
    EXPECT_EQ(level->getComponent<TestFinishListener>()->finished, 1);
    EXPECT_FALSE(list->getComponent<fl::ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(styles->viewIsHide);
}

// The watermelon house's way: a list of style buttons, each telling the look
// changer on the house which style to show; the list hears of every change.
TEST_F(PlainListsTest, APickedStyleShowsOnTheHouseAndBringsTheDoneButtonOnce) {
    fl::GameObject* list = nullptr;
    fl::GameObject* done = nullptr;
    fl::GameObject* styles = nullptr;
    std::vector<fl::GameObject*> items;
    build([&] {
        fl::GameObject* c = canvas();
        styles = element("StyleParent", c, {-300, 0}, {600, 600});
        for (const char* name : {"Round", "Arched", "Square"}) {
            fl::GameObject* look = element(name, styles, {}, {600, 600});
            // The looks start at alpha 0, so a 1 read later must come from the changer and not
            // from how the scene was built.
            look->addComponent<fl::ui::CanvasGroup>()->alpha = 0;
        }
        styles->addComponent<fl::ChangeDisplayManager>()->content = fl::Handle(styles);
        list = element("StyleList", c, {760, 0}, {360, 820});
        list->addComponent<fl::ViewItemDisplay>()->displayAnimType = fl::DisplayAnimType::MoveRight;
        float y = 280;
        for (const char* name : {"Round", "Arched", "Square"}) {
            fl::GameObject* item = element(std::string("Item_") + name, list, {0, y}, {260, 220});
            // The centres fall at 280, 20 and -240. Steps of 260 between buttons 220 high leave a
            // gap of 40, so neighbouring items don't overlap.
            y -= 260;
            // The item itself travels with the click message, and its valueName tells the changer
            // which look to show. The value has to equal the look's object name: "Round", not the
            // item's own name "Item_Round".
            item->addComponent<fl::GameObjectInfo>()->valueName = name;
            item->addComponent<fl::ButtonWithEvent>()->clickMsg =
                fl::MyMessage(styles, "ChangeDisplay", {}, fl::Handle(item));
            items.push_back(item);
        }
        done = element("Done", list, {0, -380}, {160, 160});
        done->addComponent<fl::ViewItemDisplay>()->displayAnimType = fl::DisplayAnimType::Scale;
        level = fl::GameObject::create("Level");
        level->addComponent<TestFinishListener>();
        auto* s = list->addComponent<fl::ScrollViewWithDressUpBtn>();
        // Ties the list to the changer: a pick goes from the item to the changer, and the
        // changer's event then reaches the list, which shows the done button. The items hold no
        // reference to the list's component.
        s->triggerGameObject = fl::Handle(styles);
        s->finishBtn = fl::Handle(done);
        s->finMsg = fl::MyMessage(level, "Select");
    });
    frame();
    auto* doneView = done->getComponent<fl::ViewItemDisplay>();
    const auto finished = [&] { return level->getComponent<TestFinishListener>()->finished; };
    // Alphas come back in child order, which is the order of building: Round, Arched, Square. A
    // result of {0, 1, 0} therefore means Arched.
    const auto lookAlphas = [&] {
        std::vector<float> a;
        for (fl::GameObject* look : styles->children()) a.push_back(alphaOf(look));
        return a;
    };
    engine.sendMessage(list, "Show");
    run(1);
    ASSERT_TRUE(list->getComponent<fl::ViewItemDisplay>()->isShowing());
    // The done button is a child of the list but has a view of its own, so showing the list must
    // not show the button with it.
    EXPECT_FALSE(doneView->isShowing());
    tap(done);  // not there yet
    run(0.5f);
    EXPECT_EQ(finished(), 0);

    tap(items[1]);
    run(1);
    // The whole vector is compared exactly, so this also fails if a look that wasn't picked keeps
    // some alpha.
    EXPECT_EQ(lookAlphas(), (std::vector<float>{0, 1, 0}));
    EXPECT_TRUE(doneView->isShowing());
    // The index is used as the trace of a popup. It is 1 after the first pick and must still be 1
    // after the second, which isShowing() could not tell apart from a repeated popup.
    EXPECT_EQ(doneView->currentIndex, 1);
    EXPECT_EQ(finished(), 0);

    tap(items[2]);
    run(1);
    EXPECT_EQ(lookAlphas(), (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(doneView->currentIndex, 1) << "the done button pops up once only";

    tap(done);
    tap(done);
    run(1);
    EXPECT_EQ(finished(), 1);
    EXPECT_FALSE(list->getComponent<fl::ViewItemDisplay>()->isShowing());
    // A look changed later (a style pulled onto the house) brings nothing back.
    styles->getComponent<fl::ChangeDisplayManager>()->ShowLook("Round");
    run(1);
    // The house does take the new look, with Round back at 1, while the finished list leaves both
    // the popup index and the finish count at 1.
    EXPECT_EQ(lookAlphas(), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(doneView->currentIndex, 1);
    EXPECT_EQ(finished(), 1);
}

// A look put back on the house before the list is shown (the stored style)
// is no choice: the done button waits for the child's own pick.
TEST_F(PlainListsTest, ALookPutBackBringsNoDoneButton) {
    fl::GameObject* list = nullptr;
    fl::GameObject* styles = nullptr;
    fl::GameObject* done = nullptr;
    build([&] {
        fl::GameObject* c = canvas();
        styles = element("StyleParent", c, {-300, 0}, {600, 600});
        element("Round", styles, {}, {600, 600});
        element("Arched", styles, {}, {600, 600});
        styles->addComponent<fl::ChangeDisplayManager>();
        list = element("StyleList", c, {760, 0}, {360, 820});
        list->addComponent<fl::ViewItemDisplay>();
        done = element("Done", list, {0, -380}, {160, 160});
        done->addComponent<fl::ViewItemDisplay>();
        auto* s = list->addComponent<fl::ScrollViewWithDressUpBtn>();
        s->triggerGameObject = fl::Handle(styles);
        s->finishBtn = fl::Handle(done);
    });
    frame();
    // The order matters: the look changes after the list exists but before "Play". The same change
    // made after the list is shown would count as a pick, as in the test above.
    styles->getComponent<fl::ChangeDisplayManager>()->ShowLook("Arched");
    engine.sendMessage(list, "Play");
    run(1);
    EXPECT_FLOAT_EQ(alphaOf(styles->child(1)), 1);
    EXPECT_FALSE(done->getComponent<fl::ViewItemDisplay>()->isShowing());
    // Checks the list's own flag besides the view, so a change that was noted but not yet
    // displayed would fail here too.
    EXPECT_FALSE(list->getComponent<fl::ScrollViewWithDressUpBtn>()->btnShow);
}

// The list stops listening when it is gone; the house still changes its look.
TEST_F(PlainListsTest, AStyleListThatIsGoneNoLongerHearsTheHouse) {
    fl::GameObject* list = nullptr;
    fl::GameObject* styles = nullptr;
    build([&] {
        fl::GameObject* c = canvas();
        styles = element("StyleParent", c, {-300, 0}, {600, 600});
        element("Round", styles, {}, {600, 600});
        auto* changer = styles->addComponent<fl::ChangeDisplayManager>();
        list = element("StyleList", c, {760, 0}, {360, 820});
        list->addComponent<fl::ViewItemDisplay>();
        fl::GameObject* done = element("Done", list, {0, -380}, {160, 160});
        done->addComponent<fl::ViewItemDisplay>();
        auto* s = list->addComponent<fl::ScrollViewWithDressUpBtn>();
        s->triggerGameObject = fl::Handle(styles);
        s->finishBtn = fl::Handle(done);
        (void)changer;
    });
    frame();
    auto* changer = styles->getComponent<fl::ChangeDisplayManager>();
    // Exactly one listener is expected. Subscribing twice would give 2 and make the list hear a
    // single change twice.
    EXPECT_EQ(changer->changeDisplayEvent.listenerCount(), 1u);
    engine.destroy(list);
    // The count is read a frame after the destroy call, so the test doesn't ask for the listener
    // to be gone the moment destroy() returns.
    frame();
    EXPECT_EQ(changer->changeDisplayEvent.listenerCount(), 0u);
    changer->ShowLook("Round");
    // No time runs between the call and this check, so the look must already be at full alpha when
    // ShowLook returns.
    EXPECT_FLOAT_EQ(alphaOf(styles->child(0)), 1);
}

TEST_F(PlainListsTest, TheButtonListIsMadeFromItsTemplatesAndShowsAtItsBottom) {
    fl::GameObject* list = nullptr;
    build([&] {
        fl::GameObject* c = canvas();
        list = element("Buttons", c, {}, {300, 400});
        fl::GameObject* viewport = fl::GameObject::createUI("Viewport", list);
        viewport->transform().setSizeDelta({300, 400});
        fl::GameObject* content = fl::GameObject::createUI("Content", viewport);
        content->addComponent<fl::ui::VerticalLayoutGroup>();
        content->addComponent<fl::ui::ContentSizeFitter>()->verticalFit = fl::ui::ContentSizeFitter::Fit::PreferredSize;
        // A leftover child that the list has to clear away: the content must end with 8 children,
        // not 9.
        fl::GameObject* old = fl::GameObject::createUI("Old", content);
        (void)old;
        auto* scroll = list->addComponent<fl::ui::ScrollRect>();
        scroll->viewport = fl::Handle(viewport);
        scroll->content = fl::Handle(content);
        fl::GameObject* templates = fl::GameObject::createUI("Templates", c);
        for (int i = 0; i < 8; ++i) element("Button" + std::to_string(i), templates, {}, {200, 60});
        templates->setActive(false);
        auto* v = list->addComponent<fl::SampleScrollView>();
        v->dataParent = fl::Handle(templates);
        // The size differs from the templates' 200 x 60 on purpose: the height of 90 checked below
        // can come only from these settings. Eight rows of 90 need at least 720 units in a
        // viewport of 400, so there is a real distance to scroll.
        v->btnWidth = 250;
        v->btnHeight = 90;
        v->duration = 0.5f;
    });
    // The list is transparent straight after the build and opaque three frames later, so the child
    // doesn't see it half made.
    EXPECT_FLOAT_EQ(alphaOf(list), 0);
    frame(3);
    fl::GameObject* content = list->find("Viewport/Content");
    ASSERT_EQ(content->childCount(), 8);
    // Each button sits inside a wrapper, so the content's children are packs and the button is one
    // level further down. The wrapper is what carries the configured height.
    EXPECT_EQ(content->child(0)->name(), "ButtonPack");
    EXPECT_EQ(content->child(0)->child(0)->name(), "Button0");
    EXPECT_FLOAT_EQ(content->child(3)->transform().sizeDelta().y, 90);
    EXPECT_FLOAT_EQ(alphaOf(list), 1);
    auto* scroll = list->getComponent<fl::ui::ScrollRect>();
    // A normalized position of 0 is the bottom and 1 the top, so ToTop has the whole range to
    // travel.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    list->getComponent<fl::SampleScrollView>()->ToTop();
    run(0.25f);
    // Half of the 0.5 second duration has passed, so the position should be near the middle. The
    // wide tolerance leaves room for easing and frame steps; after another 0.5 seconds the scroll
    // must have ended at 1.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.15f);
    run(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

// One turn of a three-page table: where it starts, which way it goes, and the page and number of
// notices expected afterwards.
struct TableCase {
    bool lockFirstPage;
    int startPage;
    bool left;  // MoveLeft, else MoveRight
    int page;
    int messages;
};

TEST_F(PlainListsTest, ThePagedTableTurnsWithinItsPagesAndTellsOfEveryTurn) {
    // MoveLeft goes to the next page and MoveRight to the one before, within 0 to 2. From page 0
    // left gives 1 with one notice; from page 2 left stays at 2 with none. With the first page
    // locked the lowest is 1, so right from 2 gives 1 and right from 1 does nothing.
    const TableCase cases[] = {
        {false, 0, true, 1, 1},  {false, 2, true, 2, 0},  {false, 1, false, 0, 1},
        {true, 1, false, 1, 0},  {true, 2, false, 1, 1},  {false, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        fl::GameObject* root = nullptr;
        fl::ScrollRectTable* table = nullptr;
        build([&] {
            root = canvas();
            level = fl::GameObject::create("Level");
            // A new listener per case starts its count at 0, so `messages` is the number for this
            // turn alone.
            level->addComponent<TestFinishListener>();
            fl::GameObject* content = fl::GameObject::createUI("Pages", root);
            table = root->addComponent<fl::ScrollRectTable>();
            table->content = fl::Handle(content);
            table->lockFirstPage = c.lockFirstPage;
            table->changeIndexMsg = fl::MyMessage(level, "Select");
            for (int i = 0; i < 3; ++i)
                table->items.emplace_back(
                    element("Page" + std::to_string(i), content, {}, {1920, 1080})->addComponent<fl::ScrollRectTableItem>());
        });
        frame();
        // The index is set directly, without a turn, so nothing here slides the content to the
        // start page.
        table->currentIndex = c.startPage;
        if (c.left)
            table->MoveLeft();
        else
            table->MoveRight();
        run(0.6f);
        EXPECT_EQ(table->currentIndex, c.page);
        EXPECT_EQ(level->getComponent<TestFinishListener>()->finished, c.messages);
        // The position is compared only after a real turn, since a refused one has no slide to put
        // the content in place. Page 1 gives -1920, one page width to the left, and page 0 gives
        // 0.
        if (c.messages) {
            EXPECT_FLOAT_EQ(table->content->transform().anchoredPosition().x, -1920.0f * c.page);
        }
        // Both objects go before the next case, which builds its own canvas and level. `level` is
        // stale from here until that build sets it again.
        fl::engine().destroy(root);
        fl::engine().destroy(level);
        frame();
    }
}

}  // namespace
}  // namespace fltest
