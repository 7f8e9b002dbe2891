/*
 * Starts an ad manager on a simulated ad plug-in, one back-end at a time, and checks which calls
 * reach the plug-in, in what order, and what holds them back: consent not yet given, a login in
 * progress, a flag already stored. A test starts through startOn, lets time pass with run, then
 * reads the simulator's call record and the stored preferences. Where a test starts more than
 * once, it destroys the manager's object and runs a frame in between, because a manager that is
 * still alive makes the newcomer remove itself.
 */
#include "ads_test_support.h"

#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "localization/AppLanguage.h"
#include "runtime/AdBackEnd.h"

namespace fltest {

// A screen that asks, as it wakes, that nothing leave before consent.
class ConsentGate : public fl::Component {
    FL_COMPONENT(ConsentGate, fl::Component)
public:
    // The request is made in awake and still counts when the manager was created earlier in the
    // same scene, so the manager's first calls must come later than this.
    void awake() override { fl::MyADManager::StartWaitsForConsent(true); }
};
FL_REGISTER_COMPONENT(ConsentGate) {}

namespace {

using fl::ADType;
using fl::MyADManager;
using fl::TimeFreeze;

struct StartupTest : AdsTest {};

// What each back-end sends in its first two seconds, with no consent screen
// in the build (the manager starts at once, as though consent were given).
TEST_F(StartupTest, EachBackEndStartsWithItsOwnCallsInOrder) {
    struct Case {
        ADType type;
        std::vector<std::string> calls;
    };
    // The lists are compared whole, so an extra, missing or swapped call fails. A name may stand
    // twice: Google and HonorHaiWai each send showOpen two times.
    const std::vector<Case> cases = {
        {ADType::Google, {"IsBannerReady", "UMengStart", "showOpen", "GetPara", "ShowBanner", "showOpen"}},
        {ADType::Tencent, {"IsBannerReady", "UMengStart", "showOpen"}},
        {ADType::Honor, {"IsBannerReady", "UMengStart", "GetPara", "GetAppList", "showOpen"}},
        {ADType::HonorHaiWai, {"GetCountry", "IsBannerReady", "UMengStart", "showOpen", "GetPara", "GetAppList", "showOpen"}},
        {ADType::Oppo, {"IsBannerReady", "showAuthority", "UMengStart", "GetPara", "GetAppList", "showOpen"}},
        {ADType::Vivo, {"IsBannerReady", "initLogin", "showAuthority", "UMengStart", "GetPara", "GetAppList", "showOpen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fl::adTypeName(c.type)));
        // Stored values outlive a manager and some of them suppress calls: once the permission
        // prompt has been asked, a second Oppo start sends no showAuthority.
        fl::prefs().removeAll();
        ASSERT_NE(startOn(c.type), nullptr);
        EXPECT_EQ(sim->callNames(), c.calls);
        EXPECT_FALSE(sim->sawUnknownCall());
        EXPECT_FALSE(manager()->isFirstStart);
        EXPECT_FLOAT_EQ(fl::Time::timeScale(), 1.0f);
        engine.destroy(&manager()->gameObject());
        frame();
    }
}

TEST_F(StartupTest, OverseasBuildsStartInEnglishOnlyWhenNoLanguageIsStored) {
    startOn(ADType::HonorHaiWai);
    // The fallback of -1 tells a stored 0 from nothing stored at all.
    EXPECT_EQ(fl::prefs().getInt("MyAppLanguage", -1), 0);
    engine.destroy(&manager()->gameObject());
    frame();
    // The preferences are not cleared between the two starts, so the second one finds this 1 and
    // must leave it alone.
    fl::prefs().setInt("MyAppLanguage", 1);
    startOn(ADType::Google);
    EXPECT_EQ(fl::prefs().getInt("MyAppLanguage", -1), 1) << "the child's choice stays";
}

TEST_F(StartupTest, WithAConsentScreenNothingLeavesBeforeAgreementAndTheStartRunsOnce) {
    for (ADType type : {ADType::Google, ADType::HonorHaiWai, ADType::Honor}) {
        SCOPED_TRACE(std::string(fl::adTypeName(type)));
        fl::prefs().removeAll();
        MyADManager::StartWaitsForConsent(true);
        // Three seconds is longer than the two in which an unhindered start sends its opening
        // calls, so an empty record means held back, not merely late.
        MyADManager* m = startOn(type, 3.0f);
        EXPECT_TRUE(sim->calls().empty()) << "not even the wake-up calls";
        EXPECT_FALSE(fl::prefs().has("MyAppLanguage"));
        m->HonorInitEnd();
        // Agreement reported twice must still give a single start, which the count of one
        // UMengStart below checks.
        m->HonorInitEnd();
        run(1);
        EXPECT_EQ(sim->count("UMengStart"), 1);
        EXPECT_EQ(sim->indexOf(type == ADType::HonorHaiWai ? "GetCountry" : "IsBannerReady"), 0)
            << "the wake-up calls go first, once agreed";
        EXPECT_LT(sim->indexOf("IsBannerReady"), sim->indexOf("UMengStart"));
        engine.destroy(&m->gameObject());
        frame();
    }
}

TEST_F(StartupTest, AConsentScreenMadeAfterTheManagerStillHoldsEverythingBack) {
    engine.registerScene("GatedStart", [](fl::Scene&) {
        fl::AdBuild::BuildManager();
        fl::GameObject::create("Consent")->addComponent<ConsentGate>();
    });
    // The simulator is installed by hand, not through startOn, because the scene to load is the
    // one registered above.
    sim = fl::ads::sim::install(engine, ADType::Google, {}, false);
    fl::AdBuild::current() = fl::AdBuild{ADType::Google, fl::CompanyType::Tovamo, true};
    engine.loadScene("GatedStart");
    run(2);
    EXPECT_TRUE(sim->calls().empty());
    manager()->HonorInitEnd();
    run(1);
    EXPECT_EQ(sim->indexOf("IsBannerReady"), 0);
    EXPECT_EQ(sim->count("UMengStart"), 1);
}

TEST_F(StartupTest, VivoLoginFreezesTheGameUntilItAnswersAndARepeatedAnswerIsIgnored) {
    fl::ads::sim::Options o;
    // The start covers 0.25 s, so the login is still open at the first checks; the next 1.0 s
    // brings the total to 1.25 s, past the answer. The delay cannot be counted in scaled time,
    // which hardly moves at a scale of 0.000001.
    o.loginDelay = 1.0;
    MyADManager* m = startOn(ADType::Vivo, 0.25f, o);
    EXPECT_EQ(sim->count("initLogin"), 1);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 0.000001f);
    EXPECT_EQ(sim->count("UMengStart"), 0);
    run(1.0f);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 1.0f);
    EXPECT_EQ(sim->count("UMengStart"), 1);
    answer("VivoLoginEnd");
    run(0.5f);
    EXPECT_EQ(sim->count("UMengStart"), 1) << "a second login answer does not start everything again";
    EXPECT_TRUE(fl::log::contains("VivoLoginEnd with no login waiting"));
    (void)m;
}

TEST_F(StartupTest, AVivoLoginThatNeverAnswersReleasesTheGameAfterItsTimeOut) {
    startOn(ADType::Vivo, 0.25f, {}, [](fl::ads::sim::SimAdPlugin& s) { s.login = fl::ads::sim::LoginOutcome::Never; });
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 0.000001f);
    // At 0.25 + 9 = 9.25 s the freeze still holds, and 1.5 s later, at 10.75 s, it is gone, so the
    // time-out must lie between the two.
    run(9.0f);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 0.000001f);
    run(1.5f);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 1.0f) << "the game goes on";
    // The time-out lifts only the freeze. The adverts go on waiting for the login itself.
    EXPECT_EQ(sim->count("UMengStart"), 0);
    answer("VivoLoginEnd");
    run(0.5f);
    EXPECT_EQ(sim->count("UMengStart"), 1) << "a late login still starts the adverts";
}

