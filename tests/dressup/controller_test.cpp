// The dress-up controller as the child meets it on the little house: open a
// category, choose items, clear a type, finish; what is stored, and what a
// later visit shows.
#include "dressup/controller/DressUpFinishCheck.h"
#include "engine/core/log.h"
#include "tests/dressup/house_fixture.h"

#include <filesystem>

namespace fltest {
namespace {

using Shown = std::vector<std::string>;

TEST_F(HouseTest, EachTypeStartsAtItsDefaultAndTheItemListIsClosed) {
    buildHouse();
    // Straight was left active; the colours were both hidden, so their first counts.
    EXPECT_EQ(shown(), (Shown{"langan/Straight", "yanse/Yellow", "zhuangshi/Bell"}));
    EXPECT_FALSE(dresser->class2View->IsShowing());
}

// A scene whose pieces appear only as the child picks them keeps them as it
// built them: nothing is put on the house before a choice.
TEST_F(HouseTest, WithoutDefaultsAtStartThePiecesStayAsTheSceneBuiltThem) {
    buildHouse({.showDefaults = false});
    run(1);
    EXPECT_EQ(shown(), (Shown{"langan/Straight", "zhuangshi/Bell"}));
    open("yanse");
    choose("yanse/Green");
    EXPECT_EQ(shown(), (Shown{"langan/Straight", "yanse/Green", "zhuangshi/Bell"}));
}

TEST_F(HouseTest, OpeningACategoryShowsItsButtonsOnlyAndZoomsAsTheSceneAsks) {
    buildHouse();
    struct Case {
        const char* type;
        std::vector<std::string> zoom1, zoom2;
    };
    const Case cases[] = {
        {"zhuangshi", {"ToZoom"}, {}},
        {"yanse", {}, {"ToZoom"}},
        {"langan", {"ToNormal"}, {}},
    };
    for (const auto& c : cases) {
        zoomCalls(1).clear();
        zoomCalls(2).clear();
        open(c.type);
        EXPECT_TRUE(dresser->class2View->IsShowing()) << c.type;
        EXPECT_EQ(dresser->currentTypeName, c.type);
        for (const auto& [key, b] : buttons) EXPECT_EQ(active(b), key.starts_with(std::string(c.type) + "/")) << key;
        EXPECT_EQ(zoomCalls(1), c.zoom1) << c.type;
        EXPECT_EQ(zoomCalls(2), c.zoom2) << c.type;
    }
    // The open type again: nothing, not even the zoom.
    zoomCalls(1).clear();
    tap(tabs["langan"]);
    EXPECT_TRUE(zoomCalls(1).empty());
}

TEST_F(HouseTest, ASceneWithoutZoomsStillOpensCategories) {
    buildHouse({.zooms = false});
    open("zhuangshi");
    open("langan");
    EXPECT_EQ(dresser->currentTypeName, "langan");
    EXPECT_TRUE(active(buttons["langan/Cross"]));
}

// A swipe across the category list opens the swiped category, as a tap does;
// a swipe along it scrolls the list and opens nothing.
TEST_F(HouseTest, ASwipeAcrossTheCategoryListOpensTheSwipedCategory) {
    struct Case {
        TabList list;
        fl::Vec2 swipe;
        bool opens;
    };
    const Case cases[] = {
        {TabList::UpDownChecked, {70, 0}, true},
        {TabList::UpDownChecked, {-70, 0}, true},
        {TabList::UpDownChecked, {0, 70}, false},
        {TabList::SidewaysChecked, {0, -70}, true},
        {TabList::SidewaysChecked, {70, 0}, false},
        {TabList::UpDown, {70, 0}, false},  // no check on the tabs: a drag is no click
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.list) << " swipe " << c.swipe.x << "," << c.swipe.y);
        buildHouse({.tabList = c.list});
        run(0.2f);
        dresser->Play();
        run(0.6f);
        const fl::Vec2 from = screenCenter(tabs["yanse"]);
        press(from);
        slide(from, {from.x + c.swipe.x, from.y + c.swipe.y}, 5);
        release({from.x + c.swipe.x, from.y + c.swipe.y});
        run(0.6f);
        EXPECT_EQ(dresser->currentTypeName == "yanse", c.opens);
        EXPECT_EQ(active(buttons["yanse/Green"]) && !active(buttons["langan/Cross"]), c.opens);
        fl::engine().destroy(canvasObj);
        frame();
    }
}

TEST_F(HouseTest, ChoosingAnItemShowsItAloneInItsTypeAndTellsTheListeners) {
    buildHouse();
    std::vector<std::pair<std::string, std::string>> changes;
    dresser->dressUpChangeEvent.addListener([&](std::string t, std::string i) { changes.emplace_back(t, i); });
    open("langan");
    choose("langan/Cross");
    EXPECT_EQ(shown(), (Shown{"langan/Cross", "yanse/Yellow", "zhuangshi/Bell"}));
    open("yanse");
    choose("yanse/Green");
    EXPECT_EQ(shown(), (Shown{"langan/Cross", "yanse/Green", "zhuangshi/Bell"}));
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"langan", "Cross"}, {"yanse", "Green"}}));
    // One change sound per choice.
    EXPECT_EQ(std::ranges::count(sounds(), std::string("换装小件")), 2);
}

