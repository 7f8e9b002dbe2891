// From launch until the grown-up agrees, nothing leaves the game on any ad
// back-end: the simulated plugin hears nothing, the local publisher service
// sees no request but the policy the test asked for, no device key is made.
// After agreement the back-end's start-up runs in its order; a refusal quits
// with nothing stored; a stored consent starts at once.
#include "publisher_test_support.h"

#include "../ads/ads_test_support.h"
#include "engine/platform/prefs.h"
#include "engine/platform/quit.h"
#include "publisher/consent/ConsentScreen.h"
#include "publisher/web/DeviceKey.h"
#include "tests/support/finger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fl::ADType;

struct BackEnd {
    ADType type;
    const char* policyPath;           // what the policy link fetches
    std::vector<std::string> startUp;  // the plugin calls of the consent-driven start, in order
};

const std::vector<BackEnd>& backEnds() {
    static const std::vector<BackEnd> all{
        {ADType::Google, "/v1/api/protocolTovamo",
         {"IsBannerReady", "UMengStart", "showOpen", "GetPara", "ShowBanner", "showOpen"}},
        {ADType::Tencent, "/v1/api/protocolTovamo", {"IsBannerReady", "UMengStart", "showOpen"}},
        {ADType::Honor, "/port/api/protocal", {"IsBannerReady", "UMengStart", "GetPara", "GetAppList", "showOpen"}},
        {ADType::HonorHaiWai, "/v1/api/protocolTovamo",
         {"GetCountry", "IsBannerReady", "UMengStart", "showOpen", "GetPara", "GetAppList", "showOpen"}},
        {ADType::Oppo, "/port/api/protocal",
         {"IsBannerReady", "showAuthority", "UMengStart", "GetPara", "GetAppList", "showOpen"}},
        {ADType::Vivo, "/port/api/protocal",
         {"IsBannerReady", "initLogin", "showAuthority", "UMengStart", "GetPara", "GetAppList", "showOpen"}},
    };
    return all;
}

struct Privacy : fltest::AdsTest, fltest::Finger<Privacy>, ::testing::WithParamInterface<BackEnd> {
    fltest::LocalPublisherService net;

    Privacy() {
        fl::resetQuit();
        // The game's first scene: the consent screen, then the ad manager.
        engine.registerScene("Start", [](fl::Scene&) {
            fl::build::rootCanvas("Canvas_Start", 0);
            fl::BuildConsentScreen({});
            fl::AdBuild::BuildManager();
        });
    }
    ~Privacy() override { fl::resetQuit(); }

    void launch() { startOn(GetParam().type, 3.0f); }
    fl::GameObject* find(const char* name) const { return engine.findByName(name, true); }
    bool framesUntil(const std::function<bool()>& done) {
        return fltest::framesUntil([&] {
            frame();
            return done();
        });
    }
    std::vector<std::string> servicePaths() const {
        std::vector<std::string> paths;
        for (const auto& r : net.service.requests()) paths.push_back(r.path);
        return paths;
    }
    // Nothing that identifies the install or starts a service was stored.
    void expectNothingStoredButTheLanguage() const {
        EXPECT_FALSE(fl::prefs().has("Privacy consent"));
        EXPECT_FALSE(fl::prefs().has(fl::publisher::kDeviceKeyPref));
        EXPECT_FALSE(fl::prefs().has("权限获取"));
        EXPECT_EQ(fl::publisher::deviceKey(), "");
    }
};

TEST_P(Privacy, NothingLeavesBeforeAgreementThenTheStartUpRunsInOrder) {
    launch();
    EXPECT_TRUE(sim->calls().empty()) << sim->callNames().front();
    EXPECT_TRUE(net.service.requests().empty());
    expectNothingStoredButTheLanguage();

    // The grown-up reads the policy: the one request of the run so far.
    tap(find("LinkBtn"));
    ASSERT_TRUE(framesUntil([&] { return !net.service.requests().empty(); }));
    run(1);
    EXPECT_EQ(servicePaths(), std::vector<std::string>{GetParam().policyPath});
    EXPECT_TRUE(sim->calls().empty());
    tap(find("CloseBtn"));
    run(0.5f);
    expectNothingStoredButTheLanguage();

    tap(find("AgreeBtn"));
    run(3);
    EXPECT_EQ(sim->callNames(), GetParam().startUp);
    EXPECT_FALSE(sim->sawUnknownCall());
    EXPECT_EQ(fl::prefs().getInt("Privacy consent"), 1);
    EXPECT_FLOAT_EQ(fl::Time::timeScale(), 1.0f);
    // The overseas policy's report was kept for this moment.
    if (std::string(GetParam().policyPath).rfind("/v1/", 0) == 0) {
        ASSERT_TRUE(framesUntil([&] { return net.service.requests().size() == 2; }));
        EXPECT_EQ(net.service.requests()[1].path, "/v1/api/Protocol");
    }
    EXPECT_TRUE(net.service.problems().empty());
}

TEST_P(Privacy, RefusingQuitsWithNothingSentOrStored) {
    launch();
    tap(find("RefuseBtn"));
    run(2);
    EXPECT_TRUE(fl::quitRequested());
    EXPECT_TRUE(sim->calls().empty());
    EXPECT_TRUE(net.service.requests().empty());
    expectNothingStoredButTheLanguage();
}

TEST_P(Privacy, AStoredConsentSkipsTheScreenAndStartsOnTheFirstFrame) {
    fl::prefs().setInt("Privacy consent", 1);
    launch();
    EXPECT_FALSE(find("AgreeBtn")->activeInHierarchy());
    EXPECT_EQ(sim->callNames(), GetParam().startUp);
    EXPECT_TRUE(fl::publisher::consentGiven());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, Privacy, ::testing::ValuesIn(backEnds()),
                         [](const ::testing::TestParamInfo<BackEnd>& info) {
                             return std::string(fl::adTypeName(info.param.type));
                         });

}  // namespace
