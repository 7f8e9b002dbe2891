/*
 * Drives the consent screen as a player would, by tapping its buttons, and watches the clock, the
 * stored consent, the consent gate and the requests that reach a local service. Each test builds
 * the screen with open(), which also runs its first frame, then taps and lets frames pass. Policy
 * fetches finish in real time, so those tests poll with framesUntil instead of counting frames.
 * Quit, freeze and ad-wait states are shared by the whole process and are reset around each test.
 */
#include "publisher_test_support.h"

#include "ads/manager/MyADManager.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/platform/quit.h"
#include "engine/ui/text.h"
#include "publisher/consent/ConsentScreen.h"
#include "publisher/consent/PolicyText.h"
#include "publisher/consent/PrivacyPolicyView.h"
#include "runtime/TimeFreeze.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace fl;

// The consent screen of a first start, with the local publisher service
// behind it (the ad manager's side is in privacy_test.cpp).
struct ConsentScreen : fltest::GameTest, fltest::Finger<ConsentScreen> {
    fltest::PrefsFolder folder;
    fltest::LocalPublisherService net;

    // These states are static and outlive the fixture, so they are reset here and again in the
    // destructor; otherwise a test that quits or leaves the clock held would change the next one.
    ConsentScreen() {
        resetQuit();
        TimeFreeze::Reset();
        MyADManager::StartWaitsForConsent(false);
    }
    ~ConsentScreen() override {
        resetQuit();
        TimeFreeze::Reset();
        MyADManager::StartWaitsForConsent(false);
    }

    void open(ConsentSetup setup = {}) {
        build([&] { BuildConsentScreen(setup); });
        // The screen decides in its first frame whether to ask or go on, so tests may check the
        // result straight after open().
        frame();
    }
    GameObject* find(const char* name) const { return engine.findByName(name, true); }
    // False for an object that does not exist as well as for one that is inactive itself or under
    // an inactive parent.
    bool shown(const char* name) const {
        GameObject* o = find(name);
        return o != nullptr && o->activeInHierarchy();
    }
    // Frames pass (in real time too, for the service) until `done` holds.
    bool framesUntil(const std::function<bool()>& done) {
        // The shared helper drains the main queue and sleeps 5 ms a turn; adding frame() to its
        // condition makes each turn a game frame too. It gives up after 1200 turns.
        return fltest::framesUntil([&] {
            frame();
            return done();
        });
    }
    // The text of a policy page ("PolicyDomestic" or "PolicyOverseas").
    std::string policyText(const char* view = "PolicyDomestic") const {
        // Nothing is checked for null, so the screen must be built and the named view must have a
        // "Txt" child.
        return find(view)->findDeep("Txt")->getComponent<ui::Text>()->text;
    }
};

TEST_F(ConsentScreen, FirstStartAsksWithTheClockHeldAndNothingAllowedOut) {
    open();
    EXPECT_TRUE(shown("AgreeBtn"));
    EXPECT_TRUE(shown("RefuseBtn"));
    EXPECT_TRUE(shown("LinkBtn"));
    // The clock is slowed to a ten-thousandth, not stopped at zero.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(MyADManager::WaitsForConsent());
    EXPECT_FALSE(publisher::consentGiven());
    run(5);  // nothing moves on by itself
    EXPECT_TRUE(shown("AgreeBtn"));
    EXPECT_FALSE(publisher::consentGiven());
}