TEST_F(HouseTest, AnItemButtonNamedClearInCapitalsClearsItsType) {
    buildHouse();
    open("langan");
    choose("langan/Cross");
    int changes = 0;
    dresser->dressUpChangeEvent.addListener([&](std::string, std::string) { ++changes; });
    choose("langan/Clear");
    EXPECT_EQ(shown(), (Shown{"langan/Clear", "yanse/Yellow", "zhuangshi/Bell"}));
    EXPECT_FALSE(active(pieces["langan/Cross"]));
    EXPECT_EQ(changes, 0);
}

TEST_F(HouseTest, HideAllActsOnceASecond) {
    buildHouse();
    open("langan");
    tap(hideArea);
    run(0.6f);
    EXPECT_FALSE(dresser->Class1View->isShowing());
    EXPECT_FALSE(dresser->class2View->IsShowing());
    EXPECT_TRUE(dresser->class1ShowBtnView->isShowing());
    // The category list comes back through its button; a second tap on the
    // hide-all area within the second does nothing.
    tap(showCategories);
    EXPECT_TRUE(dresser->Class1View->isShowing());
    EXPECT_FALSE(dresser->class1ShowBtnView->isShowing());
    tap(hideArea);
    EXPECT_TRUE(dresser->Class1View->isShowing());
    run(1.0f);
    tap(hideArea);
    EXPECT_FALSE(dresser->Class1View->isShowing());
}

TEST_F(HouseTest, FinishSavesOneChoicePerTypeAndSendsItsNoticeOnce) {
    buildHouse();
    open("langan");
    choose("langan/Cross");
    dresser->ShowFinishBtn();
    run(0.6f);
    tap(finish);
    // A second press while the button fades away.
    tap(finish);
    run(1);
    EXPECT_EQ(fl::prefs().getString("DressUpData"), "{langan|Cross}&{yanse|Yellow}&{zhuangshi|Bell}&");
    EXPECT_EQ(level->getComponent<TestFinishListener>()->finished, 1);
    EXPECT_EQ(std::ranges::count(sounds(), std::string("变身音效")), 1);
    EXPECT_FALSE(dresser->Class1View->isShowing());
    EXPECT_FALSE(dresser->class2View->IsShowing());
    EXPECT_FALSE(finish->getComponent<fl::ViewItemDisplay>()->isShowing());
}

// A child who opens the categories in any order, and chooses in one only:
// nothing else appears on the house later, and the types never chosen keep
// the scene's defaults in the stored choice.
TEST_F(HouseTest, CategoriesOpenedOutOfOrderAndLeftUnchosenStoreTheirDefaults) {
    buildHouse();
    run(0.5f);  // well past the first moments of the scene
    EXPECT_EQ(shown(), (Shown{"langan/Straight", "yanse/Yellow", "zhuangshi/Bell"}));
    open("zhuangshi");
    open("yanse");
    open("langan");
    choose("langan/Cross");
    open("yanse");
    run(1);
    EXPECT_EQ(shown(), (Shown{"langan/Cross", "yanse/Yellow", "zhuangshi/Bell"}));
    dresser->ShowFinishBtn();
    run(0.6f);
    tap(finish);
    run(1);
    EXPECT_EQ(fl::prefs().getString("DressUpData"), "{langan|Cross}&{yanse|Yellow}&{zhuangshi|Bell}&");
}

TEST_F(HouseTest, SavingFollowsTheTypeFilterAndLeavesOutHalfPaintedPieces) {
    buildHouse({.saveTypes = {"langan", "yanse"}, .painted = {"yanse/Green"}});
    open("yanse");
    choose("yanse/Green");
    // A picture never painted before appears whole; the plain yellow went.
    auto* green = pieces["yanse/Green"]->getComponent<TestPicture>();
    EXPECT_TRUE(green->reveal);
    EXPECT_FLOAT_EQ(green->done, 1);
    EXPECT_FALSE(active(pieces["yanse/Yellow"]));
    // Being painted in again, half done: the type saves its default.
    green->done = 0.5f;
    dresser->SaveData();
    EXPECT_EQ(fl::prefs().getString("DressUpData"), "{langan|Straight}&{yanse|Yellow}&");
    green->done = 1;
    dresser->SaveData();
    EXPECT_EQ(fl::prefs().getString("DressUpData"), "{langan|Straight}&{yanse|Green}&");
}

