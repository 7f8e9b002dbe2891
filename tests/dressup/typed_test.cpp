// The typed catalogue at work: the category and item lists over their
// recycling grids, the model showing the chosen pieces, the zoom, and the
// builder that binds a scene's objects by their names.
#include "dressup/data/DressTypeCorrespondence.h"
#include "dressup/lists/DressClassManagers.h"
#include "dressup/lists/DressListTemplates.h"
#include "dressup/lists/GridAdapterItems.h"
#include "dressup/lists/GridAdapters.h"
#include "dressup/lists/RecyclingList.h"
#include "dressup/typed/DressModelManager.h"
#include "dressup/typed/DressUpEvent.h"
#include "dressup/typed/DressUpSystemCreate.h"
#include "dressup/typed/ModelScaleController.h"
#include "effects/ParticleTemplates.h"
#include "interaction/info/DataInt.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {
namespace {

using fl::DressType;

// Sends type and item changes through the static calls of DressUpEvent and checks what the model,
// the zoom and the lists make of them. The listeners are built first, since the tests speak to
// them through the event and not directly. The chosen type comes before the item, because an item
// id has a meaning only within a type. The event's shared object keeps the last type and item
// between calls. ListsTest adds the two lists on top of the same model and data.
struct TypedTest : GameTest, Finger<TypedTest> {
    TypedTest() { fl::registerParticleTemplates(engine); }

    static fl::DressDataItem item(int id, const std::string& icon = "ui/white") {
        fl::DressDataItem i;
        i.id = id;
        i.iconPrefab = icon;
        return i;
    }
    // Hats 0..n-1 offered in reverse order, scarves 0 and 1.
    static fl::DressData data(int hats) {
        fl::DressData d;
        fl::DressDataList h{DressType::Other1, {}};
        for (int i = 0; i < hats; ++i) h.dressItems.push_back(item(i));
        d.AddItem(h);
        d.AddItem({DressType::Other2, {item(0), item(1)}});
        return d;
    }
    // Holds ids only. With 5 hats it gives 4, 3, 2, 1, 0, so the entry at index i is item hats - 1
    // - i; with 0 hats the type is there but has no items.
    static fl::DressClass2Data offers(int hats) {
        fl::DressClass2Data c;
        fl::DressClass2 h{DressType::Other1, {}};
        for (int i = hats - 1; i >= 0; --i) h.dressItems.push_back(i);
        c.AddItem(h);
        c.AddItem({DressType::Other2, {1, 0}});
        return c;
    }

    // A model with pieces: under each type's parent, one child per item id.
    fl::GameObject* model = nullptr;
    fl::DressModelManager* modelManager = nullptr;
    std::map<DressType, fl::GameObject*> parents;

