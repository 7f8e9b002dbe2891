// The start screen: title, breathing start button, music, the spirits a
// moment later, and the start button leading to the map.
#include "map_test_support.h"

#include "engine/platform/prefs.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "localization/AppLanguage.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/start/StartSceneTemplate.h"
#include "shell/scenes/GameScenes.h"
#include "ui/tweens/UIScaleAnim.h"
#include "ui/views/ViewDisplay.h"

#include <algorithm>

using namespace fl;
using fltest::MapTest;

namespace {

struct StartSceneTemplateTest : MapTest {
    StartSceneTemplateTest() {
        prefs().setInt("MyAppLanguage", 0);
        engine.registerScene("Start", buildStartScene);
        standIn("Map");
    }
    StartSceneTemplate* ctrl() const { return engine.findFirst<StartSceneTemplate>(true); }
    // Goes through the controller without a null check, so a scene that holds one must be open.
    GameObject* startBtn() const { return ctrl()->startBtn.get(); }
    bool loading() const {
        MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get();
        // No loader at all counts as not loading.
        return l && l->Loading;
    }
};

}  // namespace

TEST_F(StartSceneTemplateTest, TheStartButtonBreathesAndClicks) {
    open("Start");
    GameObject* btn = startBtn();
    ASSERT_NE(btn, nullptr);
    EXPECT_NE(btn->getComponent<ui::Button>(), nullptr);
    auto* breath = btn->getComponent<UIScaleAnim>();
    ASSERT_NE(breath, nullptr);
    EXPECT_EQ(breath->scaleMin, Vec3(0.9f, 0.9f, 0.0f));
    EXPECT_EQ(breath->scaleMax, Vec3(1.2f, 1.2f, 0.0f));
    EXPECT_FLOAT_EQ(breath->durationMin, 1.0f);
    EXPECT_FLOAT_EQ(breath->durationMax, 1.0f);
    // Both start outside the range of the scale, so the first frame replaces them.
    float low = 10, high = 0;
    // 180 frames are 3 s; with durations of 1 s that is long enough for the scale to reach both
    // ends.
    for (int i = 0; i < 180; ++i) {
        frame();
        low = std::min(low, btn->transform().localScale().x);
        high = std::max(high, btn->transform().localScale().x);
    }
    EXPECT_NEAR(high, 1.2f, 0.02f);
    EXPECT_NEAR(low, 0.9f, 0.02f);
}

TEST_F(StartSceneTemplateTest, TitleAndMusicStartAndTheSpiritsComeOutAMomentLater) {
    open("Start");
    auto& recorder = dynamic_cast<audio::Recorder&>(audio::engine().backend());
    const auto music = recorder.events(audio::Recorded::Kind::Music);
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().name, "bgm_start");
    EXPECT_EQ(timesPlayed("施法"), 1) << "the title draws itself in";
    auto* logo = find("Logo")->getComponent<ui::Image>();
    // open() has run a single frame, so the title has hardly begun to fill.
    EXPECT_LT(logo->fillAmount, 0.05f);

    ViewDisplay* detail = ctrl()->detailView.get();
    ASSERT_NE(detail, nullptr);
    run(1.4f);
    // visible() is also false for an object that is missing; the checks on the same names 2 s
    // later show that they exist.
    for (const char* hidden : {"Spirit1", "Spirit5", "FlowersLeft"}) EXPECT_FALSE(visible(find(hidden))) << hidden;
    run(2.0f);
    EXPECT_TRUE(detail->isShowing());
    for (const char* spirit : {"Spirit1", "Spirit2", "Spirit3", "Spirit4", "Spirit5", "FlowersLeft"})
        EXPECT_TRUE(visible(find(spirit))) << spirit;
    EXPECT_FLOAT_EQ(logo->fillAmount, 1.0f);
}

// The map is asked for with a delay. After the tap the loader is still idle at 1.4 s and busy at
// 1.6 s, which leaves the harp and the burst time to play.
TEST_F(StartSceneTemplateTest, TheStartButtonPlaysTheHarpBurstsAndLeadsToTheMap) {
    open("Start");
    run(1.2f);
    tap(startBtn());
    EXPECT_EQ(timesPlayed("琴"), 1);
    // Guards child(0) below, which needs at least one child.
    ASSERT_GE(startBtn()->childCount(), 1);
    EXPECT_EQ(startBtn()->child(0)->name(), "Star") << "the tap effect bursts on the button";
    run(1.4f);
    EXPECT_FALSE(loading());
    run(0.2f);
    EXPECT_TRUE(loading());
    settle();
    EXPECT_EQ(sceneName(), "Map");
}

// The second tap comes about 0.5 s after the first, while the first request is still waiting. The
// sound plays twice, but the log shows that the map was loaded once.
TEST_F(StartSceneTemplateTest, EveryClickAsksForTheMapAndTheLoaderTakesTheFirst) {
    open("Start");
    run(1.2f);
    tap(startBtn());
    run(0.5f);
    tap(startBtn());
    EXPECT_EQ(timesPlayed("琴"), 2);
    EXPECT_TRUE(ctrl()->isInvoking("ToMap"));
    // Long enough for the waiting requests and the whole change of scene, so a second load would
    // show up in the count.
    run(8.0f);
    EXPECT_EQ(sceneName(), "Map");
    EXPECT_EQ(log::count("scene \"Map\" loaded"), 1u);
}

TEST_F(StartSceneTemplateTest, TheTitleIsInThePlayersLanguage) {
    struct Case {
        int language;
        const char* sprite;
    };
    for (const Case c : {Case{0, "start/logo_en"}, Case{1, "start/logo_cn"}}) {
        SCOPED_TRACE(c.sprite);
        // Set before the scene is opened, so that the title is built in this language; it replaces
        // the one stored by the fixture.
        MyAppLanguage::SetLanguage(c.language);
        open("Start");
        // Compares the picture pointers, so it relies on loadSprite() giving the same picture for
        // the same name.
        EXPECT_EQ(find("Logo")->getComponent<ui::Image>()->sprite.picture, loadSprite(c.sprite).picture);
    }
}

TEST_F(StartSceneTemplateTest, WithoutAStartButtonTheScreenStillComesUp) {
    // A controller with nothing but its music set: no button, no title and no spirits. Each gap
    // has to end in a log line, not in a crash.
    engine.registerScene("Bare", [](Scene&) {
        auto* s = GameObject::create("Ctrl")->addComponent<StartSceneTemplate>();
        s->BGMusic = "bgm_start";
    });
    open("Bare");
    run(2.0f);
    EXPECT_TRUE(log::contains("there is no start button"));
    EXPECT_TRUE(log::contains("there is no title to play"));
    EXPECT_EQ(sceneName(), "Bare");
}
