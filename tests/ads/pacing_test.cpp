/*
 * Holds the ad manager to its timing rules by counting the calls that reach the simulated plugin:
 * the spacing of interstitials, the timed rotation, the requests around a change of scene and the
 * times when banners are held back. A test typically starts a back-end with startOn(), clears the
 * calls made while starting, asks through the manager's static methods and lets game time pass
 * with run(). Tests that walk a table of back-ends call restart() after each row, because the
 * manager and the preferences would otherwise carry over into the next.
 */
#include "ads_test_support.h"

#include "ads/loading/NativeADLoadAnim.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"

namespace fltest {
namespace {

using fl::ADType;
using fl::MyADManager;

const std::vector<ADType> kAllBackEnds = {ADType::Google, ADType::Tencent, ADType::Honor,
                                          ADType::HonorHaiWai, ADType::Oppo, ADType::Vivo};

struct PacingTest : AdsTest {
    // Sums the plugin calls of the three kinds, so a refused request of whichever kind shows up as
    // an unchanged total.
    int interstitialCalls() const {
        return sim->count("ShowAdmobInterstitial") + sim->count("ShowChartBoostInterstitial") +
               sim->count("ShowInterstitialJuHe");
    }
    // Ends one table row: the manager goes, a frame passes, and the preferences are emptied so
    // that stored counts do not reach the next row. It needs a live manager, since the pointer is
    // used unchecked.
    void restart() {
        engine.destroy(&manager()->gameObject());
        frame();
        fl::prefs().removeAll();
    }
};

TEST_F(PacingTest, InterstitialsKeepTenSecondsApartWhateverTheKindAndAcrossASceneChange) {
    for (ADType type : kAllBackEnds) {
        SCOPED_TRACE(std::string(fl::adTypeName(type)));
        startOn(type);
        sim->clearCalls();
        MyADManager::StaticShowAdmobInterstitial();
        EXPECT_EQ(interstitialCalls(), 1);
        // Both requests come in the same frame as the first, so only the shared spacing can keep
        // the total at 1.
        MyADManager::StaticShowChartBoostInterstitial();
        MyADManager::StaticShowJuHeInterstitial();
        EXPECT_EQ(interstitialCalls(), 1) << "another kind within 10 s is refused too";
        loadScene("Lv1");
        MyADManager::StaticShowAdmobInterstitial();
        EXPECT_EQ(interstitialCalls(), 1) << "the kept manager's spacing outlives the scene";
        // Half a second more than the spacing, so rounding to whole frames cannot leave the wait
        // short.
        run(10.5f);
        MyADManager::StaticShowAdmobInterstitial();
        EXPECT_EQ(interstitialCalls(), 2);
        restart();
    }
}

// The refused request still starts the ten seconds. No plugin call goes out for the second
// network, yet the first network asked straight after it is turned away too, and gets through only
// once 10.5 s have passed.
TEST_F(PacingTest, OnOppoTheSecondNetworkIsRefusedAfterSpendingTheSpacing) {
    startOn(ADType::Oppo);
    sim->clearCalls();
    MyADManager::StaticShowChartBoostInterstitial();
    MyADManager::StaticShowAdmobInterstitial();
    EXPECT_EQ(interstitialCalls(), 0);
    run(10.5f);
    MyADManager::StaticShowAdmobInterstitial();
    EXPECT_EQ(interstitialCalls(), 1);
}

// The timed rotation: nothing in the first 30 s of a run; four of every five
// are of the first kind, counted in "ShowADTime" across runs.
TEST_F(PacingTest, TheTimedRotationWaitsThirtySecondsAndEveryFifthIsTheSecondKind) {
    struct Case {
        ADType type;
        const char* secondKindCall;  // a plugin call, or empty when a peer shows it
        bool counts;                 // "ShowADTime" is kept
    };
    const std::vector<Case> cases = {
        {ADType::Google, "ShowChartBoostInterstitial", true},
        {ADType::Tencent, "ShowChartBoostInterstitial", true},
        {ADType::Honor, "", true},
        {ADType::Vivo, "", true},
        {ADType::HonorHaiWai, "", true},
        {ADType::Oppo, "ShowAdmobInterstitial", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fl::adTypeName(c.type)));
        int peerShows = 0;
        fl::AdPeers::showRecommendation = [&] { ++peerShows; };
        fl::AdPeers::showHouseInterstitial = [&] { ++peerShows; };
        // Starting at 3 brings the fifth turn within two shows: the first makes 4 and is of the
        // first kind, the second makes 5 and is of the second kind. Oppo leaves the number at 3
        // and shows the first kind both times.
        fl::prefs().setInt("ShowADTime", 3);
        startOn(c.type);
        sim->clearCalls();
        MyADManager::StaticShowADWhenTimeOver();
        EXPECT_EQ(interstitialCalls(), 0) << "not in the first 30 s";
        // With the 2 s that startOn() settles for, this makes about 31 s, just past the opening
        // wait.
        run(29.0f);
        MyADManager::StaticShowADWhenTimeOver();
        // The whole list is compared, so the request refused earlier must have left no plugin call
        // of another sort either.
        EXPECT_EQ(sim->callNames(), std::vector<std::string>{"ShowAdmobInterstitial"});
        run(31.0f);
        sim->clearCalls();
        MyADManager::StaticShowADWhenTimeOver();
        if (*c.secondKindCall)
            EXPECT_EQ(sim->callNames(), std::vector<std::string>{c.secondKindCall});
        else
            EXPECT_EQ(peerShows, 1);
        EXPECT_EQ(fl::prefs().getInt("ShowADTime", 0), c.counts ? 5 : 3);
        // The peers are static while these lambdas refer to this row's peerShows, so they have to
        // be emptied before the variable goes out of scope.
        fl::AdPeers::showRecommendation = {};
        fl::AdPeers::showHouseInterstitial = {};
        restart();
        // The next row again expects a refusal about 2 s in, which needs a clock that starts over.
        fl::Time::reset();  // the next case is a new run of the game
    }
}

// What a change of scene asks for on each back-end (no start canvas, so no
// scene lists): the banner goes when the load starts; then the interstitial
// and banner rules of the back-end.
TEST_F(PacingTest, ASceneChangeHidesTheBannerThenFollowsTheBackEndsRules) {
    struct Case {
        ADType type;
        std::vector<std::string> calls;
    };
    // The lists are compared whole, so the order counts as well as the names. HonorHaiWai has no
    // "ShowBanner" here because its banner waits until the interstitial closes, which the next
    // test covers.
    const std::vector<Case> cases = {
        {ADType::Google, {"HideBanner", "addFirebaseInfo", "closeNative", "ShowBanner"}},
        {ADType::Tencent, {"HideBanner", "ShowBanner"}},
        {ADType::Honor, {"HideBanner", "closeNative", "ShowAdmobInterstitial", "ShowBanner"}},
        {ADType::HonorHaiWai, {"HideBanner", "closeNative", "ShowAdmobInterstitial"}},
        {ADType::Oppo, {"HideBanner", "ShowAdmobInterstitial"}},
        {ADType::Vivo, {"HideBanner", "ShowAdmobInterstitial", "ShowBanner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fl::adTypeName(c.type)));
        startOn(c.type);
        sim->clearCalls();
        loadScene("Lv1");
        EXPECT_EQ(sim->callNames(), c.calls);
        if (c.type == ADType::Google) {
            // Index 1 is "addFirebaseInfo", the second entry of the Google row, and its text names
            // the scene that was loaded.
            EXPECT_EQ(sim->calls()[1].text, "SceneLoadEnd:Lv1");
        }
        restart();
    }
}

TEST_F(PacingTest, AnInterstitialClosingBringsTheBannerBack) {
    startOn(ADType::HonorHaiWai);
    loadScene("Lv1");
    // The rest means something only if the scene change really opened an interstitial. After the
    // calls are cleared, 3.5 s is long enough for the simulated advert to close, and the banner
    // must be the single call that follows.
    ASSERT_EQ(sim->count("ShowAdmobInterstitial"), 1);
    sim->clearCalls();
    run(3.5f);
    EXPECT_EQ(sim->callNames(), std::vector<std::string>{"ShowBanner"});
}

// Three requests follow the child's closing of the banner: at once, after 30 s and after 30 + 31 =
// 61 s. Only the last is past the minute and reaches the plugin.
TEST_F(PacingTest, OnHonorABannerTheChildClosedStaysAwayForAMinute) {
    startOn(ADType::Honor);
    MyADManager::StaticShowBanner();
    answer("CloseBanner");
    EXPECT_EQ(sim->callNames().back(), "HideBanner");
    sim->clearCalls();
    MyADManager::StaticShowBanner();
    run(30);
    MyADManager::StaticShowBanner();
    EXPECT_EQ(sim->count("ShowBanner"), 0);
    run(31);
    MyADManager::StaticShowBanner();
    EXPECT_EQ(sim->count("ShowBanner"), 1);
}

TEST_F(PacingTest, AllAdsOffRefusesEveryAdvertButStillHidesTheBanner) {
    MyADManager* m = startOn(ADType::Google);
    m->IsHideAllAD = true;
    sim->clearCalls();
    // Gets past the opening 30 s of the timed rotation, so that its refusal below is due to the
    // switch and not to the wait.
    run(31);
    MyADManager::StaticShowBanner();
    MyADManager::StaticShowAdmobInterstitial();
    MyADManager::StaticShowADWhenTimeOver();
    MyADManager::StaticShowNative();
    MyADManager::StaticHideBanner();
    EXPECT_EQ(sim->callNames(), std::vector<std::string>{"HideBanner"});
    int granted = 0;
    MyADManager::StaticShowRewardVideo([&] { ++granted; }, nullptr);
    // Checked without running a frame: the finish action is called inside the request itself.
    EXPECT_EQ(granted, 1) << "the reward comes without an advert";
    fl::MySceneLoader::LoadScene("Map");
    EXPECT_TRUE(fl::MySceneLoader::Instance()->tongYong->activeSelf()) << "no native-ad screen";
    // At most 480 frames, so a load that hangs fails the check below instead of looping for ever.
    for (int i = 0; i < 16 * 30 && loading(); ++i) frame();
    EXPECT_FALSE(loading());
}

// Heights are scaled by 1080 / 720 = 1.5, so 150 becomes 225 and 60 becomes 90. Reports that are
// not whole numbers, or are negative, are passed over and leave the place open for a later one.
// Once a height is taken, a second report changes nothing and raises no further "UpdateHeight".
TEST_F(PacingTest, TheFirstPositiveBannerHeightWins) {
    struct Case {
        std::vector<std::string> reports;
        int height;  // UI units on a 720-pixel-high screen (1080 units)
    };
    const std::vector<Case> cases = {
        {{"150"}, 225},
        {{"abc"}, 0},
        {{"-40", "7"}, 10},  // 10.5 rounds to even
        {{"150", "300"}, 225},
        {{"", "12x", "60"}, 90},
    };
    startOn(ADType::Google);
    int updates = 0;
    const auto sub = engine.events().subscribe<fl::MyADEvent>([&](const fl::MyADEvent& e) {
        if (e.EventName == "UpdateHeight") ++updates;
    });
    for (const Case& c : cases) {
        // An accepted height blocks later ones, so each row has to begin at 0.
        fl::MyADBannerManager::BannerHeight = 0;
        updates = 0;
        for (const auto& r : c.reports) answer("getBannerHeight", r);
        EXPECT_EQ(fl::MyADBannerManager::BannerHeight, c.height) << c.reports.front();
        EXPECT_EQ(updates, c.height > 0 ? 1 : 0);
    }
    // The subscriber writes to a local counter and must not outlive this test body.
    engine.events().unsubscribe<fl::MyADEvent>(sub);
}

TEST_F(PacingTest, TheReviewPromptShowsOnceAndHoldsBackBannersForFiveSecondsAcrossAScene) {
    MyADManager* m = startOn(ADType::Google);
    // The listed name is in lower case and still has to match the scene "Lv1".
    m->theNamesShowReview = {"lv1"};
    sim->clearCalls();
    loadScene("Lv1");
    EXPECT_EQ(sim->count("showReview"), 1);
    EXPECT_EQ(sim->count("ShowBanner"), 0) << "no banner over the review prompt";
    loadScene("Map");
    loadScene("Lv1");
    EXPECT_EQ(sim->count("showReview"), 1) << "once a run";
    run(1);
    MyADManager::StaticShowBanner();
    // At least one rather than exactly one, because on Google the scene loads ask for the banner
    // themselves.
    EXPECT_GE(sim->count("ShowBanner"), 1) << "the prompt's 5 s ended although the scene changed";
}

// Scenes in the native-ad list get the native-ad loading screen, whose load
// animation asks for the advert and closes it when it ends.
TEST_F(PacingTest, TheMapLoadsBehindTheNativeAdScreenOnBackEndsThatShowThem) {
    // HonorHaiWai has two rows: with a native advert loaded it takes the native screen without
    // asking, and without one it asks the plugin once through "IsNativeReady" and keeps the
    // ordinary screen.
    struct Case {
        ADType type;
        bool nativeFills;
        bool nativeScreen;
        bool asksIfReady;
    };
    const std::vector<Case> cases = {
        {ADType::Google, true, true, false},
        {ADType::Honor, true, true, false},
        {ADType::HonorHaiWai, true, true, false},
        {ADType::HonorHaiWai, false, false, true},
        {ADType::Tencent, true, false, false},
        {ADType::Oppo, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fl::adTypeName(c.type)) + (c.nativeFills ? "" : ", no native fill"));
        startOn(c.type, 2.0f, {}, [&](fl::ads::sim::SimAdPlugin& s) {
            // Set through startOn()'s script, before the manager wakes, so that even its first
            // load finds nothing.
            if (!c.nativeFills) s.native.fill.never();
        });
        sim->clearCalls();
        fl::MySceneLoader::LoadScene("Map");
        fl::MySceneLoader* loader = fl::MySceneLoader::Instance();
        // No frame has run since LoadScene(), so the choice of screen must be made within that
        // call.
        EXPECT_EQ(loader->yuanSheng->activeSelf(), c.nativeScreen);
        EXPECT_EQ(sim->count("IsNativeReady"), c.asksIfReady ? 1 : 0);
        if (c.nativeScreen) {
            EXPECT_NE(loader->yuanSheng->getComponent<fl::NativeADLoadAnim>(), nullptr);
            EXPECT_EQ(sim->count("showNative"), 1);
            EXPECT_TRUE(manager()->isNativeADShowing);
        }
        // 160 frames, a third of the bound that loadScene() allows, so a wait that the animation
        // fails to end shows up here.
        for (int i = 0; i < 16 * 10 && loading(); ++i) frame();
        EXPECT_FALSE(loading()) << "the load animation ends the wait long before its bound";
        EXPECT_FALSE(manager()->isNativeADShowing);
        if (c.nativeScreen) {
            EXPECT_GE(sim->count("closeNative"), 1);
        }
        restart();
    }
}

}  // namespace
}  // namespace fltest