    // Each type starts with piece 0 shown and pieces 1 and 2 hidden. The ids repeat from type to
    // type, so only the parent tells a hat from a hair piece.
    void buildModel() {
        build([&] {
            fl::GameObject* c = canvas();
            model = element("Spirit", c, {300, 0}, {400, 600});
            modelManager = model->addComponent<fl::DressModelManager>();
            for (DressType t : {DressType::Other1, DressType::Hair}) {
                fl::GameObject* p = fl::GameObject::createUI(std::string(fl::DressTypeName(t)), model);
                for (int id = 0; id < 3; ++id) {
                    fl::GameObject* piece = element("Piece" + std::to_string(id), p, {}, {50, 50});
                    piece->addComponent<fl::DataInt>()->TypeId = id;
                    piece->setActive(id == 0);
                }
                fl::GameObject* plain = element("NoData", p, {}, {50, 50});  // never touched
                plain->setActive(true);
                // Ties the type to the parent of its pieces; the manager is given no other link
                // between them here.
                modelManager->entityPaths.push_back({t, fl::Handle(p), {}, {}});
                parents[t] = p;
            }
        });
        frame();
    }
    // Ids of the active pieces in child order. Children without a DataInt are passed over, so
    // NoData is never listed although it is active. Ask only for a type that buildModel() made:
    // for another one the map would yield a null parent, which is then followed.
    std::vector<int> shownIds(DressType t) {
        std::vector<int> ids;
        for (fl::GameObject* c : parents[t]->children())
            if (auto* d = c->getComponent<fl::DataInt>(); d && c->activeSelf()) ids.push_back(d->TypeId);
        return ids;
    }
};

TEST_F(TypedTest, AnItemChangeShowsThePiecesOfTheLastChosenTypeOnly) {
    buildModel();
    // Before any type is chosen the model's type is Error: nothing changes.
    fl::DressUpEvent::ChangeItem(2);
    EXPECT_EQ(shownIds(DressType::Other1), (std::vector<int>{0}));
    EXPECT_EQ(shownIds(DressType::Hair), (std::vector<int>{0}));
    fl::DressUpEvent::ChangeType(DressType::Hair);
    fl::DressUpEvent::ChangeItem(2);
    EXPECT_EQ(shownIds(DressType::Hair), (std::vector<int>{2}));
    // The hats share id 2 with the hair, yet they keep piece 0 because Hair was the last type
    // chosen.
    EXPECT_EQ(shownIds(DressType::Other1), (std::vector<int>{0}));
    EXPECT_TRUE(parents[DressType::Hair]->find("NoData")->activeSelf());
    // Two is the number of ChangeItem calls, including the first one, which left the pieces as
    // they were.
    EXPECT_EQ(std::ranges::count(sounds(), std::string("换装小件")), 2);
}

TEST_F(TypedTest, TheSharedEventCarriesTheLastTypeAndItem) {
    fl::DressUpEvent::ChangeType(DressType::Shoe);
    fl::DressUpEvent::ChangeItem(4);
    // Trigger replaces the name alone; the type and the item set by the two calls before it must
    // survive.
    fl::DressUpEvent::Trigger("Other");
    EXPECT_EQ(fl::DressUpEvent::Shared().EventName, "Other");
    EXPECT_EQ(fl::DressUpEvent::Shared().dressType, DressType::Shoe);
    EXPECT_EQ(fl::DressUpEvent::Shared().itemId, 4);
    // An event constructed on its own starts from its own default type and takes nothing over from
    // the shared one, which holds Shoe at this point.
    EXPECT_EQ(fl::DressUpEvent("x").dressType, DressType::Coat);
}

TEST_F(TypedTest, TheModelZoomsInForTheSmallThingsOnly) {
    struct Case {
        DressType type;
        bool zooms;
    };
    // The order matters, as one target goes through all the cases. Seven zooming types in a row
    // show that the scale stays at 2 and does not grow with each choice; the step from Necklace to
    // Coat shows the way back.
    const Case cases[] = {{DressType::Hair, true},     {DressType::Eyebrow, true}, {DressType::EyeShadow, true},
                          {DressType::Eyelash, true},  {DressType::Pupil, true},   {DressType::Earring, true},
                          {DressType::Necklace, true}, {DressType::Coat, false},   {DressType::Shoe, false},
                          {DressType::Other1, false}};
    fl::ModelScaleController* zoom = nullptr;
    fl::GameObject* target = nullptr;
    build([&] {
        target = element("Model", canvas(), {}, {400, 400});
        zoom = target->addComponent<fl::ModelScaleController>();
        zoom->zoomScale = {2, 2, 1};
        zoom->zoomPos = {0, -300, 0};
        zoom->durationTime = 0.5f;
    });
    frame();
    for (const auto& c : cases) {
        fl::DressUpEvent::ChangeType(c.type);
        // A little longer than the durationTime of 0.5, so the movement has ended before scale and
        // position are compared exactly.
        run(0.6f);
        EXPECT_FLOAT_EQ(target->transform().localScale().x, c.zooms ? 2.0f : 1.0f) << fl::DressTypeName(c.type);
        EXPECT_FLOAT_EQ(target->transform().anchoredPosition().y, c.zooms ? -300.0f : 0.0f);
    }
}

// Adds the category list and the item list, both made from their templates. The category list is
// opened by buildLists(), while the item list waits for a type to be chosen.
struct ListsTest : TypedTest {
    fl::GameObject* categories = nullptr;
    fl::GameObject* items = nullptr;
    fl::DressClass1Manager* class1 = nullptr;
    fl::DressClass2Manager* class2 = nullptr;

