// The map as the player meets it: which landmarks stand, which are revealed,
// what the thought bubble offers and where every tap leads.
#include "map_test_support.h"

#include "engine/particles/particle_system.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas_group.h"
#include "shell/map/MapItemCtrl.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "shell/scenes/GameScenes.h"
#include "ui/views/ViewItemDisplay.h"

#include <array>

using namespace fl;
using fltest::MapTest;

namespace {

// In level order: index i belongs to level scene "Lv" plus i + 1 and stands once PassedLevel is at
// least i. The names are also the stems of object names such as "XiGuaInterBtn" and "XiGuaLocked",
// so they must match the scene.
constexpr std::array<const char*, 5> kLandmarks{"XiGua", "MoGu", "NanGua", "LiZi", "ZhuZi"};

struct MapItemCtrlTest : MapTest {
    MapItemCtrlTest() {
        standIn("Start");
        engine.registerScene("Map", buildMapScene);
    }
    MapItemCtrl* ctrl() const { return engine.findFirst<MapItemCtrl>(true); }
    GameObject* badge(int i) const { return find(std::string(kLandmarks[static_cast<std::size_t>(i)]) + "InterBtn"); }
    GameObject* landmark(int i) const { return find(kLandmarks[static_cast<std::size_t>(i)]); }
    // Also false when there is no loader yet, so it can be asked at any point of a test.
    bool loading() const {
        MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get();
        return l && l->Loading;
    }
    // Opens the map and waits until its cover has gone and the bubble had its time.
    void openAndSettle() {
        open("Map");
        // Two seconds cover the one-second wait of the bubble with room to spare.
        run(2.0f);
    }
    // A tap on the object, then wherever the loader takes the game.
    std::string sceneAfterTapOn(GameObject* obj) {
        // The loader is asked straight after the tap, so a load that began later would count as
        // none. The suffix keeps staying on the map apart from a reload of the map, which would
        // give the same scene name.
        tap(obj);
        if (!loading()) return sceneName() + " (nothing loaded)";
        settle();
        return sceneName();
    }
    // Counts systems that are active together with all their parents, so an effect switched off
    // through a parent is left out.
    int liveEffects() const {
        int n = 0;
        for (ParticleSystem* ps : engine.findAll<ParticleSystem>()) n += ps->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(MapItemCtrlTest, FirstRunShowsNoLandmarkAndOffersTheFirstLevelAfterASecond) {
    open("Map");
    // The default 99 cannot be mistaken for the starting value, so -1 proves that the key was
    // written.
    EXPECT_EQ(prefs().getInt("PassedLevel", 99), -1) << "the first read stores the starting progress";
    // The two runs, 0.9 and then 1.1 seconds, lie on either side of the one-second wait: no bubble
    // after the first, a bubble by the end of the second.
    run(0.9f);
    EXPECT_FALSE(visible(find("XiangFa0"))) << "the bubble waits a second";
    EXPECT_FALSE(ctrl()->xiangFaView->isShowing());
    run(1.1f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(visible(landmark(i))) << kLandmarks[static_cast<std::size_t>(i)];
        EXPECT_FALSE(visible(badge(i))) << kLandmarks[static_cast<std::size_t>(i)];
    }
    EXPECT_TRUE(ctrl()->xiangFaView->isShowing());
    EXPECT_TRUE(visible(find("XiangFa0")));
    for (const char* other : {"XiangFa1", "XiangFa2", "XiangFa3", "XiangFa4"}) EXPECT_FALSE(visible(find(other))) << other;

    // The taps that should do nothing come before the one that leaves the map, since afterwards
    // these objects would be gone.
    EXPECT_EQ(sceneAfterTapOn(landmark(0)), "Map (nothing loaded)") << "an unreached landmark leads nowhere";
    EXPECT_EQ(sceneAfterTapOn(find("ZhuZiInterBtnSP")), "Map (nothing loaded)");
    EXPECT_EQ(sceneAfterTapOn(find("XiangFa")), "Lv1");
}

TEST_F(MapItemCtrlTest, ProgressDecidesWhichLandmarksStandAndWhatTheBubbleOffers) {
    struct Case {
        int progress;
        int shown;       // landmarks standing
        int bubbleItem;  // -1: no bubble
        const char* next;
    };
    // PassedLevel is the zero-based index of the last level passed, so progress + 1 landmarks
    // stand, up to five. Progress 2 gives three landmarks, bubble item 3 and Lv4. At 4 and above
    // nothing is left to offer, and 9 behaves like 4.
    const Case cases[] = {{-1, 0, 0, "Lv1"}, {0, 1, 1, "Lv2"}, {2, 3, 3, "Lv4"}, {3, 4, 4, "Lv5"}, {4, 5, -1, ""},
                          {9, 5, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("progress " + std::to_string(c.progress));
        prefs().setInt("PassedLevel", c.progress);
        openAndSettle();
        for (int i = 0; i < 5; ++i) {
            const bool reached = i < c.shown;
            EXPECT_EQ(visible(landmark(i)), reached) << kLandmarks[static_cast<std::size_t>(i)];
            EXPECT_EQ(visible(badge(i)), reached) << kLandmarks[static_cast<std::size_t>(i)];
            // The locked house has to be gone from a reached plot, not just hidden: the lookup
            // must return null there.
            EXPECT_EQ(find(std::string(kLandmarks[static_cast<std::size_t>(i)]) + "Locked") != nullptr, !reached)
                << "a plot not reached keeps its locked house";
        }
        EXPECT_EQ(visible(find("ZhuZiBack")), c.shown == 5) << "the bamboo house's back layer comes with it";
        EXPECT_EQ(ctrl()->xiangFaView->isShowing(), c.bubbleItem >= 0);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(visible(find("XiangFa" + std::to_string(k))), k == c.bubbleItem && c.bubbleItem >= 0) << k;
        // The tap comes last because it leaves the map; the next case opens it again with its own
        // progress.
        if (c.bubbleItem >= 0) {
            EXPECT_EQ(sceneAfterTapOn(find("XiangFa")), c.next);
        }
    }
}

TEST_F(MapItemCtrlTest, EveryReachedLandmarkAndItsBadgeLeadIntoItsLevel) {
    struct Case {
        const char* target;
        const char* scene;
    };
    // The bamboo house is tapped on its own area, not on the house.
    const Case cases[] = {{"XiGua", "Lv1"},       {"XiGuaInterBtn", "Lv1"}, {"MoGu", "Lv2"},
                          {"MoGuInterBtn", "Lv2"}, {"NanGua", "Lv3"},       {"NanGuaInterBtn", "Lv3"},
                          {"LiZi", "Lv4"},         {"LiZiInterBtn", "Lv4"}, {"ZhuZiInterBtnSP", "Lv5"},
                          {"ZhuZiInterBtn", "Lv5"}};
    // Index 4 is the last level, so all five landmarks stand and can be tapped.
    prefs().setInt("PassedLevel", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The tap of the previous case led into a level, so the map has to be opened afresh.
        openAndSettle();
        EXPECT_EQ(sceneAfterTapOn(find(c.target)), c.scene);
    }
}

TEST_F(MapItemCtrlTest, OnlyTheReachedLandmarksAreTappable) {
    // Progress 1 reaches the indices 0 and 1, XiGua and MoGu; the targets below belong to the
    // three after them.
    prefs().setInt("PassedLevel", 1);
    for (const char* target : {"NanGua", "NanGuaInterBtn", "LiZi", "ZhuZiInterBtnSP", "ZhuZiInterBtn"}) {
        SCOPED_TRACE(target);
        openAndSettle();
        EXPECT_EQ(sceneAfterTapOn(find(target)), "Map (nothing loaded)");
    }
    // The counter-check: a reached landmark does lead on under the same progress, so the failures
    // above are not due to taps missing their objects.
    openAndSettle();
    EXPECT_EQ(sceneAfterTapOn(find("MoGu")), "Lv2");
}

TEST_F(MapItemCtrlTest, ANewLandmarkIsRevealedOnceWithEffectAndSounds) {
    prefs().setInt("PassedLevel", 0);
    // No mark is set by hand here: the reveal checked below depends on this save having raised it.
    SaveData::SaveXiGua("MenChuang_Round", "YanTong_Brick");
    // Taken before the map opens, as the baseline for the burst.
    const int effectsBefore = liveEffects();
    open("Map");
    EXPECT_EQ(SaveData::GetXiGuaUpdateMark(), 0) << "the mark is used up at once";
    EXPECT_EQ(timesPlayed("光魔法"), 1);
    EXPECT_EQ(timesPlayed("小成功"), 0);
    EXPECT_GT(liveEffects(), effectsBefore) << "a success burst at the landmark";
    EXPECT_TRUE(log::contains("MapXiGuaDisplay: \"XiGua\" is revealed"));

    // Half of the 1.5-second fade. The wide band around 0.5 leaves room for easing and for the
    // frames spent on opening.
    run(0.75f);
    const float halfway = ui::groupAlpha(*landmark(0));
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 0.9f) << "a fade over a second and a half";
    // Now at 1.35 seconds, still short of the end of the fade; the next 0.2 bring it to 1.55, just
    // past it. The closing sound must fall between the two.
    run(0.6f);
    EXPECT_EQ(timesPlayed("小成功"), 0);
    run(0.2f);
    EXPECT_EQ(timesPlayed("小成功"), 1) << "the small success once the fade is done";
    EXPECT_TRUE(visible(landmark(0)));
    EXPECT_TRUE(visible(badge(0)));
    EXPECT_TRUE(visible(find("XiangFa1"))) << "the bubble offers the mushroom next";
    EXPECT_EQ(sceneAfterTapOn(find("XiangFa")), "Lv2");

    // The count of sounds runs on across scenes, so it would become 2 if the landmark were
    // revealed again.
    open("Map");
    run(2.0f);
    EXPECT_EQ(timesPlayed("光魔法"), 1) << "the next visit shows it as it is";
    EXPECT_TRUE(visible(landmark(0)));
}

TEST_F(MapItemCtrlTest, OnlyTheMarkedLandmarkIsRevealedTheOthersStandAtOnce) {
    prefs().setInt("PassedLevel", 2);
    // Landmark 1 is marked, landmark 2 has its mark cleared explicitly and landmark 0 never had
    // one, so both ways of being unmarked are covered.
    SaveData::SetMoGuUpdateMark(1);
    SaveData::SetNanGuaUpdateMark(0);
    open("Map");
    EXPECT_TRUE(visible(landmark(0)));
    EXPECT_TRUE(visible(landmark(2)));
    EXPECT_LT(ui::groupAlpha(*landmark(1)), 0.1f) << "the mushroom house fades in";
    EXPECT_EQ(SaveData::GetMoGuUpdateMark(), 0);
    EXPECT_EQ(timesPlayed("光魔法"), 1);
    run(1.6f);
    EXPECT_TRUE(visible(landmark(1)));
    EXPECT_FALSE(visible(landmark(3)));
}

TEST_F(MapItemCtrlTest, AMarkOfALandmarkNotReachedIsKeptForLater) {
    prefs().setInt("PassedLevel", 0);
    // LiZi is index 3 and progress 0 reaches index 0 alone. A mark used up here would be lost, and
    // the landmark would later appear without its reveal.
    SaveData::SetLiZiUpdateMark(1);
    openAndSettle();
    EXPECT_EQ(SaveData::GetLiZiUpdateMark(), 1);
    EXPECT_EQ(timesPlayed("光魔法"), 0);
}

TEST_F(MapItemCtrlTest, TheBambooRevealFadesItsBackLayerToo) {
    prefs().setInt("PassedLevel", 4);
    SaveData::SetZhuZiUpdateMark(1);
    open("Map");
    EXPECT_LT(ui::groupAlpha(*find("ZhuZiBack")), 0.1f);
    run(0.75f);
    // The back layer is an object of its own with its own alpha. Comparing the two in the middle
    // of the fade shows that they move together, which equal end values would not prove.
    EXPECT_NEAR(ui::groupAlpha(*find("ZhuZiBack")), ui::groupAlpha(*landmark(4)), 0.01f);
    run(1.0f);
    EXPECT_TRUE(visible(find("ZhuZiBack")));
}

TEST_F(MapItemCtrlTest, TheNextLevelIsReadAtTheTap) {
    prefs().setInt("PassedLevel", 0);
    openAndSettle();
    // The bubble was opened for progress 0 and offers Lv2. After this change the tap must lead to
    // Lv3, so the level cannot have been fixed when the bubble appeared.
    PlayerSaveData::SetPassedLevel(1);  // passed meanwhile
    EXPECT_EQ(sceneAfterTapOn(find("XiangFa")), "Lv3");
}

TEST_F(MapItemCtrlTest, LevelUpRaisesByOneWithinTheFiveLevelsAndReopensTheMap) {
    struct Case {
        int stored;  // 100: nothing stored
        int after;
    };
    // A missing key counts as -1, and so does anything below it, which is why -7 goes to 0 and not
    // to -6. The value 4 is the ceiling, but 9 is left alone and not pulled down to it.
    const Case cases[] = {{100, 0}, {-1, 0}, {-7, 0}, {0, 1}, {3, 4}, {4, 4}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        prefs().removeAll();
        if (c.stored != 100) prefs().setInt("PassedLevel", c.stored);
        openAndSettle();
        ctrl()->call("LevelUp");
        EXPECT_EQ(prefs().getInt("PassedLevel", 100), c.after);
        // Checked before settle, which lets the load finish; the scene name is "Map" before and
        // after and would not show that it was reopened.
        EXPECT_TRUE(loading()) << "the map is opened again";
        settle();
        EXPECT_EQ(sceneName(), "Map");
    }
}

TEST_F(MapItemCtrlTest, ClearDataAndOpenAllLevelSetTheProgressAndReopenTheMap) {
    prefs().setInt("PassedLevel", 3);
    openAndSettle();
    ctrl()->call("ClearData");
    // The progress is written as -1 and the key is not removed, or this read would return the
    // default 100.
    EXPECT_EQ(prefs().getInt("PassedLevel", 100), -1);
    settle();
    EXPECT_EQ(sceneName(), "Map");
    EXPECT_FALSE(visible(landmark(0)));

    // The controller is looked up again because the reload has replaced the one used before.
    ctrl()->call("OpenAllLevel");
    EXPECT_EQ(prefs().getInt("PassedLevel", 100), 4);
    settle();
    run(1.2f);
    EXPECT_TRUE(visible(landmark(4)));
}

TEST_F(MapItemCtrlTest, ClearSaveDataErasesEveryStoredKey) {
    prefs().setInt("PassedLevel", 2);
    SaveData::SaveMoGu("HuaWen_Dots");
    prefs().setFloat("BGMVol", 0.5f);
    prefs().setInt("MyAppLanguage", 1);
    openAndSettle();
    ctrl()->call("ClearSaveData");
    // Checked right after the call, with no reload between: opening the map again would store the
    // starting progress and bring "PassedLevel" back.
    for (const char* key : {"PassedLevel", "moGuKey", "moGuUpdateMarkKey", "BGMVol", "MyAppLanguage"})
        EXPECT_FALSE(prefs().has(key)) << key;
    EXPECT_EQ(sceneName(), "Map") << "the map stays as it is";
}

#ifdef FAIRYLAND_DEBUG_TOOLS
TEST_F(MapItemCtrlTest, DebugBuildsReachTheMaintenanceThroughHiddenButtons) {
    openAndSettle();
    GameObject* openAll = find("Debug_OpenAllLevel");
    ASSERT_NE(openAll, nullptr);
    // Full transparency does not block the tap below, so the button stays usable though nothing is
    // drawn.
    EXPECT_EQ(ui::effectiveAlpha(*openAll), 0.0f) << "nothing a child would see";
    tap(openAll);
    EXPECT_EQ(prefs().getInt("PassedLevel", 100), 4);
    settle();
    run(1.2f);
    tap(find("Debug_ClearData"));
    EXPECT_EQ(prefs().getInt("PassedLevel", 100), -1);
}
#endif

TEST_F(MapItemCtrlTest, TheHomeButtonLeadsBackToTheStartScreen) {
    openAndSettle();
    EXPECT_EQ(sceneAfterTapOn(find("HomeBtn")), "Start");
}

TEST_F(MapItemCtrlTest, TheMapPlaysItsOwnMusic) {
    openAndSettle();
    // The cast to a reference throws if the backend is not the recorder, so the test fails instead
    // of reading nothing.
    auto& recorder = dynamic_cast<audio::Recorder&>(audio::engine().backend());
    const auto music = recorder.events(audio::Recorded::Kind::Music);
    ASSERT_FALSE(music.empty());
    // The last entry is taken because music started before the map opened may be in the list as
    // well.
    EXPECT_EQ(music.back().name, "bgm_map");
}
