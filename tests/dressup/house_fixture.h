#pragma once
// A little house dressed through the dress-up controller, built as a level
// builds it: a category list, an item list (a scroll view) with a button per
// item, the railings and colours on the house, a finish button. Taps go
// through the real input path.
#include "dressup/controller/DressUpEntityCtrl.h"
#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/controller/PictureReveal.h"
#include "dressup/data/DressUpDataItem.h"
#include "dressup/lists/DressUpBtnClick.h"
#include "dressup/lists/SampleScrollView2.h"
#include "effects/ParticleManager.h"
#include "effects/ParticleTemplates.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/image/ImageChange.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "ui/views/ViewItemDisplay.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fltest {

// Stands in for the painting kit: a picture painted in (or wiped) as the test says.
struct TestPicture : fl::PictureReveal {
    FL_COMPONENT(TestPicture, fl::PictureReveal)
    bool reveal = false;
    float done = 0;
    int restarts = 0;
    fl::MyMessage finish;
    bool revealMode() const override { return reveal; }
    void setRevealMode(bool r) override { reveal = r; }
    float completion() const override { return done; }
    void restartPainting() override {
        done = 0;
        ++restarts;
    }
    void showFullPicture() override { done = 1; }
    void setFinishMessage(const fl::MyMessage& m) override { finish = m; }
};

// Answers the zoom operations by name and counts them.
struct TestZoom : fl::Component {
    FL_COMPONENT(TestZoom, fl::Component)
    std::vector<std::string> calls;
    void ToZoom() { calls.push_back("ToZoom"); }
    void ToNormal() { calls.push_back("ToNormal"); }
};

// Counts the finish notices it receives.
struct TestFinishListener : fl::Component {
    FL_COMPONENT(TestFinishListener, fl::Component)
    int finished = 0;
    void Select() { ++finished; }
};

// How the category list scrolls, and whether its tabs tell a swipe across it
// from a scroll (a drag-direction check on each tab).
enum class TabList { Still, UpDown, Sideways, UpDownChecked, SidewaysChecked };

struct HouseOptions {
    bool zooms = true;
    TabList tabList = TabList::Still;
    bool autoLoad = false;
    bool showDefaults = true;
    std::vector<std::string> saveTypes = {};
    std::vector<std::string> loadTypes = {};
    // Pieces that are painted in, by "type/item": through the test's stand-in,
    // or as real pictures rubbed with the finger.
    std::vector<std::string> painted = {};
    std::vector<std::string> realPictures = {};
};

struct HouseTest : GameTest, Finger<HouseTest> {
    fl::GameObject* canvasObj = nullptr;
    fl::DressUpSystemCreate2* dresser = nullptr;
    fl::GameObject* categoryList = nullptr;
    fl::GameObject* itemList = nullptr;
    fl::GameObject* finish = nullptr;
    fl::GameObject* hideArea = nullptr;
    fl::GameObject* showCategories = nullptr;
    fl::GameObject* house = nullptr;
    fl::GameObject* level = nullptr;
    std::map<std::string, fl::GameObject*> tabs;     // "langan"
    std::map<std::string, fl::GameObject*> buttons;  // "langan/Cross"
    std::map<std::string, fl::GameObject*> pieces;   // "langan/Cross"

    // The stored preferences live in a folder of the test's own, emptied for
    // each test unless the test is a later run of the game (keepStore).
    static inline bool keepStore = false;
    static std::string storeFolder() {
        return (std::filesystem::temp_directory_path() / ("dressup_house_" + std::to_string(::getpid()))).string();
    }
    HouseTest() {
        fl::registerParticleTemplates(engine);
        fl::prefs().reopen(storeFolder());
        if (!keepStore) fl::prefs().removeAll();
    }
    ~HouseTest() override { fl::prefs().reopen(storeFolder() + "_idle"); }
    // Both folders go when the test program ends.
    struct RemoveFolders {
        ~RemoveFolders() {
            std::error_code ec;
            std::filesystem::remove_all(storeFolder(), ec);
            std::filesystem::remove_all(storeFolder() + "_idle", ec);
        }
    };
    static inline RemoveFolders removeFolders;
    void TestBody() override {}