    // Without data both managers are left as the template made them, and the number of hats has no
    // effect.
    void buildLists(int hats, bool withData = true) {
        build([&] {
            fl::GameObject* c = canvas();
            categories = fl::InstantiateDressList(fl::kClass1ListPath, c);
            categories->transform().setAnchoredPosition({-800, 0});
            items = fl::InstantiateDressList(fl::kClass2ListPath, c);
            items->transform().setAnchoredPosition({-500, 0});
            class1 = categories->getComponent<fl::DressClass1Manager>();
            class2 = items->getComponent<fl::DressClass2Manager>();
            if (withData) {
                fl::DressClass1Data d;
                d.AddItem({DressType::Other1, "ui/white"});
                d.AddItem({DressType::Other2, "ui/white"});
                // The data is handed over inside the build, before any time runs, so it is already
                // there when the list is shown.
                class1->dressClass1Data = d;
                class2->dressClass2Data = offers(hats);
                class2->dressData = data(hats);
            }
        });
        categories->getComponent<fl::ViewItemDisplay>()->Show(true);
        run(1.5f);
    }
    fl::RecyclingList* itemCells() { return items->getComponent<fl::RecyclingList>(); }
    // Gives -1 when no live cell holds this index, as happens to entries scrolled out of view.
    // Item ids start at 0, so -1 cannot be mistaken for one.
    int idOfCell(int index) {
        fl::GameObject* cell = itemCells()->cellAt(index);
        return cell ? cell->getComponent<fl::Class2GridAdapterItem>()->itemId : -1;
    }
};

TEST_F(ListsTest, ACategoryTappedFillsTheItemListInTheCatalogueOrderWithNothingSelected) {
    buildLists(5);
    auto* grid = categories->getComponent<fl::List1GridAdapter>();
    ASSERT_EQ(grid->Data.size(), 2u);
    fl::GameObject* hatTab = categories->getComponent<fl::RecyclingList>()->cellAt(0);
    ASSERT_NE(hatTab, nullptr);
    tap(hatTab);
    run(1.5f);
    EXPECT_TRUE(class2->isShow);
    EXPECT_EQ(class2->dressType, DressType::Other1);
    auto* itemGrid = items->getComponent<fl::List2GridAdapter>();
    std::vector<int> ids;
    for (const auto& i : itemGrid->Data) ids.push_back(i.id);
    // This is the order of offers(), not the rising order of the catalogue in data().
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 2, 1, 0}));
    // An index of -1 means no selection: opening a category must not choose an item by itself.
    EXPECT_EQ(itemGrid->selectedIndex, -1);
    // After the sweep the first entry is at the top of the view.
    EXPECT_EQ(idOfCell(0), 4);
}

TEST_F(ListsTest, TappingAnItemCellChoosesItsItemAndMakesItTheGlowingOne) {
    buildLists(5);
    buildModel();
    // Sent only after both the lists and the model exist, so that one event fills the item list
    // and also sets the model's type.
    fl::DressUpEvent::ChangeType(DressType::Other1);
    run(1.5f);
    fl::GameObject* cell = itemCells()->cellAt(1);  // item 3
    ASSERT_NE(cell, nullptr);
    tap(cell);
    // The model has pieces 0 to 2 only. Choosing item 3 therefore hides piece 0 as well and leaves
    // the type with nothing shown.
    EXPECT_EQ(shownIds(DressType::Other1), (std::vector<int>{}));  // no piece 3 on the model
    fl::GameObject* second = itemCells()->cellAt(2);  // item 2
    tap(second);
    EXPECT_EQ(shownIds(DressType::Other1), (std::vector<int>{2}));
    // This is a position in the list and not an item id. The two agree here by the choice of cell:
    // with 5 hats, index 2 holds item 5 - 1 - 2 = 2.
    EXPECT_EQ(items->getComponent<fl::List2GridAdapter>()->selectedIndex, 2);
    EXPECT_TRUE(second->find("Selected")->activeSelf());
    EXPECT_FALSE(cell->find("Selected")->activeSelf());
    // One click for each tapped cell; the type change was sent directly and adds none.
    EXPECT_EQ(std::ranges::count(sounds(), std::string("click_btn")), 2);
}

TEST_F(ListsTest, ALongListKeepsOnlyTheVisibleCellsAndBindsThemAsItScrolls) {
    buildLists(200);
    fl::DressUpEvent::ChangeType(DressType::Other1);
    run(1.5f);
    fl::RecyclingList* cells = itemCells();
    EXPECT_EQ(cells->count(), 200);
    // The count covers all the entries, whereas cells exist only for the part in view. This bound
    // must hold before and after scrolling.
    EXPECT_LE(cells->liveCells(), 6);
    // Drag the list up by a long way, through the real input path.
    fl::Vec2 at = screenCenter(items);
    press(at);
    // Screen y gets smaller towards the top, so -400 moves the finger up and brings later entries
    // into view.
    slide(at, at + fl::Vec2{0, -400}, 10);
    release(at + fl::Vec2{0, -400});
    run(0.5f);
    EXPECT_LE(cells->liveCells(), 6);
    // Looks for the lowest index with a live cell. It stays -1 if there is none, and the check for
    // more than 0 then fails just as it does for a list that has not moved.
    int first = -1;
    for (int i = 0; i < 200 && first < 0; ++i)
        if (cells->cellAt(i)) first = i;
    ASSERT_GT(first, 0);
    // The entry at `first` is item 199 - first (the hats are offered in reverse).
    EXPECT_EQ(idOfCell(first), 199 - first);
    cells->ScrollTo(150);
    // 199 - 150 = 49. No frame runs after ScrollTo, so the cell has to be bound by the time the
    // call returns.
    EXPECT_EQ(idOfCell(150), 49);
}

