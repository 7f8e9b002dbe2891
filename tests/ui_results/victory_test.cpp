// The victory panel: what a level's victory sets off, what Stop() undoes,
// the template every level instantiates, and the next button that leads on
// through the scene loader.
#include "results_fixture.h"

#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/camera.h"
#include "engine/ui/button.h"
#include "effects/ParticleTemplates.h"
#include "shell/loader/MySceneLoader.h"
#include "runtime/DestroyByTime.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewDisplay.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"
#include "engine/ui/text.h"
#include "localization/AppLanguage.h"
#include "localization/MyLanguageEvent.h"

#include <algorithm>

namespace fltest {
namespace {

using namespace fl;

// Builds the victory panel from its template, triggers Victory() or Stop() and follows what comes
// of it: alphas, scales, sounds, effects, log lines and the scene loaded next. The template is
// registered in this fixture's constructor, since makeView() has nothing to instantiate before
// that. Effects are a separate choice: a test that wants them registers the particle templates
// before it makes the view. VictoryOnScreenTest repeats the entrance on several screen shapes, and
// NextButtonTest puts the same panel inside a registered scene to press its button.
struct VictoryTest : ResultsTest {
    VictoryTest() { VictoryViewTemplate::Register(engine); }

    GameObject* levelCanvas = nullptr;
    // The panel as a level has it: instantiated under the level's canvas.
    VictoryView* makeView() {
        GameObject* view = nullptr;
        build([&] {
            levelCanvas = canvas("Canvas_Level");
            view = engine.instantiate(VictoryViewTemplate::kPath, levelCanvas);
        });
        // Null when the template could not be instantiated, which is why several tests assert the
        // result before using it.
        return view ? view->getComponent<VictoryView>() : nullptr;
    }
    // Paths start below the view's own object, and a part that does not exist gives null.
    static GameObject* part(VictoryView* v, const std::string& path) { return v->gameObject().find(path); }
    static std::vector<GameObject*> effects(VictoryView* v) {
        // Empty handles are left out, so the list is empty for a view made without the effect
        // templates. A loop over it then checks nothing, and the template test asserts the count
        // of three for that reason.
        std::vector<GameObject*> out;
        for (const auto& h : v->particles)
            if (h) out.push_back(h.get());
        return out;
    }
    static bool contains(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
};

TEST_F(VictoryTest, TheTemplateBuildsAViewThatWaitsHidden) {
    registerParticleTemplates(engine);
    VictoryView* view = makeView();
    ASSERT_NE(view, nullptr);
    // Read before any frame has run, so the instance has to be set during the build and not at the
    // view's first start.
    EXPECT_EQ(VictoryView::Instance.get(), view) << "set when the view is created";
    EXPECT_EQ(view->nextSceneName, "Map");
    ASSERT_TRUE(view->nextBtn);
    EXPECT_NE(view->gameObject().getComponent<ViewDisplay>(), nullptr);
    frame();
    for (const char* shown : {"group_fade/Dim", "group_panel/Panel", "group_stars/Star1", "group_stars/Star2",
                              "group_stars/Star3", "group_button/NextBtn"}) {
        GameObject* o = part(view, shown);
        ASSERT_NE(o, nullptr) << shown;
        EXPECT_FLOAT_EQ(ui::effectiveAlpha(*o), 0.0f) << shown << " waits hidden";
    }
    // Being invisible is not enough: a panel of alpha 0 that still blocked raycasts would swallow
    // the touches meant for the level.
    EXPECT_FALSE(ui::groupsBlockRaycasts(view->gameObject())) << "the hidden panel lets the level's touches through";
    const auto fx = effects(view);
    ASSERT_EQ(fx.size(), 3u) << "confetti rain and two bursts";
    for (GameObject* e : fx) {
        EXPECT_FALSE(e->activeSelf()) << e->name();
        // An effect that destroyed itself after its run would leave nothing for a second Victory()
        // on the same view.
        EXPECT_EQ(e->getComponent<DestroyByTime>(), nullptr) << e->name() << " is kept for every show";
    }
    // A button a small finger hits easily.
    GameObject* next = &view->nextBtn->gameObject();
    EXPECT_GE(next->transform().width(), 250.0f);
    EXPECT_GE(next->transform().height(), 250.0f);
}

TEST_F(VictoryTest, TheRibbonSaysWellDoneInThePlayersLanguage) {
    // Set before the view is built, so the title is expected in Chinese from the start.
    MyAppLanguage::SetLanguage(MyAppLanguage::Chinese);
    VictoryView* view = makeView();
    ASSERT_NE(view, nullptr);
    frame();
    GameObject* title = part(view, "group_panel/Panel/Ribbon/Title");
    ASSERT_NE(title, nullptr);
    auto* text = title->getComponent<ui::Text>();
    EXPECT_EQ(text->text, "太棒了！");
    MyAppLanguage::SetLanguage(MyAppLanguage::English);
    // The event makes the label that already exists take the new language. No frame runs between
    // this call and the check, so the text changes within it.
    MyLanguageEvent::UpdateValue();
    EXPECT_EQ(text->text, "Well done!");
    EXPECT_EQ(part(view, "group_panel/Panel/Ribbon/Tick"), nullptr);
}

TEST_F(VictoryTest, VictoryShowsThePanelPlaysTheFanfareAndSetsOffTheConfetti) {
    registerParticleTemplates(engine);
    VictoryView* view = makeView();
    frame();
    view->Victory();
    // One frame is enough for the sound to be requested and the effects to be active and alive;
    // the panel's own entrance takes longer and is watched below.
    frame();
    EXPECT_TRUE(contains(sounds(), "成功通关"));
    for (GameObject* e : effects(view)) {
        EXPECT_TRUE(e->activeInHierarchy()) << e->name();
        EXPECT_TRUE(e->getComponent<ParticleSystem>()->isAlive()) << e->name();
    }
    // The stars pop in one after another.
    std::vector<float> appeared(3, -1);
    watch(5.0f, [&] {
        for (int i = 0; i < 3; ++i) {
            GameObject* star = part(view, "group_stars/Star" + std::to_string(i + 1));
            // A star counts as appeared when it is both more than half opaque and no longer shrunk
            // to a point; either alone could hold while there is nothing to see. The -1 keeps the
            // time of the first such frame.
            if (appeared[static_cast<std::size_t>(i)] < 0 && ui::effectiveAlpha(*star) > 0.5f &&
                star->transform().localScale().x > 0.05f)
                appeared[static_cast<std::size_t>(i)] = Time::time();
        }
    });
    // A star never seen keeps its -1 and stops the test here, before the order is compared.
    for (int i = 0; i < 3; ++i) ASSERT_GT(appeared[static_cast<std::size_t>(i)], 0) << "star " << i + 1;
    EXPECT_LT(appeared[0], appeared[1]);
    EXPECT_LT(appeared[1], appeared[2]);
    for (const char* shown : {"group_fade/Dim", "group_panel/Panel", "group_stars/Star3", "group_button/NextBtn"})
        EXPECT_FLOAT_EQ(ui::groupAlpha(*part(view, shown)), 1.0f) << shown;
    // The shown panel takes the touches, the reverse of its waiting state.
    EXPECT_TRUE(ui::groupsBlockRaycasts(view->gameObject()));
    expectNear(part(view, "group_stars/Star2")->transform().localScale(), Vec3::one(), 1e-3f, "landed");
}

TEST_F(VictoryTest, StopHidesThePanelSilencesTheFanfareAndPutsTheEffectsAway) {
    registerParticleTemplates(engine);
    VictoryView* view = makeView();
    frame();
    view->Victory();
    // Four seconds let the entrance finish, so Stop() has a fully shown panel, a started fanfare
    // and active effects to undo.
    run(4.0f);
    view->Stop();
    frame();
    EXPECT_TRUE(contains(stoppedSounds(), "成功通关"));
    for (GameObject* e : effects(view)) EXPECT_FALSE(e->activeSelf()) << e->name();
    // As long again as the entrance took: a part of the show still running after Stop() would have
    // brought the button back by now.
    run(4.0f);
    EXPECT_FLOAT_EQ(ui::effectiveAlpha(*part(view, "group_button/NextBtn")), 0.0f);
    // And a second victory sets them off again.
    view->Victory();
    frame();
    for (GameObject* e : effects(view)) EXPECT_TRUE(e->getComponent<ParticleSystem>()->isAlive()) << e->name();
}

TEST_F(VictoryTest, WithoutTheEffectTemplatesThePanelStillWorks) {
    VictoryView* view = makeView();
    ASSERT_NE(view, nullptr);
    // Without their templates the view holds no effects, and its entrance has to reach the end all
    // the same.
    EXPECT_TRUE(effects(view).empty());
    frame();
    view->Victory();
    run(4.0f);
    EXPECT_FLOAT_EQ(ui::effectiveAlpha(*part(view, "group_button/NextBtn")), 1.0f);
}

TEST_F(VictoryTest, APhotoVictoryFallsBackToTheOrdinaryOne) {
    VictoryView* view = makeView();
    frame();
    // Photo mode is logged as unavailable, and then the ordinary victory runs with the same sound
    // and the same panel.
    view->VictoryWithSrceenShotModel();
    frame();
    EXPECT_TRUE(log::contains("photo mode is not available"));
    EXPECT_TRUE(contains(sounds(), "成功通关"));
    run(4.0f);
    EXPECT_FLOAT_EQ(ui::effectiveAlpha(*part(view, "group_button/NextBtn")), 1.0f);
}

TEST_F(VictoryTest, AViewWithoutItsDisplayOrButtonSaysSoAndStillAppears) {
    VictoryView* view = nullptr;
    // The component alone on a plain node, without the template's children, display or button.
    build([&] { view = node("BareVictory", canvas())->addComponent<VictoryView>(); });
    frame();
    EXPECT_TRUE(log::contains("the victory view has no next button"));
    EXPECT_FLOAT_EQ(alphaOf(&view->gameObject()), 0.0f) << "hidden until the victory";
    // Without a ViewDisplay there is no entrance to wait for: the alpha goes from 0 to 1 within
    // this call, as no frame runs before the check.
    view->Victory();
    EXPECT_TRUE(log::contains("the victory view has no ViewDisplay"));
    EXPECT_FLOAT_EQ(alphaOf(&view->gameObject()), 1.0f);
}

TEST_F(VictoryTest, VictoryViewCtrlOnlyNotesTheVictory) {
    VictoryViewCtrl* ctrl = nullptr;
    build([&] { ctrl = object("Ctrl")->addComponent<VictoryViewCtrl>(); });
    EXPECT_EQ(VictoryViewCtrl::Instance.get(), ctrl);
    // The call is checked by its log line alone; there is no panel in this scene for it to show.
    ctrl->Show();
    EXPECT_TRUE(log::contains("Victory"));
}

// ---- The next button springs in on the screen

struct ScreenShape {
    const char* name;
    int width, height;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter when a test fails, so it has to stay in the same namespace as ScreenShape.
void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.name << " " << s.width << "x" << s.height; }

struct VictoryOnScreenTest : VictoryTest, ::testing::WithParamInterface<ScreenShape> {};

// The button springs up past its size before it settles: at its biggest,
// frame by frame, it must still show whole on every screen shape the game
// fills, under a level's top canvas.
TEST_P(VictoryOnScreenTest, TheNextButtonStaysWhollyOnTheScreenWhileItSpringsIn) {
    const ScreenShape& shape = GetParam();
    // The screen gets its shape before the canvas is built, so the layout is made for that size
    // from the beginning.
    screen().setSize(shape.width, shape.height);
    VictoryView* view = nullptr;
    build([&] {
        GameObject* top = fl::build::rootCanvas("Canvas_Top", 50);
        view = engine.instantiate(VictoryViewTemplate::kPath, top)->getComponent<VictoryView>();
    });
    ASSERT_NE(view, nullptr);
    frame();
    view->Victory();
    GameObject* next = &view->nextBtn->gameObject();
    float biggest = 0;
    int framesSeen = 0;
    std::string firstOff;
    watch(5.0f, [&] {
        const float s = next->transform().localScale().x;
        // Frames in which the button is still shrunk to almost nothing are skipped, so framesSeen
        // counts those where it has a size worth checking.
        if (s <= 0.01f) return;
        ++framesSeen;
        biggest = std::max(biggest, s);
        ui::ScreenBox b;
        // A failed ASSERT inside the lambda returns from the lambda and not from the test; it
        // skips the box checks of that frame and still marks the test as failed.
        ASSERT_TRUE(ui::screenBoxOf(*next, b));
        const float eps = 0.01f;
        // The first frame past an edge is kept with its time, scale and box, and later ones do not
        // overwrite it. The small eps lets a box that touches the edge count as inside.
        if (firstOff.empty() && (b.left < -eps || b.top < -eps || b.left + b.width > shape.width + eps ||
                                 b.top + b.height > shape.height + eps))
            firstOff = "at " + std::to_string(Time::time()) + " s, scale " + std::to_string(s) + ", box (" +
                       std::to_string(b.left) + ", " + std::to_string(b.top) + ") " + std::to_string(b.width) +
                       "x" + std::to_string(b.height);
    });
    // These two checks keep the test from passing for nothing: a button that never appeared, or
    // appeared at its final size, would also leave firstOff empty.
    EXPECT_GT(framesSeen, 3) << "the button springs in over several frames";
    EXPECT_GT(biggest, 1.05f) << "it keeps its spring: it grows past its size before it settles";
    EXPECT_TRUE(firstOff.empty()) << "the button reaches past the screen " << firstOff;
    EXPECT_NEAR(next->transform().localScale().x, 1.0f, 1e-3f) << "landed";
}

// The last argument turns each shape into part of a test name. GoogleTest wants such names unique
// and made of letters, digits and underscores, hence "four_three" and not "4:3".
INSTANTIATE_TEST_SUITE_P(Shapes, VictoryOnScreenTest,
                         ::testing::Values(ScreenShape{"wide", 1920, 1080}, ScreenShape{"four_three", 1280, 960},
                                           ScreenShape{"cinema", 2520, 1080}, ScreenShape{"twenty_nine", 2400, 1080},
                                           ScreenShape{"portrait", 1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) { return std::string(info.param.name); });

// ---- The next button, through the scene loader

struct NextButtonTest : VictoryTest {
    std::string next;  // nextSceneName of the level's panel; empty: as the template has it

    NextButtonTest() {
        screen().setSize(1280, 720);
        // The builder runs when the scene is loaded, not here, so a test can still set next before
        // it calls playAndPressNext().
        engine.registerScene("Lv1", [this](Scene&) {
            GameObject* c = fl::build::rootCanvas("Canvas_Level", 0);
            GameObject* view = Engine::instance().instantiate(VictoryViewTemplate::kPath, c);
            if (!next.empty()) view->getComponent<VictoryView>()->nextSceneName = next;
        });
        // The target scenes hold one marker object each, because only the name of the active scene
        // is checked.
        engine.registerScene("Map", [](Scene&) { GameObject::create("MapRoot"); });
        engine.registerScene("Lv1_part2", [](Scene&) { GameObject::create("Part2Root"); });
        engine.registerScene("Loading", buildLoadingScene);
        MySceneLoader::RegisterTemplates();
    }
    // Plays the level to its victory and presses next; the scene that follows.
    std::string playAndPressNext() {
        engine.loadScene("Lv1");
        MySceneLoader::Instance();
        run(1.5f);
        VictoryView* view = VictoryView::Instance.get();
        // Problems come back as text, since a GoogleTest ASSERT can't be used in a function that
        // returns a value. The caller's comparison with a scene name then fails and prints the
        // reason.
        if (!view) return "no victory view";
        view->Victory();
        run(4.0f);
        if (!view->nextBtn->click()) return "the button did not click";
        // Both conditions are needed: the loader may still be busy after Lv1 has gone, and Lv1 may
        // still be active while Loading is false. The 400 frames bound the wait; if they run out,
        // the name of whatever scene is active is returned.
        for (int i = 0; i < 400 && (MySceneLoader::Instance()->Loading || engine.activeScene()->name() == "Lv1"); ++i)
            frame();
        return engine.activeScene()->name();
    }
};

TEST_F(NextButtonTest, TheNextButtonLoadsTheMapByDefault) {
    EXPECT_EQ(playAndPressNext(), "Map");
    // The handle reads as empty once the scene that held the view is gone, so a later level does
    // not find the old panel.
    EXPECT_FALSE(VictoryView::Instance) << "the panel went with its scene";
}

TEST_F(NextButtonTest, TheNextButtonLoadsTheSceneTheLevelNames) {
    next = "Lv1_part2";
    EXPECT_EQ(playAndPressNext(), "Lv1_part2");
}

}  // namespace
}  // namespace fltest