    // A real picture to rub on `o` (an element of 100 x 100 units): a 40 x 40
    // opaque picture, so that one touch at its centre covers all of it. As in
    // a scene, the picture to bring out is the one the element shows.
    static constexpr int kPicturePixels = 40;
    static fl::ImageChange* realPicture(fl::GameObject* o) {
        auto source = std::make_shared<fl::Picture>(kPicturePixels, kPicturePixels, fl::Rgba8{230, 120, 60, 255});
        o->getOrAddComponent<fl::ui::Image>()->setSprite(fl::Sprite::whole(source));
        auto* change = o->addComponent<fl::ImageChange>();
        change->width = change->height = kPicturePixels;
        change->drawRange = 30;
        change->AutoConnect = false;
        return change;
    }
    // The finger rubs the picture on `o` once at its centre.
    static void rub(fl::GameObject* o) {
        o->getComponent<fl::ImageChange>()->DisplayOriginColor(o->transform().position(), nullptr);
    }
    // The alpha of the middle pixel of the picture on `o`.
    static int middleAlpha(const fl::GameObject* o) {
        return o->getComponent<fl::ImageChange>()->GetPixel(kPicturePixels / 2, kPicturePixels / 2).a;
    }

    static fl::DressUpDataItem* record(fl::GameObject* o, const std::string& type, const std::string& item,
                                       fl::DressUpLayer layer) {
        auto* d = o->addComponent<fl::DressUpDataItem>();
        d->typeName = type;
        d->itemName = item;
        d->dressUpLayer = layer;
        return d;
    }