TEST_F(HouseTest, StoredChoicesShowAtOnceWhenLoadedAndBadPiecesLeaveTheirTypeAlone) {
    struct Case {
        const char* stored;
        std::vector<std::string> loadTypes;
        Shown expected;
    };
    const Case cases[] = {
        {"{langan|Cross}&{yanse|Green}&", {}, {"langan/Cross", "yanse/Green", "zhuangshi/Bell"}},
        {"{langan|Cross}&&{yanse|Green}", {}, {"langan/Cross", "yanse/Green", "zhuangshi/Bell"}},
        {"{langan|Cross}&{yanse|Green}&", {"yanse"}, {"langan/Straight", "yanse/Green", "zhuangshi/Bell"}},
        {"{langan|Cross}&yanse|Green}&", {}, {"langan/Cross", "yanse/Yellow", "zhuangshi/Bell"}},
        {"", {}, {"langan/Straight", "yanse/Yellow", "zhuangshi/Bell"}},
        {"{langan|Clear}&", {}, {"langan/Clear", "yanse/Yellow", "zhuangshi/Bell"}},
    };
    for (const auto& c : cases) {
        fl::prefs().setString("DressUpData", c.stored);
        fl::log::clear();
        buildHouse({.autoLoad = true, .loadTypes = c.loadTypes});
        EXPECT_EQ(shown(), c.expected) << c.stored;
        EXPECT_EQ(fl::log::contains("Data Error:yanse|Green}"), c.stored == std::string("{langan|Cross}&yanse|Green}&"));
        fl::engine().destroy(canvasObj);
        frame();
    }
}

// The game is quit after the house is finished and started again: a new
// engine builds the scene, and the stored file is closed and read afresh.
TEST(HouseRestartTest, ChoicesFinishedInOneRunShowInTheNext) {
    {
        HouseTest first;
        first.buildHouse();
        first.open("langan");
        first.choose("langan/Cross");
        first.open("zhuangshi");
        first.choose("zhuangshi/Bell");
        first.dresser->Finish();
        first.run(1);
        EXPECT_EQ(fl::prefs().getString("DressUpData"), "{langan|Cross}&{yanse|Yellow}&{zhuangshi|Bell}&");
    }
    HouseTest::keepStore = true;
    {
        HouseTest second;
        second.buildHouse({.autoLoad = true});
        EXPECT_EQ(second.shown(), (Shown{"langan/Cross", "yanse/Yellow", "zhuangshi/Bell"}));
        EXPECT_TRUE(second.active(second.pieces["langan/Cross"]));
        EXPECT_FALSE(second.active(second.pieces["langan/Straight"]));
    }
    HouseTest::keepStore = false;
}

struct CheckCase {
    std::vector<std::string> changes;
    bool shows;
};

TEST_F(HouseTest, TheFinishCheckCountsEachListedTypeOnce) {
    const CheckCase cases[] = {
        {{"a", "a"}, false},
        {{"a", "b"}, true},
        {{"c", "a", "c"}, false},
        {{"b", "c", "a"}, true},
    };
    for (const auto& c : cases) {
        buildHouse();
        auto* check = dresser->gameObject().addComponent<fl::DressUpFinishCheck>();
        check->targetTypeNames = {"a", "b"};
        check->changeCount = 2;
        frame();
        for (const auto& type : c.changes) dresser->dressUpChangeEvent.invoke(type, "x");
        EXPECT_EQ(dresser->isfinishBtnShow, c.shows) << c.changes.size();
        EXPECT_EQ(finish->getComponent<fl::ViewItemDisplay>()->isShowing(), c.shows);
        fl::engine().destroy(canvasObj);
        frame();
    }
}

TEST_F(HouseTest, TheSecondFinishCheckCountsEveryChangeOfAListedType) {
    const CheckCase cases[] = {
        {{"a", "a"}, true},
        {{"a", "c"}, false},
    };
    for (const auto& c : cases) {
        buildHouse();
        auto* check = dresser->gameObject().addComponent<fl::DressUpFinishCheck2>();
        check->targetTypeNames = {"a", "b"};
        check->changeCount = 2;
        frame();
        for (const auto& type : c.changes) dresser->dressUpChangeEvent.invoke(type, "x");
        EXPECT_EQ(dresser->isfinishBtnShow, c.shows);
        fl::engine().destroy(canvasObj);
        frame();
    }
}

TEST_F(HouseTest, AFinishButtonInTheTreeAppearsAtTheThirdChangeAndFinishes) {
    buildHouse();
    fl::GameObject* own = nullptr;
    build([&] {
        own = element("OwnFinish", &dresser->gameObject(), {800, 400}, {200, 200});
        own->addComponent<fl::ViewItemDisplay>()->displayAnimType = fl::DisplayAnimType::Fade;
        own->addComponent<fl::DressUpFinishBtn>();
    });
    frame(2);
    auto* view = own->getComponent<fl::ViewItemDisplay>();
    open("langan");
    choose("langan/Cross");
    choose("langan/Straight");
    EXPECT_FALSE(view->isShowing());
    choose("langan/Cross");
    EXPECT_TRUE(view->isShowing());
    run(0.6f);
    tap(own);
    EXPECT_TRUE(dresser->finished());
    EXPECT_EQ(level->getComponent<TestFinishListener>()->finished, 1);
}

}  // namespace
}  // namespace fltest
