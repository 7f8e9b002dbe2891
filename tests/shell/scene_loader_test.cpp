/*
 * Steps an engine by hand through small scenes and checks what the scene loader does to the cover,
 * the loading screens and the active scene. A load brings the cover up over one second, shows one
 * of two screens for at least its minimum time, swaps the scene and then clears the cover while
 * Loading is already false. The tests lean on these lengths: 1.2 s outlasts a fade. The ad rules
 * come in through a shared SceneLoadAds pointer, which must be cleared before its fake goes.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/sprite_prefetch.h"
#include "engine/render/sprites.h"
#include "engine/tween/control.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_pictures.h"
#include "engine/ui/ui.h"
#include "engine/ui/button.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/loader/ReloadScene.h"
#include "shell/loader/SceneLoadAds.h"
#include "runtime/MySuperInvoke.h"

#include <gtest/gtest.h>

using namespace fl;

namespace {

// Answers come straight from the fields, so a test sets them before the load, and the four void
// calls only count. The name lists are returned by reference, so the fake must live as long as the
// loader may ask it. Scene names are matched in lower case, which is why the native list holds
// "map".
struct FakeAds : SceneLoadAds {
    bool native = true, hideAll = false, honorHaiWai = false, nativeReady = false;
    std::vector<std::string> nativeNames{"map", "ditu", "地图"};
    std::vector<std::string> reviewNames{""};
    int nativeQueries = 0, reviews = 0, starts = 0, ends = 0;
    bool IsNativeADDisplayed() const override { return native; }
    bool IsHideAllAD() const override { return hideAll; }
    bool IsHonorHaiWai() const override { return honorHaiWai; }
    bool isNativeADReady() const override { return nativeReady; }
    const std::vector<std::string>& theNamesShowNativeAD() const override { return nativeNames; }
    const std::vector<std::string>& theNamesShowReview() const override { return reviewNames; }
    void IsNativeReady() override { ++nativeQueries; }
    void StaticShowReview() override { ++reviews; }
    void OnSceneLoadStart() override { ++starts; }
    void OnSceneLoadEnd() override { ++ends; }
};

// The scenes and the loader templates are registered before the first load and before Instance(),
// which needs a template to build from. A test body therefore starts with Start active and the
// loader at the beginning of its first fade-in.
struct LoaderTest : ::testing::Test {
    Engine engine;
    LoaderTest() {
        screen().setSize(1280, 720);
        ui::install(engine);
        ui::installScenePictures(engine);  // as the game does: a scene's build frees the pictures of the one left
        tween::install(engine);
        engine.registerScene("Start", [](Scene&) { GameObject::create("StartRoot"); });
        engine.registerScene("Map", [](Scene&) { GameObject::create("MapRoot"); });
        engine.registerScene("Loading", buildLoadingScene);
        MySceneLoader::RegisterTemplates();
        engine.loadScene("Start");
        MySceneLoader::Instance();  // as the game does at start-up
    }
    // The fakes are locals of the test bodies, already gone when this runs, so the shared pointer
    // must not carry over into the next test.
    ~LoaderTest() override { SceneLoadAds::setCurrent(nullptr); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60);
    }
    void seconds(float s) { engine.advance(s); }
    MySceneLoader* loader() { return MySceneLoader::Instance(); }
    bool tongYongShown() { return loader()->tongYong->activeSelf(); }
    // Runs until no load is under way (at most 20 s).
    void settle() {
        // The loop gives up silently after 1200 frames of 1/60 s, so callers check the scene or
        // Loading afterwards. It ends when Loading drops, at which point the new scene's fade-in
        // is still running.
        for (int i = 0; i < 1200 && loader()->Loading; ++i) frames(1);
    }
};

}  // namespace

TEST_F(LoaderTest, FirstSceneFadesInFromBlackOverOneSecond) {
    MySceneLoader* l = loader();
    ASSERT_NE(l, nullptr);
    frames(1);
    EXPECT_TRUE(l->FadingIn);
    EXPECT_GT(l->fadeColor().a, 0.9f);
    seconds(0.5f);
    // One frame and half a second have passed, so a straight one-second fade stands at 1 - 0.517 =
    // 0.483, inside the 0.05 tolerance.
    EXPECT_NEAR(l->fadeColor().a, 0.5f, 0.05f);
    seconds(0.6f);
    EXPECT_FALSE(l->FadingIn);
    EXPECT_FALSE(l->FadeImage->gameObject().activeSelf()) << "the cover goes once the scene is uncovered";
}

TEST_F(LoaderTest, LoadCoversShowsTheGenericScreenAndFadesTheNewSceneIn) {
    // Lets the first fade-in finish; a load asked for during it would skip the gradual cover that
    // is measured here.
    seconds(1.2f);
    MySceneLoader::LoadScene("Map");
    MySceneLoader* l = loader();
    EXPECT_TRUE(l->Loading);
    EXPECT_FLOAT_EQ(l->MinimumLoadingScreenSeconds, 0.5f);
    seconds(0.5f);
    EXPECT_NEAR(l->fadeColor().a, 0.5f, 0.05f) << "covering over one second";
    EXPECT_EQ(engine.activeScene()->name(), "Start");
    // 1.1 s after the request the cover is complete, and the 0.5 s minimum keeps the screen up
    // until about 1.5 s, so these checks fall inside that window.
    seconds(0.6f);
    EXPECT_TRUE(l->LoadingScreen->activeSelf());
    EXPECT_TRUE(tongYongShown());
    EXPECT_FALSE(l->yuanSheng->activeSelf());
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Map");
    EXPECT_FALSE(l->LoadingScreen->activeSelf());
    EXPECT_TRUE(l->FadingIn);
    EXPECT_FLOAT_EQ(l->Progress, 1.0f);
}

TEST_F(LoaderTest, BehindTheLoadingScreenTheSceneLeftGivesWayBeforeTheNextIsRead) {
    // The game's loader leaves the scene behind its loading screen; a loader
    // told not to keeps it there until the new one takes its place.
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "leaving" : "keeping");
        engine.loadScene("Start");
        settle();
        seconds(1.2f);
        EXPECT_TRUE(loader()->LeaveSceneBehindLoadingScreen) << "the templates' loaders leave it";
        loader()->LeaveSceneBehindLoadingScreen = leave;
        MySceneLoader::LoadScene("Map");
        // 0.9 s is short of the one-second cover and the further 0.2 s goes just past it, so the
        // checks stand on either side of the moment the scene may be left.
        seconds(0.9f);
        EXPECT_EQ(engine.activeScene()->name(), "Start") << "still showing while the cover comes";
        seconds(0.2f);
        ASSERT_TRUE(loader()->Loading);
        EXPECT_TRUE(loader()->LoadingScreen->activeSelf());
        EXPECT_EQ(engine.activeScene()->name(), leave ? "Loading" : "Start");
        EXPECT_EQ(engine.findByName("StartRoot") != nullptr, !leave);
        settle();
        EXPECT_EQ(engine.activeScene()->name(), "Map");
        EXPECT_NE(engine.findByName("MapRoot"), nullptr);
        // The next round first expects the templates' value, so the flag is put back here.
        loader()->LeaveSceneBehindLoadingScreen = true;
    }
}

TEST_F(LoaderTest, LoadsRunOnRealTimeWhileTheGameIsFrozen) {
    seconds(1.2f);
    // At this scale 6 s of real time are 0.0006 s of game time, far too little for a one-second
    // cover, so reaching Map shows that the loader does not count scaled time.
    Time::setTimeScale(0.0001f);
    MySceneLoader::LoadScene("Map");
    seconds(6.0f);
    EXPECT_EQ(engine.activeScene()->name(), "Map");
    EXPECT_FALSE(loader()->Loading);
    Time::setTimeScale(1);
}

TEST_F(LoaderTest, LoadingClearsPendingDelayedCalls) {
    bool ran = false;
    MySuperInvoke::Run(2.0f, [&] { ran = true; });
    MySceneLoader::LoadScene("Map");
    settle();
    // Three more seconds go past the 2 s delay, so a call that had survived the load would have
    // run by now.
    seconds(3);
    EXPECT_FALSE(ran);
}

TEST_F(LoaderTest, SecondLoadDuringALoadChangesScreenButStartsNoSecondLoad) {
    FakeAds ads;
    SceneLoadAds::setCurrent(&ads);
    seconds(1.2f);
    MySceneLoader::LoadScene("Start");  // generic screen
    frames(5);
    MySceneLoader::LoadScene("MAP");  // in the native list in lower case: native screen, 999 s
    MySceneLoader* l = loader();
    EXPECT_TRUE(l->yuanSheng->activeSelf());
    EXPECT_FALSE(tongYongShown());
    EXPECT_FLOAT_EQ(l->MinimumLoadingScreenSeconds, 999);
    // With 999 s left standing, settle() would stop at its 20 s limit with the load still waiting.
    l->MinimumLoadingScreenSeconds = 0;  // as the native-ad animation's end does
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Start") << "the first request wins";
    EXPECT_EQ(ads.starts, 1);
    EXPECT_EQ(ads.ends, 1);
}

TEST_F(LoaderTest, ScreenChoiceByTheAdRules) {
    struct Case {
        const char* scene;
        bool native, hideAll, honor, ready;
        std::vector<std::string> review;
        bool nativeScreen;
        int queries, reviews;
    };
    const Case cases[] = {
        {"Map", false, false, false, false, {""}, false, 0, 0},       // no native ads in the build
        {"Map", true, true, false, false, {""}, false, 0, 0},         // all ads hidden
        {"Map", true, false, true, false, {""}, false, 1, 0},         // overseas, no native ad ready yet
        {"Map", true, false, true, true, {""}, true, 0, 0},           // overseas, ready
        {"MAP", true, false, false, false, {""}, true, 0, 0},         // compared in lower case
        {"Start", true, false, false, false, {""}, false, 0, 0},      // default review list asks nothing
        {"Start", true, false, false, false, {"start"}, false, 0, 1}, // review after this scene
    };
    // Trace the third case: native ads exist and are not hidden, but the overseas flag is set and
    // no ad is ready, so the loader asks once (queries 1) and shows the generic screen. With ready
    // true it shows the native screen and asks nothing.
    for (const Case& c : cases) {
        FakeAds ads;
        ads.native = c.native;
        ads.hideAll = c.hideAll;
        ads.honorHaiWai = c.honor;
        ads.nativeReady = c.ready;
        ads.reviewNames = c.review;
        SceneLoadAds::setCurrent(&ads);
        MySceneLoader::LoadScene(c.scene);
        MySceneLoader* l = loader();
        EXPECT_EQ(l->yuanSheng->activeSelf(), c.nativeScreen) << c.scene;
        EXPECT_EQ(ads.nativeQueries, c.queries) << c.scene;
        EXPECT_EQ(ads.reviews, c.reviews) << c.scene;
        l->MinimumLoadingScreenSeconds = 0;
        settle();
        // The fake dies with this round, so the pointer is cleared first. This follows settle()
        // because the load still reports to the fake at its end.
        SceneLoadAds::setCurrent(nullptr);
    }
}

TEST_F(LoaderTest, RestartRaisesTheStartEventAndLoadsByNameDoNot) {
    int starts = 0;
    loader()->loadStartEvent.addListener([&] { ++starts; });
    MySceneLoader::LoadScene("Map");
    settle();
    EXPECT_EQ(starts, 0);
    MySceneLoader::ReStart();
    // The event is raised inside the call: the count is 1 before a frame has passed.
    EXPECT_EQ(starts, 1);
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Map");
}

TEST_F(LoaderTest, UnknownSceneEndsTheSequenceAndUncovers) {
    // Drops earlier messages, so the match below can come only from this load.
    log::clear();
    MySceneLoader::LoadScene("Lv9");
    settle();
    EXPECT_FALSE(loader()->Loading);
    EXPECT_EQ(engine.activeScene()->name(), "Start");
    EXPECT_TRUE(log::contains("\"Lv9\" cannot be loaded"));
    seconds(1.2f);
    EXPECT_FALSE(loader()->FadeImage->gameObject().activeSelf());
}

TEST_F(LoaderTest, LoadDuringTheFirstFadeInCoversOnTheNextFrame) {
    frames(10);  // the first scene's fade-in is under way
    MySceneLoader::LoadScene("Map");
    // Ten frames in, the cover is still about 0.83 opaque. The load does not fade it up from
    // there: a single frame takes it to 1 and leaves FadingOut false.
    frames(1);
    EXPECT_FLOAT_EQ(loader()->fadeColor().a, 1.0f);
    EXPECT_FALSE(loader()->FadingOut);
}

TEST_F(LoaderTest, SquareScreenTakesThePortraitTemplate) {
    struct Case {
        int w, h;
        float referenceHeight;
    };
    const Case cases[] = {{1280, 720, 1080}, {720, 720, 1920}, {720, 1280, 1920}};
    for (const Case& c : cases) {
        // The template is picked when the loader is made, so the old loader has to be gone before
        // Instance() is called for the new size. The destroy is immediate because no frame runs in
        // between.
        if (MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get()) engine.destroyImmediate(&l->gameObject());
        screen().setSize(c.w, c.h);
        MySceneLoader* l = MySceneLoader::Instance();
        ASSERT_NE(l, nullptr);
        auto* scaler = l->gameObject().getComponent<ui::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_FLOAT_EQ(scaler->referenceResolution.y, c.referenceHeight) << c.w << "x" << c.h;
    }
}

TEST_F(LoaderTest, NewLoaderReplacesTheOldOneExceptDuringALoad) {
    MySceneLoader* first = loader();
    // The handle turns false when its object is destroyed, which the raw pointer cannot tell.
    Handle<MySceneLoader> firstHandle(first);
    MySceneLoader::SceneLoaderInstance = first;
    MySceneLoader::LoadScene("Map");
    log::clear();
    GameObject* second = engine.instantiate(MySceneLoader::kLandscapeTemplate);
    EXPECT_EQ(second, nullptr) << "a loader arriving during a load removes itself";
    EXPECT_TRUE(log::contains("a second loader arrived during a load"));
    frames(1);
    EXPECT_TRUE(firstHandle) << "the running loader stays";
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Map");
    GameObject* third = engine.instantiate(MySceneLoader::kLandscapeTemplate);
    frames(1);
    EXPECT_FALSE(firstHandle) << "an idle loader gives way to the newest";
    EXPECT_EQ(MySceneLoader::SceneLoaderInstance.get(), third->getComponent<MySceneLoader>());
}

TEST_F(LoaderTest, ButtonComponentsGoThroughTheLoader) {
    GameObject* b = GameObject::createUI("Reload");
    auto* button = b->addComponent<ui::Button>();
    b->addComponent<ReloadScene>();
    frames(1);
    button->onClick.invoke();
    EXPECT_TRUE(loader()->Loading);
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Start") << "reloaded";
    EXPECT_EQ(engine.findByName("Reload", true), nullptr) << "the old scene's objects are gone";
    GameObject* g = GameObject::create("Go");
    g->addComponent<GoScript>()->ToScene = "Map";
    EXPECT_EQ(engine.sendMessage(g, "GoToNextScene"), 1);
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Map");
}

TEST_F(LoaderTest, TheLoadingScreensStandOnlyDuringALoadAndTheFirstHasItsPicturesReadAhead) {
    // At start-up only the cover is there: the screens are not on the first screen.
    MySceneLoader* l = loader();
    frames(1);
    EXPECT_EQ(engine.findByName("tongYong", true), nullptr);
    EXPECT_EQ(engine.findByName("yuanSheng", true), nullptr);
    EXPECT_FALSE(l->tongYong);
    EXPECT_EQ(l->ScreenSprites.size(), 6u);
    seconds(1.2f);
    // Recording spans only the LoadScene call, so it holds what the making of the screens asks for
    // and not the reads made at start-up.
    beginSpriteRecording();
    MySceneLoader::LoadScene("Map");
    // Made at the load, from the sprites read in the background since
    // start-up; the sky is left until the screen shows, when the scene left
    // has gone.
    const std::vector<SpriteRequest> asked = endSpriteRecording();
    for (const SpriteRequest& s : l->ScreenSprites) {
        const bool sky = s.path == "loader/background";
        EXPECT_EQ(std::find(asked.begin(), asked.end(), s) != asked.end(), !sky) << s.path;
    }
    ASSERT_TRUE(l->tongYong);
    ASSERT_TRUE(l->yuanSheng);
    EXPECT_EQ(l->tongYong->parent(), l->LoadingScreen.get());
    GameObject* bg = l->tongYong->find("BG");
    auto* skyImage = bg ? bg->getComponent<ui::Image>() : nullptr;
    ASSERT_NE(skyImage, nullptr);
    EXPECT_FALSE(skyImage->sprite.picture) << "no sky while the scene left still stands";
    seconds(1.2f);
    ASSERT_TRUE(l->LoadingScreen->activeSelf());
    EXPECT_EQ(engine.activeScene()->name(), "Loading");
    EXPECT_EQ(prefetchesPending(), 0u) << "every read was taken by the screens";
    // A weak pointer watches the picture without keeping it alive; a shared one would make the
    // expired check after the load fail.
    std::weak_ptr<const Picture> sky = skyImage->sprite.picture;
    ASSERT_FALSE(sky.expired()) << "the sky shows with the screen";
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Map");
    // Down once the new scene shows: no screen, and the sky's picture is freed.
    EXPECT_FALSE(l->tongYong);
    EXPECT_FALSE(l->yuanSheng);
    EXPECT_EQ(engine.findByName("tongYong", true), nullptr);
    EXPECT_TRUE(sky.expired()) << "the loading screen's sky is not held while a scene plays";
    // The next load makes them again, the generic one showing.
    seconds(1.2f);
    MySceneLoader::LoadScene("Start");
    ASSERT_TRUE(l->tongYong);
    EXPECT_TRUE(tongYongShown());
    EXPECT_NE(engine.findByName("Spirit", true), nullptr);
    settle();
    EXPECT_EQ(engine.activeScene()->name(), "Start");
    EXPECT_FALSE(l->tongYong);
}

TEST_F(LoaderTest, ThePicturesReadAheadForTheNextSceneOutliveTheLoadingScreens) {
    const Picture* builtWith = nullptr;
    // The builder runs at every build of Meadow, so after the second load builtWith holds the
    // picture that build received. It is a plain address, fit only for comparing.
    engine.registerScene("Meadow", [&](Scene&) {
        GameObject* canvas = GameObject::createUI("Canvas");
        canvas->addComponent<ui::Canvas>();
        auto* img = GameObject::createUI("Red", canvas)->addComponent<ui::Image>();
        img->sprite = loadSprite("test/red_square");
        builtWith = img->sprite.picture.get();
    });
    seconds(1.2f);
    MySceneLoader::LoadScene("Meadow");  // its first build: its pictures are remembered
    settle();
    seconds(1.2f);
    MySceneLoader::LoadScene("Start");
    settle();
    // The next load of it reads them ahead behind the loading screen.
    seconds(1.2f);
    MySceneLoader::LoadScene("Meadow");
    // Waits for both conditions, since the Loading scene can be up while reads are still pending;
    // 600 frames limit the wait to 10 s.
    for (int i = 0; i < 600 && (engine.activeScene()->name() != "Loading" || prefetchesPending() > 0); ++i) frames(1);
    waitForPrefetches();
    frames(2);
    ASSERT_EQ(engine.activeScene()->name(), "Loading");
    // The sprite is a temporary that dies at the end of this statement, so if the weak pointer
    // still holds, something other than the test owns the picture.
    std::weak_ptr<const Picture> readAhead = loadSprite("test/red_square").picture;
    ASSERT_FALSE(readAhead.expired());
    settle();
    ASSERT_EQ(engine.activeScene()->name(), "Meadow");
    EXPECT_FALSE(readAhead.expired()) << "taking the loading screens down kept what the next scene was read ahead for";
    EXPECT_EQ(builtWith, readAhead.lock().get()) << "the build took the picture read ahead";
}