TEST_F(ConsentScreen, AgreeStoresTheConsentStartsTheAdsAndTheScreenGoes) {
    open();
    tap(find("AgreeBtn"));
    EXPECT_EQ(prefs().getInt("Privacy consent"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown("AgreeBtn"));
    EXPECT_TRUE(publisher::consentGiven());
    // Agreeing hides the button at once, but the root object stays a little longer and is gone
    // after the 0.2 s run below.
    EXPECT_TRUE(shown("PrivacyPolicy"));
    run(0.2f);
    EXPECT_FALSE(shown("PrivacyPolicy"));
}

TEST_F(ConsentScreen, RefuseQuitsAndStoresNothing) {
    open();
    tap(find("RefuseBtn"));
    EXPECT_TRUE(quitRequested());
    // Asks for the key itself, so even a stored 0 would count as something kept.
    EXPECT_FALSE(prefs().has("Privacy consent"));
    EXPECT_FALSE(publisher::consentGiven());
    EXPECT_TRUE(net.service.requests().empty());
}

TEST_F(ConsentScreen, StoredConsentOrNoScreenGoesOnAtTheFirstFrame) {
    struct Case {
        const char* name;
        bool stored;
        bool ask;
    };
    // Both rounds share one fixture, so the stored value, the wait flag and the gate are set
    // afresh each time. Without that, the consent given in the first round would make the second
    // pass for nothing.
    for (const Case c : {Case{"stored", true, true}, Case{"not used", false, false}}) {
        SCOPED_TRACE(c.name);
        if (c.stored) prefs().setInt("Privacy consent", 1);
        else prefs().remove("Privacy consent");
        MyADManager::StartWaitsForConsent(false);
        publisher::resetPublisherWeb();
        ConsentSetup setup;
        setup.ask = c.ask;
        open(setup);
        EXPECT_FALSE(MyADManager::WaitsForConsent());
        EXPECT_FALSE(shown("AgreeBtn"));
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(publisher::consentGiven());
        // With asking turned off the gate opens, but no consent is written on the player's behalf.
        EXPECT_EQ(prefs().has("Privacy consent"), c.stored);
        // The old screen must be gone before the next round, or find() could return its objects
        // instead of the new ones.
        engine.destroy(find("PrivacyPolicy"));
        frame();
    }
}

TEST_F(ConsentScreen, TheLinkShowsTheDomesticPolicyAsPlainTextAndNothingElseLeaves) {
    open();
    EXPECT_FALSE(shown("DisplayView"));
    tap(find("LinkBtn"));
    EXPECT_TRUE(shown("DisplayView"));
    EXPECT_TRUE(shown("WaitImage"));
    ASSERT_TRUE(framesUntil([&] { return !policyText().empty(); }));
    EXPECT_FALSE(shown("WaitImage"));
    std::ifstream in(std::string(FAIRYLAND_PUBLISHER_FIXTURES) + "/domestic_policy.json");
    std::stringstream s;
    s << in.rdbuf();
    // The expected text runs the fixture through the same reader and converter, so this pins what
    // the view shows; the conversion rules have their own tests in policy_text_test.cpp.
    EXPECT_EQ(policyText(), publisher::domesticPolicyText(*publisher::readDomesticPolicy(s.str())));
    EXPECT_EQ(policyText().find('<'), std::string::npos);
    ASSERT_EQ(net.service.requests().size(), 1u);
    EXPECT_EQ(net.service.requests()[0].path, "/port/api/protocal");
    EXPECT_FALSE(publisher::consentGiven());  // reading the policy is not agreeing

    tap(find("CloseBtn"));
    EXPECT_FALSE(shown("DisplayView"));
    EXPECT_TRUE(shown("AgreeBtn"));
}

TEST_F(ConsentScreen, OverseasBuildsShowTheOverseasPolicyAndReportItOnlyAfterAgreement) {
    ConsentSetup setup;
    setup.overseas = true;
    setup.brand = publisher::Brand::Kestrix;
    setup.country = "en-US";
    open(setup);
    tap(find("LinkBtn"));
    EXPECT_TRUE(shown("Panel"));
    ASSERT_TRUE(framesUntil([&] { return !policyText("PolicyOverseas").empty(); }));
    EXPECT_NE(policyText("PolicyOverseas").find("Fairyland Builders (Kestrix)"), std::string::npos);
    EXPECT_EQ(policyText("PolicyOverseas").find("&nbsp;"), std::string::npos);
    EXPECT_EQ(policyText("PolicyOverseas").find('<'), std::string::npos);
    // Still one request: the report of the overseas policy is held back until the grown-up agrees.
    ASSERT_EQ(net.service.requests().size(), 1u);
    EXPECT_EQ(net.service.requests()[0].path, "/v1/api/protocolKestrix");

    // The close waits a quarter second of real time, though the clock is held.
    tap(find("CloseBtn"));
    frame(8);
    EXPECT_FALSE(shown("Panel"));
    tap(find("AgreeBtn"));
    // The held report goes out after the tap and arrives from the service's side in real time,
    // hence the wait.
    ASSERT_TRUE(framesUntil([&] { return net.service.requests().size() == 2; }));
    EXPECT_EQ(net.service.requests()[1].path, "/v1/api/Protocol");
    // The country in the report is the one handed over in the setup.
    EXPECT_EQ(net.service.requests()[1].form, (std::vector<std::pair<std::string, std::string>>{{"country", "en-US"}}));
}

TEST_F(ConsentScreen, AFailedFetchLeavesTheBoxEmptyAndTheWaitPictureShowing) {
    net.settings([](auto& s) { s.errorStatus = 500; });
    open();
    tap(find("LinkBtn"));
    // The log line marks the end of the fetch. The text cannot, as it is empty both before and
    // after a failure.
    ASSERT_TRUE(framesUntil([&] { return log::contains("获取数据失败"); }));
    EXPECT_TRUE(shown("WaitImage"));
    EXPECT_EQ(policyText(), "");
    EXPECT_TRUE(shown("AgreeBtn"));
}

TEST_F(ConsentScreen, AnAnswerAfterTheScreenWentIsDropped) {
    net.settings([](auto& s) {
        s.slowSeconds = 0.3;
        s.errorStatus = 500;  // were the answer applied, it would say so
    });
    open();
    tap(find("LinkBtn"));
    // The request is recorded while its answer is still delayed, so the screen is destroyed with
    // the fetch under way.
    ASSERT_TRUE(framesUntil([&] { return net.service.requests().size() == 1; }));
    engine.destroy(find("PrivacyPolicy"));
    frame();
    // The answer's time (0.3 s) comes and goes.
    for (int i = 0; i < 120; ++i) {
        frame();
        // 120 turns of 5 ms make at least 0.6 s, twice the delay of the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The same status 500 writes this line while the screen lives, as the test above shows, so its
    // absence means the answer was not applied.
    EXPECT_FALSE(log::contains("获取数据失败"));
}

}  // namespace
