// The music switch of the start screen and of the map plays one click, its
// own, and no button sound beside it; the map's home button keeps its click.
#include "map_test_support.h"

#include "engine/platform/prefs.h"
#include "shell/scenes/GameScenes.h"

#include <algorithm>

using namespace fl;
using fltest::MapTest;

namespace {

struct MusicSwitchSoundTest : MapTest {
    MusicSwitchSoundTest() {
        prefs().setInt("MyAppLanguage", 0);
        engine.registerScene("Start", buildStartScene);
        engine.registerScene("Map", buildMapScene);
    }
    // The sounds a tap on `button` plays, once the scene has settled.
    std::vector<std::string> soundsOfATap(const std::string& scene, const std::string& button) {
        open(scene);
        settle();
        run(3.0f);
        const std::size_t before = played().size();
        tap(find(button));
        run(0.5f);
        std::vector<std::string> all = played();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
    }
};

// One scene a case: each opens as the game's first scene.
struct MusicSwitchInScene : MusicSwitchSoundTest, ::testing::WithParamInterface<const char*> {};

TEST_P(MusicSwitchInScene, TheSwitchPlaysOnlyItsOwnClick) {
    EXPECT_EQ(soundsOfATap(GetParam(), "MusicBtn"), std::vector<std::string>{"dianji"});
}

INSTANTIATE_TEST_SUITE_P(StartAndMap, MusicSwitchInScene, ::testing::Values("Start", "Map"));

TEST_F(MusicSwitchSoundTest, TheHomeButtonOfTheMapStillClicks) {
    std::vector<std::string> sounds = soundsOfATap("Map", "HomeBtn");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "click_btn"), 1) << ::testing::PrintToString(sounds);
}

}  // namespace
