/*
 * Checks how the start canvas and the scene's own list steer the ad manager, and what the manager
 * passes back to the canvas. FakeCanvas supplies the scene lists and records what is relayed to
 * it; useCanvasFor() places it in the slot that the back-end reads. The canvas has to be in place
 * before startOn(), since the first answers arrive during the start. Two further tests cover the
 * eight-minute reload on Honor and the speed keys of debug builds.
 */
#include "ads_test_support.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"

#include <SDL.h>

#include <algorithm>

namespace fltest {
namespace {

using fl::ADType;
using fl::MyADManager;

// A start canvas as the manager sees it.
struct FakeCanvas : fl::StartCanvasPeer {
    bool allow = true;
    std::vector<std::string> noBanner, houseAd, juHe;
    std::vector<std::string> relayed;
    bool IsCanShowBanner() const override { return allow; }
    const std::vector<std::string>& sceneNameList_NoBanner() const override { return noBanner; }
    const std::vector<std::string>& sceneNameList_ShowLYAD() const override { return houseAd; }
    const std::vector<std::string>& sceneNameList_ShowJuHe() const override { return juHe; }
    void SetAppList(const std::string& t) override { relayed.push_back("apps:" + t); }
    void SetPara(const std::string& t) override { relayed.push_back("para:" + t); }
    // The suffix records the flag, so a test can tell a country reported by the plugin from one
    // set otherwise.
    void SetCountry(const std::string& c, bool fromPlugin) override {
        relayed.push_back("country:" + c + (fromPlugin ? " (plugin)" : ""));
    }
};

struct NoBannerList : fl::NoBannerPeer {
    bool allow = true;
    bool IsCanShowBanner() const override { return allow; }
};

struct SceneListsTest : AdsTest {
    FakeCanvas canvas;
    int peerShows = 0;
    // The base constructor empties the peers first, so they can be filled here and stay filled for
    // the test.
    SceneListsTest() {
        fl::AdPeers::showHouseInterstitial = [this] { ++peerShows; };
        fl::AdPeers::showRecommendation = [this] { ++peerShows; };
    }
    // Sets both slots each time: the one not in use becomes null, so a canvas left there by an
    // earlier case cannot answer.
    void useCanvasFor(ADType type) {
        fl::AdPeers::overseasCanvas = type == ADType::HonorHaiWai ? &canvas : nullptr;
        fl::AdPeers::domesticCanvas = type == ADType::HonorHaiWai ? nullptr : &canvas;
    }
    // The advert calls among those made from `from` on.
    std::vector<std::string> advertCalls(std::size_t from = 0) const {
        // Leaves out calls such as "HideBanner" and "closeNative", and keeps the remaining ones in
        // the order they were made.
        std::vector<std::string> out;
        for (const auto& n : callsFrom(from))
            if (n == "ShowAdmobInterstitial" || n == "ShowInterstitialJuHe" || n == "ShowChartBoostInterstitial" ||
                n == "ShowBanner")
                out.push_back(n);
        return out;
    }
};

enum class Listed { None, NoBanner, HouseAd, JuHe };

// What the new scene gets, by back-end, interstitial mode and the start
// canvas's list the scene is in (the timed rotation is not yet due).
TEST_F(SceneListsTest, TheStartCanvasListsSteerWhatANewSceneGets) {
    struct Case {
        ADType type;
        int showType;
        Listed listed;
        std::vector<std::string> calls;
        int peerShows;  // house advert or recommendation dialog, 0.6 s later
    };
    const std::string A = "ShowAdmobInterstitial", J = "ShowInterstitialJuHe", B = "ShowBanner";
    // The house-advert list replaces the plugin's adverts with one peer show, and the no-banner
    // list stops the interstitial as well as the banner. On Oppo the JuHe list swaps the kind of
    // interstitial. Mode 1 drops the interstitial on HonorHaiWai and Honor, while Oppo keeps it
    // and adds the banner.
    const std::vector<Case> cases = {
        {ADType::HonorHaiWai, 0, Listed::HouseAd, {}, 1},
        {ADType::HonorHaiWai, 0, Listed::NoBanner, {}, 0},
        {ADType::HonorHaiWai, 0, Listed::None, {A}, 0},
        {ADType::HonorHaiWai, 1, Listed::None, {B}, 0},
        {ADType::HonorHaiWai, 1, Listed::NoBanner, {}, 0},
        {ADType::Oppo, 0, Listed::HouseAd, {}, 1},
        {ADType::Oppo, 0, Listed::NoBanner, {}, 0},
        {ADType::Oppo, 0, Listed::JuHe, {J}, 0},
        {ADType::Oppo, 0, Listed::None, {A}, 0},
        {ADType::Oppo, 1, Listed::JuHe, {J, B}, 0},
        {ADType::Oppo, 1, Listed::None, {A, B}, 0},
        {ADType::Oppo, 1, Listed::NoBanner, {}, 0},
        {ADType::Honor, 0, Listed::HouseAd, {}, 1},
        {ADType::Honor, 0, Listed::NoBanner, {}, 0},
        {ADType::Honor, 0, Listed::None, {A, B}, 0},
        {ADType::Honor, 1, Listed::None, {B}, 0},
        {ADType::Vivo, 0, Listed::None, {A, B}, 0},
        {ADType::Vivo, 1, Listed::NoBanner, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fl::adTypeName(c.type)) + " mode " + std::to_string(c.showType) + " list " +
                     std::to_string(static_cast<int>(c.listed)));
        // Assigned in place, so the address held by the peers stays the same while lists and
        // records start empty.
        canvas = FakeCanvas{};
        // Lower case here as in the other lists, and it still has to match the scene "Lv1".
        if (c.listed == Listed::NoBanner) canvas.noBanner = {"lv1"};
        if (c.listed == Listed::HouseAd) canvas.houseAd = {"lv1"};
        if (c.listed == Listed::JuHe) canvas.juHe = {"lv1"};
        useCanvasFor(c.type);
        peerShows = 0;
        MyADManager* m = startOn(c.type);
        m->HaiWaiInterADShowType = c.showType;
        // Marks where the calls of the start end, so that only those of the scene change are
        // compared.
        const std::size_t from = sim->calls().size();
        loadScene("Lv1");
        EXPECT_EQ(advertCalls(from), c.calls);
        // Just past the 0.6 s after which the dialog appears.
        run(0.7f);
        EXPECT_EQ(peerShows, c.peerShows);
        engine.destroy(&m->gameObject());
        frame();
        fl::prefs().removeAll();
        fl::Time::reset();  // each case is a run of its own
    }
}

TEST_F(SceneListsTest, TheScenesNoBannerListComesBeforeTheStartCanvas) {
    NoBannerList list;
    useCanvasFor(ADType::HonorHaiWai);
    startOn(ADType::HonorHaiWai);
    const std::size_t from = sim->calls().size();
    // From here on the canvas refuses throughout the test, so the banner that gets through below
    // is owed to the scene's list alone.
    canvas.allow = false;
    MyADManager::StaticShowBanner();
    EXPECT_TRUE(advertCalls(from).empty()) << "the canvas refuses (a more-games page is open)";
    fl::AdPeers::noBannerList = &list;
    MyADManager::StaticShowBanner();
    EXPECT_EQ(advertCalls(from), std::vector<std::string>{"ShowBanner"}) << "the scene's own list decides";
    list.allow = false;
    MyADManager::StaticShowBanner();
    // Still the one call from before: the third request added none.
    EXPECT_EQ(advertCalls(from).size(), 1u);
}

TEST_F(SceneListsTest, ThePluginsAnswersReachTheStartCanvas) {
    useCanvasFor(ADType::HonorHaiWai);
    startOn(ADType::HonorHaiWai);
    // Compared whole, so the order of arrival counts and nothing else may be relayed during the
    // start.
    const std::vector<std::string> expected = {"country:US (plugin)", "para:10001|com.fairyland.builders", "apps:"};
    EXPECT_EQ(canvas.relayed, expected);
}

TEST_F(SceneListsTest, OnHonorAVideoStandingByForEightMinutesIsReloaded) {
    MyADManager* m = startOn(ADType::Honor);
    ASSERT_TRUE(m->IsRewardStandBY);
    // Eight minutes are 480 s. The start already ran 2 s, but the video finished loading some time
    // after it began, so it has stood by for slightly less than 480 s here; the 3 s below take it
    // over.
    run(478);
    EXPECT_EQ(sim->count("RewardReload"), 0);
    run(3);
    EXPECT_EQ(sim->count("RewardReload"), 1);
    run(1.5f);
    EXPECT_TRUE(m->IsRewardStandBY) << "reloaded";
    // Still one: the fresh video starts its own eight minutes and is not reloaded again at once.
    EXPECT_EQ(sim->count("RewardReload"), 1);
}

#ifndef NDEBUG
TEST_F(SceneListsTest, InDebugBuildsWAndSChangeTheGameSpeedButNeverUnfreezeAScreen) {
    startOn(ADType::Tencent);
    fl::input().keyDown(SDLK_w);
    // A key press needs a frame to be noticed before the key is let go.
    frame();
    fl::input().keyUp(SDLK_w);
    frame();
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 10.0f);
    // While the hold lasts, S and then W change only the speed underneath. The visible scale stays
    // at 0.0001, and releasing the hold brings up 10, the speed chosen last.
    const fl::TimeFreeze::Token t = fl::TimeFreeze::Hold(0.0001f, "consent");
    fl::input().keyDown(SDLK_s);
    frame();
    fl::input().keyUp(SDLK_s);
    fl::input().keyDown(SDLK_w);
    frame();
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 0.0001f);
    fl::TimeFreeze::Release(t);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 10.0f);
}
#endif

}  // namespace
}  // namespace fltest
