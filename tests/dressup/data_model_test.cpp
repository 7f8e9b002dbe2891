// The decoration records: which dress type a custom name stands for, the
// stored text of a choice, the typed catalogue's lookups, its data files and
// the naming scan that binds a scene's objects to types.
#include "dressup/data/DressCatalogueFile.h"
#include "dressup/data/DressData.h"
#include "dressup/data/DressTypeCorrespondence.h"
#include "dressup/data/DressUpDataItem.h"
#include "dressup/data/DressUpPackages.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fl {
namespace {

// OnEnable is called by hand, and after the list is set, because it has to work on the final
// entries. An empty list ends up as the ten default names.
DressTypeCorrespondence correspondence(std::vector<DressTypeCorrespondenceItem> items) {
    DressTypeCorrespondence c;
    c.dataList = std::move(items);
    c.OnEnable();
    return c;
}

// DressType::Error is the expected answer for a name that stands for no type.
struct NameCase {
    const char* name;
    DressType expected;
};

TEST(DressTypeCorrespondenceTest, AnEmptyCorrespondenceHoldsTheTenDefaultNames) {
    DressTypeCorrespondence c = correspondence({});
    const NameCase cases[] = {
        {"衣服", DressType::Coat},    {"耳环", DressType::Earring}, {"眉毛", DressType::Eyebrow},
        {"睫毛", DressType::Eyelash}, {"眼影", DressType::EyeShadow}, {"头发", DressType::Hair},
        {"项链", DressType::Necklace}, {"裤子", DressType::Pants},   {"美瞳", DressType::Pupil},
        {"鞋", DressType::Shoe},
        // Exact and case-sensitive: anything else is no type.
        {"头发头发", DressType::Error}, {"", DressType::Error},     {"hair", DressType::Error},
    };
    for (const auto& c1 : cases) EXPECT_EQ(c.GetDress(c1.name), c1.expected) << c1.name;
    ASSERT_EQ(c.dataList.size(), 10u);
    // The order of the entries counts as well as their content, since the scene scan settles a
    // name that fits two types by the earlier entry.
    EXPECT_EQ(c.dataList.front().dressType, DressType::Coat);
    EXPECT_EQ(c.dataList.back().dressType, DressType::Shoe);
}

TEST(DressTypeCorrespondenceTest, AnameSharedByTwoEntriesKeepsTheFirstTypeAndIsReportedOncePerDuplicate) {
    log::clear();
    // "hat" stands in all three entries. The first one keeps it, while the other names of the
    // later entries are still taken in.
    DressTypeCorrespondence c = correspondence({
        {DressType::Other1, {"hat", "cap"}},
        {DressType::Other2, {"scarf", "hat"}},
        {DressType::Other3, {"hat", "wings"}},
    });
    const DressTypeRelationship& r = c.GetAllRelationship();
    const DressTypeRelationship expected = {
        {"hat", DressType::Other1}, {"cap", DressType::Other1}, {"scarf", DressType::Other2}, {"wings", DressType::Other3}};
    EXPECT_EQ(r, expected);
    EXPECT_EQ(c.GetDress("hat"), DressType::Other1);
    EXPECT_TRUE(log::contains("定义错误，有重复的customName:hat,dressType1:Other1,dressType2:Other2"));
    EXPECT_TRUE(log::contains("定义错误，有重复的customName:hat,dressType1:Other1,dressType2:Other3"));
    // Three uses of "hat" make two duplicates, both reported against the type that was kept.
    // GetDress has run by now too, so a lookup must not report them again.
    EXPECT_EQ(log::count("定义错误"), 2u);
    // Rebuilt, not added to, on every call.
    EXPECT_EQ(c.GetAllRelationship().size(), 4u);
}

// Where reads is false, type and item hold what the record contained before the attempt.
struct TextCase {
    const char* text;
    bool reads;
    const char* type;
    const char* item;
    bool clear;
};

TEST(DressUpDataItemTest, StoredTextsReadBackOrLeaveTheRecordAlone) {
    // A text reads when an opening brace, a bar and a closing brace follow in that order; anything
    // outside the braces is ignored, and both names may be empty. The clear item is recognised by
    // its whole name in any mix of capitals, so "clears" is an ordinary item.
    const TextCase cases[] = {
        {"{langan|clear}", true, "langan", "clear", true},
        {"{langan|Clear}", true, "langan", "Clear", true},
        {"{langan|CLEAR}", true, "langan", "CLEAR", true},
        {"{langan|cLeAr}", true, "langan", "cLeAr", true},
        {"{yanse|Yellow}", true, "yanse", "Yellow", false},
        {"{|}", true, "", "", false},
        {"xx{zhuangshi|Bell}yy", true, "zhuangshi", "Bell", false},
        {"{zhuangshi|clears}", true, "zhuangshi", "clears", false},
        {"langan|clear}", false, "old", "item", false},
        {"{langan clear}", false, "old", "item", false},
        {"{langan|clear", false, "old", "item", false},
        {"}langan|clear{", false, "old", "item", false},
        {"", false, "old", "item", false},
    };
    for (const auto& c : cases) {
        // Needed for every case: the empty text is reported as a bare "Data Error:", which any
        // earlier report would also match.
        log::clear();
        // The record starts filled, so a failed read that emptied or half overwrote it would show.
        DressUpDataItem item("old", "item");
        EXPECT_EQ(item.FromJsonData(c.text), c.reads) << c.text;
        EXPECT_EQ(item.typeName, c.type) << c.text;
        EXPECT_EQ(item.itemName, c.item) << c.text;
        EXPECT_EQ(item.isClearItem(), c.clear) << c.text;
        EXPECT_EQ(log::contains(std::string("Data Error:") + c.text), !c.reads) << c.text;
    }
}

TEST(DressUpDataItemTest, APrintedChoiceReadsBackAsTheSamePair) {
    // The empty pair prints as "{|}", which the reading side accepts, so even a blank record
    // survives the round trip.
    for (auto [type, item] : {std::pair{"langan", "clear"}, {"yanse", "Green"}, {"头发", "长发"}, {"", ""}}) {
        DressUpDataItem written(type, item);
        EXPECT_EQ(written.ToJsonData(), std::string("{") + type + "|" + item + "}");
        DressUpDataItem read;
        ASSERT_TRUE(read.FromJsonData(written.ToJsonData()));
        EXPECT_EQ(read.typeName, type);
        EXPECT_EQ(read.itemName, item);
    }
}

TEST(DressDataTest, ItemsAreFoundByTypeAndIdAcrossEveryListOfTheType) {
    DressData d;
    auto item = [](int id, const char* icon) {
        DressDataItem i;
        i.id = id;
        i.iconPrefab = icon;
        return i;
    };
    // Hair is added in two separate lists, with id 1 in both and id 2 in the second alone. Coat
    // also has an id 2, which must not be returned for Hair.
    d.AddItem({DressType::Hair, {item(0, "a"), item(1, "b")}});
    d.AddItem({DressType::Coat, {item(2, "coat2")}});
    d.AddItem({DressType::Hair, {item(2, "c"), item(1, "second b")}});
    ASSERT_NE(d.GetItemWithId(DressType::Hair, 1), nullptr);
    // With a repeated id the list added first wins, so "second b" cannot be reached through this
    // lookup.
    EXPECT_EQ(d.GetItemWithId(DressType::Hair, 1)->iconPrefab, "b");
    ASSERT_NE(d.GetItemWithId(DressType::Hair, 2), nullptr);
    // Found in the second Hair list: the search goes on when the first list of the type lacks the
    // id.
    EXPECT_EQ(d.GetItemWithId(DressType::Hair, 2)->iconPrefab, "c");
    log::clear();
    // Id 0 exists for Hair but not for Coat. A miss gives null and a log line, not an exception.
    EXPECT_EQ(d.GetItemWithId(DressType::Coat, 0), nullptr);
    EXPECT_TRUE(log::contains("dressItem is not exist"));
    // Counts the lists added, not the five items in them; valid indexes for GetItem are therefore
    // 0 to 2, and it throws outside that range.
    EXPECT_EQ(d.GetDataCount(), 3);
    EXPECT_THROW(d.GetItem(3), std::out_of_range);
    EXPECT_THROW(d.GetItem(-1), std::out_of_range);
    d.Clear();
    EXPECT_EQ(d.GetDataCount(), 0);
}

// A folder of catalogue files for one test, searched before the game's own.
struct CatalogueFiles : ::testing::Test {
    // Named after the running test, so that tests of this fixture running side by side do not
    // overwrite each other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("dressup_catalogue_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    CatalogueFiles() {
        // An earlier run that was cut short may have left files behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        // The present folders are kept behind the new one: a file written here hides one of the
        // same name, and everything else is still found.
        auto folders = assets::searchFolders();
        folders.insert(folders.begin(), folder.string());
        assets::setSearchFolders(folders);
        // Load remembers its results by name, failures included, beyond a single test. Without
        // this a test could be answered from files that are already gone.
        DressCatalogueFile::ForgetAll();
        log::clear();
    }
    ~CatalogueFiles() override {
        assets::setSearchFolders({});
        // Drops what was read from this folder, so a later test cannot receive it.
        DressCatalogueFile::ForgetAll();
        std::filesystem::remove_all(folder);
    }
    void write(const std::string& name, const std::string& content) {
        // The stream is a temporary that closes at the end of the statement, so the content is on
        // disk before the next Load. An existing file is replaced; a missing subfolder is not
        // created.
        std::ofstream(folder / "data" / (name + ".json")) << content;
    }
};

