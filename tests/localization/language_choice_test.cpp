// Choosing the language: the language buttons, the language view, and the
// country the ad layer reports.
#include "localization_fixture.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "localization/MyChangeLanguageButton.h"
#include "localization/MyLanguageSelectPack.h"
#include "localization/MyLocalizationTextItem.h"
#include "runtime/AdBackEnd.h"
#include "runtime/SceneChange.h"
#include "tests/support/finger.h"

using namespace fl;
using fltest::LocalizationTest;

namespace {

// Base for the tests below: an empty canvas, a finger to tap with, and a scene loader that only
// writes down the names it is given, so a test can tell whether a reload was asked for.
struct LanguageChoiceTest : LocalizationTest, fltest::Finger<LanguageChoiceTest> {
    using LocalizationTest::frame;
    GameObject* root = nullptr;
    std::vector<std::string> loads;

    LanguageChoiceTest() {
        build([&] { root = canvas(); });
        scene_change::setLoader([this](const std::string& name) { loads.push_back(name); });
    }
    // The loader and the ad hooks are kept outside the test object, and some of them hold its this
    // pointer. They must be cleared here, or a later call would reach a destroyed test.
    ~LanguageChoiceTest() override {
        scene_change::setLoader({});
        ad_backend::setProvider({});
        ad_backend::setHouseInterstitial({});
    }

    // Makes a button object with both the plain Button and the language component on it. The
    // pointer returned belongs to the game object, so it is good only while that object lives.
    MyChangeLanguageButton* languageButton(const std::string& name, MyLanguageType type, Vec2 pos) {
        MyChangeLanguageButton* b = nullptr;
        build([&] {
            GameObject* o = element(name, root, pos, {200, 100});
            o->addComponent<ui::Button>();
            b = o->addComponent<MyChangeLanguageButton>();
            b->languageType = type;
        });
        return b;
    }
    ui::Text* greeting() {
        ui::Text* t = nullptr;
        build([&] {
            GameObject* o = GameObject::createUI("Greeting", root);
            t = o->addComponent<ui::Text>();
            o->addComponent<MyLocalizationTextItem>()->textKey = "greeting";
        });
        return t;
    }
    // 0 means English, so a missing setting has to read as something no test stores; -100 keeps
    // "nothing stored" apart from every real choice.
    static int stored() { return prefs().getInt(MyAppLanguage::key, -100); }
};

}  // namespace

TEST_F(LanguageChoiceTest, TheButtonsStoreTheirLanguageAndRedrawTheSceneWithoutReloadingIt) {
    setLanguage(MyAppLanguage::Chinese);
    MyChangeLanguageButton* english = languageButton("English", MyLanguageType::English, {-300, 0});
    MyChangeLanguageButton* chinese = languageButton("Chinese", MyLanguageType::Chinese, {300, 0});
    ui::Text* words = greeting();
    frame();
    EXPECT_EQ(words->text, "你好！");
    tap(&english->gameObject());
    // The English button's own numbering is 1; what is stored is English, 0.
    EXPECT_EQ(static_cast<int>(MyLanguageType::English), 1);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(words->text, "Hello!");
    tap(&chinese->gameObject());
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(words->text, "你好！");
    // The words changed twice while the loader was never called, so the redraw came from the text
    // item itself.
    EXPECT_TRUE(loads.empty());
}

TEST_F(LanguageChoiceTest, AButtonAskedToReloadLoadsTheOpenSceneAgainThroughTheLoader) {
    engine.registerScene("Workshop", [](Scene&) {});
    engine.loadScene("Workshop");
    frame();
    build([&] { root = canvas(); });  // the scene before went with its canvas
    MyChangeLanguageButton* english = languageButton("English", MyLanguageType::English, {});
    english->reloadScene = true;
    frame();
    // Play is called directly, without a tap, and the loader must then get the name of the scene
    // that is open. The language is stored as well, so the scene comes back in the new one.
    english->Play();
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(loads, (std::vector<std::string>{"Workshop"}));
}

TEST_F(LanguageChoiceTest, AnUnknownButtonValueStoresNothing) {
    // 5 matches neither button language. No text is created in this test, because showing one
    // would decide and store a language by itself and hide the result.
    MyChangeLanguageButton* odd = languageButton("Odd", static_cast<MyLanguageType>(5), {});
    frame();
    odd->Play();
    EXPECT_FALSE(prefs().has(MyAppLanguage::key));
}

TEST_F(LanguageChoiceTest, TheCountryDecidesOnlyWhileNoLanguageIsStored) {
    // Once anything has shown a text the language is decided and stored, so
    // a country reported after that changes nothing.
    {
        // With the fixture's system language "en", showing this text stores 0. The "CN" reported
        // afterwards would have given 1 if nothing had been stored.
        ui::Text* early = greeting();
        frame();
        ad_backend::reportCountry("CN");
        EXPECT_EQ(stored(), 0);
        EXPECT_EQ(early->text, "Hello!");
    }
    struct Case {
        int storedBefore;  // -1: nothing stored
        const char* country;
        int after;
        bool decided;
    };
    // The first four rows let the country decide: lower case works as well, and an empty country
    // gives English. The last two start with a stored language that the country must not replace,
    // so 0 with "CN" stays 0.
    const Case cases[] = {
        {-1, "CN", 1, true}, {-1, "tw", 1, true}, {-1, "US", 0, true}, {-1, "", 0, true},
        {0, "CN", 0, false}, {1, "US", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " after " + std::to_string(c.storedBefore));
        // Each row leaves a language behind, so the key has to go first; otherwise the rows with
        // -1 would test a stored language instead of none.
        prefs().remove(MyAppLanguage::key);
        if (c.storedBefore >= 0) setLanguage(c.storedBefore);
        ad_backend::reportCountry(c.country);  // as the ad layer does once it knows
        // Checked before the text is made, since showing a text would store a language by itself
        // and the country's effect could no longer be told apart.
        EXPECT_EQ(stored(), c.after);
        ui::Text* words = greeting();
        frame();
        EXPECT_EQ(words->text, c.after == 1 ? "你好！" : "Hello!");
        EXPECT_EQ(MyAppLanguage::ApplyCountry(c.country), false);  // a second report never overrides
    }
}