TEST_F(ListsTest, ListsWithoutDataSayDataIsNullAndStayEmpty) {
    fl::log::clear();
    buildLists(0, false);
    EXPECT_TRUE(fl::log::contains("data is null!"));
    EXPECT_EQ(categories->getComponent<fl::RecyclingList>()->count(), 0);
    // Called directly, since without data there is no category cell to tap.
    class2->Display(DressType::Other1);
    // Counts over the whole log since it was cleared, so the messages from building the lists and
    // from this Display are taken together.
    EXPECT_EQ(fl::log::count("data is null!"), 2u);
}

// The scene's objects are found by a prefix for their role, Class1_, Class2_ or Entity1_, followed
// by the Chinese word for hair, which has to lead to DressType::Hair.
TEST_F(TypedTest, TheBuilderBindsTheScenesObjectsAndDressesTheModelFromThem) {
    fl::GameObject* root = nullptr;
    fl::DressUpSystemCreate* builder = nullptr;
    build([&] {
        root = element("Dresser", canvas(), {}, {1920, 1080});
        builder = root->addComponent<fl::DressUpSystemCreate>();
        element("Class1_头发", root, {-800, 300}, {150, 150});
        fl::GameObject* icons = fl::GameObject::createUI("Class2_头发", root);
        for (int i = 0; i < 3; ++i) fl::GameObject::createUI("Icon" + std::to_string(i), icons);
        fl::GameObject* pieces = fl::GameObject::createUI("Entity1_头发", root);
        for (int i = 0; i < 3; ++i) {
            fl::GameObject* p = element("Hair" + std::to_string(i), pieces, {}, {100, 100});
            // The ids follow the order of the icons, so the item made from icon i finds piece i.
            p->addComponent<fl::DataInt>()->TypeId = i;
        }
    });
    frame();
    EXPECT_TRUE(fl::log::contains("DressUpSystemCreate on Dresser"));
    // Has to succeed first: it fills PackageList, whose first entry supplies the icon parent read
    // below.
    ASSERT_TRUE(builder->SetFilePath());
    fl::DressData d;
    d.AddItem(fl::DressUpSystemCreate::CreateDataList(DressType::Hair, builder->PackageList[0].iconPackage.get()));
    ASSERT_EQ(d.GetItem(0).dressItems.size(), 3u);
    // One item is made for each child of the icon parent, with the child's index as its id; the
    // third icon gives id 2.
    EXPECT_EQ(d.GetItem(0).dressItems[2].id, 2);
    // The catalogue must be set before CreateData, and the interface and the default model come
    // after the data they are made from.
    builder->dressData = d;
    builder->CreateData();
    builder->AddUI();
    builder->SetDefaultModel();
    frame();
    fl::GameObject* pieces = root->find("Entity1_头发");
    // The default model shows the first piece. All three were active in the scene, so Hair1 has
    // been hidden by the builder.
    EXPECT_TRUE(pieces->find("Hair0")->activeSelf());
    EXPECT_FALSE(pieces->find("Hair1")->activeSelf());
    // The category button made from the scene's object opens Hair.
    tap(root->find("Class1_头发"));
    // Only an item is sent here. It reaches the hair because the tap on the category has just set
    // the type.
    fl::DressUpEvent::ChangeItem(1);
    EXPECT_TRUE(pieces->find("Hair1")->activeSelf());
    EXPECT_FALSE(pieces->find("Hair0")->activeSelf());
    // The item list was not part of the scene; AddUI has put it below the builder's own object.
    EXPECT_NE(root->getComponentInChildren<fl::DressClass2Manager>(), nullptr);
}

TEST_F(TypedTest, CreatingDataWithoutAPathCreatesNothing) {
    fl::DressUpSystemCreate* builder = nullptr;
    build([&] { builder = fl::GameObject::create("B")->addComponent<fl::DressUpSystemCreate>(); });
    builder->path = "";
    // Cleared after the builder is made, so that only messages from CreateData are looked at.
    fl::log::clear();
    builder->CreateData();
    EXPECT_TRUE(fl::log::contains("Path is empty"));
    // Both results are optionals and stay without a value, which is different from holding data
    // with no entries.
    EXPECT_FALSE(builder->dressClass1Data.has_value());
    EXPECT_FALSE(builder->dressClass2Data.has_value());
}

}  // namespace
}  // namespace fltest