TEST_F(CatalogueFiles, AGoodFileIsReadIntoTheCatalogueAndOnlyOnce) {
    // The first item has no id and takes its position, 0; the second sets 7 itself. Pieces fill
    // the prefab fields in order, so the third of them becomes prefab3.
    write("Shop", R"({
      "correspondence": [ { "dressType": "Other1", "customNames": ["Hat", "Cap"] } ],
      "dressData": [ { "type": "Other1", "items": [
          { "icon": "s/hat0_icon", "pieces": ["s/hat0"] },
          { "id": 7, "icon": "s/hat7_icon", "pieces": ["s/hat7", "s/hat7b", "s/hat7c"] } ] } ],
      "class1": [ { "type": "Other1", "icon": "s/tab" } ],
      "class2": [ { "type": "Other1", "items": [7, 0] } ]
    })");
    const DressCatalogue* c = DressCatalogueFile::Load("Shop");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->correspondence.GetDress("Cap"), DressType::Other1);
    const DressDataItem* hat = c->dressData.GetItemWithId(DressType::Other1, 7);
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->prefab3, "s/hat7c");
    ASSERT_NE(c->dressData.GetItemWithId(DressType::Other1, 0), nullptr);  // the id is its place
    EXPECT_EQ(c->dressClass1Data.GetItem(0).iconPrefab, "s/tab");
    // The ids keep the order of the file, 7 before 0; they are not sorted.
    EXPECT_EQ(c->dressClass2Data.GetItem(0).dressItems, (std::vector<int>{7, 0}));

    // The file now holds an empty catalogue. Getting the same pointer and the old content back
    // shows that the second Load did not open it.
    write("Shop", "{}");
    EXPECT_EQ(DressCatalogueFile::Load("Shop"), c);
    EXPECT_EQ(DressCatalogueFile::Load("Shop")->dressData.GetDataCount(), 1);
}