    // The house: railings Straight (the default, left active), Cross and
    // clear; colours Yellow (first) and Green, both built hidden; an
    // ornament Bell alone.
    void buildHouse(const HouseOptions& o = {}) {
        build([&] {
            canvasObj = canvas();
            fl::GameObject* root = fl::GameObject::createUI("Dresser", canvasObj);
            root->transform().setSizeDelta({1920, 1080});
            dresser = root->addComponent<fl::DressUpSystemCreate2>();
            dresser->autoLoad = o.autoLoad;
            dresser->showDefaultsAtStart = o.showDefaults;
            dresser->saveTypes = o.saveTypes;
            dresser->loadTypes = o.loadTypes;
            level = fl::GameObject::create("Level");
            level->addComponent<TestFinishListener>();
            dresser->finMsg = fl::MyMessage(level, "Select");

            hideArea = element("HideArea", root, {0, -450}, {1920, 180});
            dresser->classAllHideBtn = fl::Handle<fl::GameObject>(hideArea);

            categoryList = element("CategoryList", root, {-800, 0}, {240, 700});
            auto* cv = categoryList->addComponent<fl::ViewItemDisplay>();
            cv->displayAnimType = fl::DisplayAnimType::Fade;
            dresser->Class1View = fl::Handle<fl::ViewItemDisplay>(cv);
            if (o.tabList != TabList::Still) {
                auto* tabScroll = categoryList->addComponent<fl::ui::ScrollRect>();
                const bool upDown = o.tabList == TabList::UpDown || o.tabList == TabList::UpDownChecked;
                tabScroll->vertical = upDown;
                tabScroll->horizontal = !upDown;
            }
            const bool tabChecks = o.tabList == TabList::UpDownChecked || o.tabList == TabList::SidewaysChecked;
            float y = 250;
            for (const char* type : {"langan", "yanse", "zhuangshi"}) {
                fl::GameObject* tab = element(std::string("Tab_") + type, categoryList, {0, y}, {200, 200});
                y -= 250;
                record(tab, type, "", fl::DressUpLayer::Class1);
                tab->addComponent<fl::DressUpClass1BtnClick>()->modelManager = fl::Handle(dresser);
                if (tabChecks) tab->addComponent<fl::DragDirectionCheckBtn>();
                dresser->class1DataList.emplace_back(tab->getComponent<fl::DressUpDataItem>());
                tabs[type] = tab;
            }

            itemList = element("ItemList", root, {-500, 0}, {260, 700});
            auto* iv = itemList->addComponent<fl::ViewItemDisplay>();
            iv->displayAnimType = fl::DisplayAnimType::Fade;
            fl::GameObject* viewport = fl::GameObject::createUI("Viewport", itemList);
            viewport->transform().setSizeDelta({260, 700});
            fl::GameObject* content = fl::GameObject::createUI("Content", viewport);
            content->transform().setSizeDelta({260, 700});
            auto* scroll = itemList->addComponent<fl::ui::ScrollRect>();
            scroll->viewport = fl::Handle(viewport);
            scroll->content = fl::Handle(content);
            scroll->horizontal = false;
            auto* list = itemList->addComponent<fl::SampleScrollView2>();
            dresser->class2View = fl::Handle(list);
            const std::pair<const char*, const char*> items[] = {
                {"langan", "Straight"}, {"langan", "Cross"}, {"langan", "Clear"},
                {"yanse", "Yellow"},    {"yanse", "Green"},  {"zhuangshi", "Bell"}};
            float by = 250;
            std::string lastType;
            for (auto [type, item] : items) {
                if (type != lastType) by = 250;
                lastType = type;
                std::string key = std::string(type) + "/" + item;
                fl::GameObject* b = element("Btn_" + std::string(type) + "_" + item, content, {0, by}, {200, 150});
                by -= 220;
                record(b, type, item, fl::DressUpLayer::Class2);
                b->addComponent<fl::DressUpClass2BtnClick>()->modelManager = fl::Handle(dresser);
                dresser->class2DataList.emplace_back(b->getComponent<fl::DressUpDataItem>());
                buttons[key] = b;
            }

            house = element("House", root, {300, 0}, {600, 600});
            for (auto [type, item] : items) {
                std::string key = std::string(type) + "/" + item;
                fl::GameObject* p = element("Piece_" + std::string(type) + "_" + item, house, {0, 0}, {100, 100});
                record(p, type, item, fl::DressUpLayer::Entity);
                p->addComponent<fl::DressUpEntityCtrl>()->modelManager = fl::Handle(dresser);
                if (std::ranges::find(o.painted, key) != o.painted.end()) p->addComponent<TestPicture>();
                if (std::ranges::find(o.realPictures, key) != o.realPictures.end()) realPicture(p);
                dresser->entityDataList.emplace_back(p->getComponent<fl::DressUpDataItem>());
                pieces[key] = p;
            }
            for (const char* key : {"langan/Cross", "langan/Clear", "yanse/Yellow", "yanse/Green"})
                pieces[key]->setActive(false);

            finish = element("FinishBtn", root, {800, -400}, {200, 200});
            finish->addComponent<fl::ViewItemDisplay>()->displayAnimType = fl::DisplayAnimType::Fade;
            dresser->finishBtn = fl::Handle(finish);

            showCategories = element("ShowCategories", root, {-850, 400}, {150, 150});
            auto* sv = showCategories->addComponent<fl::ViewItemDisplay>();
            sv->displayAnimType = fl::DisplayAnimType::Fade;
            dresser->class1ShowBtnView = fl::Handle(sv);
            dresser->class1ShowBtn = fl::Handle(showCategories->addComponent<fl::ui::Button>());

            if (o.zooms) {
                fl::GameObject* z1 = fl::GameObject::create("Zoom1");
                dresser->scaleController1 = fl::Handle(z1);
                z1->addComponent<TestZoom>();
                fl::GameObject* z2 = fl::GameObject::create("Zoom2");
                dresser->scaleController2 = fl::Handle(z2);
                z2->addComponent<TestZoom>();
                dresser->scale1TypeNames = {"zhuangshi"};
                dresser->scale2TypeNames = {"yanse"};
            }
        });
        frame(2);
    }

    std::vector<std::string>& zoomCalls(int which) {
        return (which == 1 ? dresser->scaleController1 : dresser->scaleController2)->getComponent<TestZoom>()->calls;
    }

    // Opens the category list and a category, as the child does.
    void open(const std::string& type) {
        dresser->Play();
        run(0.6f);
        tap(tabs[type]);
        run(0.6f);
    }
    void choose(const std::string& key) {
        tap(buttons[key]);
        run(0.6f);
    }

    // Which items of each type are on the house, "type/item" in build order.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& h : dresser->entityDataList) {
            const auto* d = h.get();
            const auto* c = d->gameObject().getComponent<fl::DressUpEntityCtrl>();
            if (c->IsShowing()) out.push_back(d->typeName + "/" + d->itemName);
        }
        return out;
    }
    static bool active(const fl::GameObject* o) { return o->activeInHierarchy(); }
};

}  // namespace fltest