TEST_F(StartupTest, TheLoginFreezeEndingDoesNotUnfreezeAnotherScreen) {
    MyADManager* m = startOn(ADType::Vivo, 0.1f);
    // Two holds now stand together, the login's and this one. When the login's ends, the scale
    // goes to 0.001 and not to 1; only releasing this token brings back full speed.
    const TimeFreeze::Token house = TimeFreeze::Hold(0.001f, "house advert");
    run(1.0f);  // the login answers
    EXPECT_EQ(sim->count("UMengStart"), 1);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 0.001f);
    TimeFreeze::Release(house);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 1.0f);
    (void)m;
}

TEST_F(StartupTest, ASecondManagerRemovesItselfAndTheFirstKeepsRunning) {
    MyADManager* first = startOn(ADType::Google);
    loadScene("Start");
    EXPECT_EQ(manager(), first);
    EXPECT_EQ(engine.findAll<MyADManager>(true).size(), 1u);
    EXPECT_EQ(sim->count("UMengStart"), 1);
}

// The layers below the ads (the language list, the language's country rule)
// hear the running manager's back-end, country and house advert, and the
// build's default once it is gone.
TEST_F(StartupTest, TheLayersBelowHearTheRunningManagersBackEndCountryAndHouseAdvert) {
    for (ADType type : {ADType::Google, ADType::Tencent, ADType::Honor, ADType::HonorHaiWai, ADType::Oppo,
                        ADType::Vivo}) {
        SCOPED_TRACE(std::string(fl::adTypeName(type)));
        fl::prefs().removeAll();
        ASSERT_NE(startOn(type), nullptr);
        EXPECT_EQ(fl::ad_backend::current(), fl::adTypeName(type));
        engine.destroy(&manager()->gameObject());
        frame();
        EXPECT_EQ(fl::ad_backend::current(), fl::ad_backend::kBuildDefault);
    }

    // A domestic build with no stored language: the country the plugin
    // reports decides it.
    fl::prefs().removeAll();
    ASSERT_NE(startOn(ADType::Tencent), nullptr);
    ASSERT_FALSE(fl::prefs().has(fl::MyAppLanguage::key));
    EXPECT_TRUE(MyADManager::Dispatch("SetCountry", "CN"));
    EXPECT_EQ(fl::MyAppLanguage::GetLanguage(), fl::MyAppLanguage::Chinese);

    int shows = 0;
    fl::AdPeers::showHouseInterstitial = [&] { ++shows; };
    fl::ad_backend::showHouseInterstitial();
    EXPECT_EQ(shows, 1);
    engine.destroy(&manager()->gameObject());
    frame();
    // The count stays at 1, so the way to the house advert ends with the manager.
    fl::ad_backend::showHouseInterstitial();  // only logged now
    EXPECT_EQ(shows, 1);
}

TEST_F(StartupTest, ThePermissionPromptIsAskedOncePerInstall) {
    startOn(ADType::Oppo);
    EXPECT_EQ(sim->count("showAuthority"), 1);
    EXPECT_EQ(fl::prefs().getInt("权限获取", 0), 1);
    engine.destroy(&manager()->gameObject());
    frame();
    // A new manager has no memory of the first prompt, so only the stored flag can hold it back.
    // The count of 0 also relies on startOn giving a fresh call record.
    startOn(ADType::Oppo);
    EXPECT_EQ(sim->count("showAuthority"), 0);
}

}  // namespace
}  // namespace fltest