// The fault is the end of the log line, after the file's name; it gives the path to the bad value,
// counting list places from 0.
struct BadFileCase {
    const char* content;
    const char* fault;
};

TEST_F(CatalogueFiles, ABadFileIsRefusedWithOneLineNamingTheFileAndTheFault) {
    const BadFileCase cases[] = {
        {"{ \"dressData\": [ ", "not JSON"},
        {"[1, 2]", "the file is not an object"},
        {R"({"dressData": {}})", "\"dressData\" is not a list"},
        {R"({"dressData": [ { "type": "Cape", "items": [] } ]})", "dressData[0].type names no dress type: \"Cape\""},
        {R"({"dressData": [ { "type": "Hair" } ]})", "dressData[0] has no \"items\""},
        {R"({"dressData": [ { "type": "Hair", "items": [ { "id": "one" } ] } ]})", "dressData[0].items[0].id is not a whole number"},
        {R"({"class2": [ { "type": "Hair", "items": [0, 1.5] } ]})", "class2[0].items[1] is not a whole number"},
        {R"({"correspondence": [ { "dressType": "Hair", "customNames": [3] } ]})", "correspondence[0].customNames[0] is not a text"},
        {R"({"dressData": [ { "type": "Hair", "items": [ { "pieces": ["a", "b", "c", "d"] } ] } ]})", "dressData[0].items[0].pieces holds more than three pictures"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A refusal is remembered by name, so reusing one name would return the first case's
        // result for all the others.
        const std::string name = "Bad" + std::to_string(n++);
        write(name, c.content);
        log::clear();
        EXPECT_EQ(DressCatalogueFile::Load(name), nullptr) << c.content;
        EXPECT_TRUE(log::contains("dress-up catalogue data/" + name + ".json: " + c.fault)) << c.content;
        // One line exactly: reading stops at the first fault instead of adding follow-up errors.
        EXPECT_EQ(log::count("dress-up catalogue"), 1u) << c.content;
        // Not read again.
        EXPECT_EQ(DressCatalogueFile::Load(name), nullptr);
        EXPECT_EQ(log::count("dress-up catalogue"), 1u) << c.content;
    }
    EXPECT_EQ(DressCatalogueFile::Load("NoSuchCatalogue"), nullptr);
    EXPECT_TRUE(log::contains("dress-up catalogue data/NoSuchCatalogue.json: is missing"));
}

TEST_F(CatalogueFiles, TheSharedCorrespondenceComesFromTheGamesBaseFile) {
    // This test writes no files, so the base file is found in one of the folders behind the
    // temporary one.
    DressTypeCorrespondence* shared = SharedDressTypeCorrespondence();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetDress("头发"), DressType::Hair);
    EXPECT_EQ(shared->GetDress("鞋"), DressType::Shoe);
}