TEST_F(LanguageChoiceTest, WithoutAnAdManagerTheBuildsDefaultBackEndAnswers) {
    EXPECT_EQ(ad_backend::current(), ad_backend::kBuildDefault);
    ad_backend::setProvider([] { return std::string("Vivo"); });
    EXPECT_EQ(ad_backend::current(), "Vivo");
    // A provider that answers with an empty name counts as no answer, so the default comes back
    // just as if no provider were set.
    ad_backend::setProvider([] { return std::string(); });
    EXPECT_EQ(ad_backend::current(), ad_backend::kBuildDefault);
}

namespace {

// Adds the language view with its open and close buttons, and replaces the house ad with a
// counter. The base destructor clears that hook again.
struct LanguageViewTest : LanguageChoiceTest {
    MyLanguageSelectPack* pack = nullptr;
    GameObject* view = nullptr;
    GameObject *show = nullptr, *close = nullptr;
    int interstitials = 0;

    // May be called several times in one test: each call builds a new set and points the members
    // at it, while nothing here removes the earlier set. Set the ad provider before calling,
    // because the frame at the end runs the pack's start-up, which already depends on it.
    void makePack() {
        ad_backend::setHouseInterstitial([this] { ++interstitials; });
        build([&] {
            view = element("LanguageView", root, {0, 0}, {600, 400});
            // Close is offset by 250 and 150 with a size of 100, so a press on the middle of the
            // view misses it.
            close = element("Close", view, {250, 150}, {100, 100});
            show = element("Show", root, {-800, 400}, {150, 150});
            GameObject* holder = GameObject::createUI("Pack", root);
            pack = holder->addComponent<MyLanguageSelectPack>();
            pack->view = view;
            pack->showBtn = show->addComponent<ui::Button>();
            pack->closeBtn = close->addComponent<ui::Button>();
        });
        frame();
    }
};

}  // namespace

TEST_F(LanguageViewTest, TheViewOpensAndClosesFromItsButtons) {
    makePack();
    // The view was built switched on; the pack's first frame is what hides it.
    EXPECT_FALSE(view->activeSelf());
    tap(show);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(pack->isShowing);
    EXPECT_GT(pack->lastClick, 0);
    tap(close);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(pack->isShowing);
}

TEST_F(LanguageViewTest, AtStartUpALanguageNotStoredIsDecidedExceptOnTheOverseasHonorBuild) {
    struct Case {
        const char* backEnd;
        bool stored;
    };
    for (const Case& c : {Case{"Google", true}, Case{"HonorHaiWai", false}, Case{"Honor", true}}) {
        SCOPED_TRACE(c.backEnd);
        // The "Google" row stores a language, so without this the "HonorHaiWai" row would find one
        // and fail for the wrong reason.
        prefs().remove(MyAppLanguage::key);
        ad_backend::setProvider([name = std::string(c.backEnd)] { return name; });
        makePack();
        EXPECT_EQ(prefs().has(MyAppLanguage::key), c.stored);
    }
}

TEST_F(LanguageViewTest, AFingerHeldFiveSecondsOnTheOpenViewShowsTheHouseAdOnHonorBuildsOnly) {
    struct Case {
        const char* backEnd;
        int shown;
    };
    for (const Case& c : {Case{"Honor", 1}, Case{"HonorHaiWai", 1}, Case{"Google", 0}, Case{"Oppo", 0}}) {
        SCOPED_TRACE(c.backEnd);
        // The counter lives as long as the test, so each row starts it again from 0.
        interstitials = 0;
        ad_backend::setProvider([name = std::string(c.backEnd)] { return name; });
        makePack();
        pack->ShowView();
        press(screenCenter(view));
        // 4.5 s stays short of the five seconds and 4.5 + 0.75 = 5.25 s is past them. The margins
        // on both sides keep the test from depending on the exact frame.
        run(4.5f);
        EXPECT_EQ(interstitials, 0);
        run(0.75f);
        EXPECT_EQ(interstitials, c.shown);
        release(screenCenter(view));
        frame();
        EXPECT_EQ(pack->touchTime, 0);
        EXPECT_TRUE(log::contains("Input.touchCount 插页准备"));
        // The pack of this row stays in the scene, so its view is closed before the next row
        // presses the screen.
        pack->HideView();
    }
}

TEST_F(LanguageViewTest, LiftingTheFingerStartsTheHoldAgain) {
    ad_backend::setProvider([] { return std::string("Honor"); });
    makePack();
    pack->ShowView();
    press(screenCenter(view));
    run(3);
    release(screenCenter(view));
    // The pack needs a frame without a finger to notice the release and set its time back.
    frame();
    press(screenCenter(view));
    run(3);
    // The two holds add up to 6 s, which is over the limit. No ad may appear, because neither hold
    // reaches five seconds alone.
    EXPECT_EQ(interstitials, 0);
    release(screenCenter(view));
}