TEST_F(CatalogueFiles, WithoutAnyCorrespondenceTheScanStopsWithItsTwoLineError) {
    // The base file's name includes this subfolder, which write does not create.
    std::filesystem::create_directories(folder / "data/BaseData");
    // A damaged base file, found before the game's own.
    write(DressTypeCorrespondence::kBasePath, "not json");
    Engine engine;
    GameObject* root = GameObject::create("Dresser");
    // This name would match if a correspondence were available, so the scan can fail for lack of
    // one alone.
    GameObject::create("Class1_头发", root);
    DressUpPackages packages;
    // An entry put in beforehand shows that a scan that stops early leaves the lists as they were.
    packages.typePackageList.push_back({DressType::Coat, {}});
    // With a null correspondence the scan turns to the shared one, which the damaged base file
    // makes unavailable.
    DressTypeCorrespondence* none = nullptr;
    EXPECT_FALSE(packages.Scan(*root, none));
    EXPECT_TRUE(log::contains("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting"));
    EXPECT_EQ(packages.typePackageList.size(), 1u);
}

TEST(DressUpPackagesTest, TheScanBindsObjectsByTheFirstCustomNameOfTheCorrespondence) {
    Engine engine;
    log::clear();
    DressTypeCorrespondence c = correspondence({
        {DressType::Hair, {"hair"}},
        {DressType::Other1, {"hat"}},
    });
    // Visited before its children, so Other1 heads the type list although Hair is the first entry
    // of the correspondence.
    GameObject* root = GameObject::create("Class1_hat_root");  // the scanner itself counts
    GameObject* tabs = GameObject::create("Tabs", root);
    GameObject* hairTab = GameObject::create("Class1_hair", tabs);
    GameObject::create("Class1_nothing", tabs);  // no custom name: ignored
    GameObject* hatIcons = GameObject::create("Class2_hat", root);
    // Both names occur; "hair" comes first in the correspondence.
    GameObject* hairIcons = GameObject::create("Class2_hat_and_hair", root);
    GameObject* hatPieces = GameObject::create("Entity1_hat", root);
    // Nested under another type's piece on purpose: the scan goes down the whole tree, and an
    // object's own name decides its type, not its parent's.
    GameObject* hairPieces2 = GameObject::create("Entity2_hair", hatPieces);
    GameObject::create("Entity1_hatless", root);  // a second Entity1 of the type replaces the first
    GameObject* orphan = GameObject::create("Entity1_x", root);
    orphan->setName("Entity1_nohair");  // contains "hair" but the Hair package exists: bound
    DressTypeCorrespondence* cp = &c;
    DressUpPackages p;
    ASSERT_TRUE(p.Scan(*root, cp));

    ASSERT_EQ(p.typePackageList.size(), 2u);
    EXPECT_EQ(p.typePackageList[0].dressType, DressType::Other1);
    EXPECT_EQ(p.typePackageList[0].spriteTran.get(), root);
    EXPECT_EQ(p.typePackageList[1].dressType, DressType::Hair);
    EXPECT_EQ(p.typePackageList[1].spriteTran.get(), hairTab);

    // Class2 objects open the packages, in the order they are met; Entity1 and Entity2 objects
    // then fill prefab1 and prefab2 of the package of their type.
    ASSERT_EQ(p.PackageList.size(), 2u);
    EXPECT_EQ(p.PackageList[0].iconPackage.get(), hatIcons);
    EXPECT_EQ(p.PackageList[1].dressType, DressType::Hair);
    EXPECT_EQ(p.PackageList[1].iconPackage.get(), hairIcons);
    EXPECT_EQ(p.GetDressUpResourcePackage(DressType::Hair)->prefab2Package.get(), hairPieces2);
    EXPECT_EQ(p.GetDressUpResourcePackage(DressType::Hair)->prefab1Package.get(), orphan);
    EXPECT_NE(p.GetDressUpResourcePackage(DressType::Other1)->prefab1Package.get(), hatPieces);
    // "Entity1_hatless" counts as a hat because a custom name may stand anywhere in the object's
    // name. It comes later than "Entity1_hat" and takes its place.
    EXPECT_EQ(p.GetDressUpResourcePackage(DressType::Other1)->prefab1Package->name(), "Entity1_hatless");
    EXPECT_EQ(p.GetDressUpResourcePackage(DressType::Coat), nullptr);
}

TEST(DressUpPackagesTest, ADisplayPieceOfATypeWithNoIconsIsSkippedAndReported) {
    Engine engine;
    log::clear();
    DressTypeCorrespondence c = correspondence({});
    GameObject* root = GameObject::create("Dresser");
    GameObject::create("Entity1_头发", root);
    GameObject::create("Entity2_鞋", root);
    DressTypeCorrespondence* cp = &c;
    DressUpPackages p;
    // Skipped pieces do not make the scan fail; with no Class2 object in the tree there is no
    // package they could join.
    ASSERT_TRUE(p.Scan(*root, cp));
    EXPECT_TRUE(p.PackageList.empty());
    EXPECT_TRUE(log::contains("dressUpResourcePackage is null:Hair"));
    // The report is made for Entity1 pieces; an Entity2 piece without a package is passed over
    // silently.
    EXPECT_FALSE(log::contains("dressUpResourcePackage is null:Shoe"));
}

}  // namespace
}  // namespace fl
