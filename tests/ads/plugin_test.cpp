/*
 * Tests the border between the ad manager and the plugin in both directions. Calls going out must
 * carry names the plugin knows and links it may open; answers coming in must match a fixed set of
 * names, arrive later than the call that caused them and be logged in a bounded, escaped form. The
 * simulated plugin records each call with a note on how it dealt with it, and the tests read those
 * records together with the log.
 */
#include "ads_test_support.h"

#include "ads/plugin/AdPlugin.h"
#include "engine/platform/prefs.h"

#include <algorithm>

namespace fltest {
namespace {

using fl::ADType;
using fl::MyADManager;
namespace ads = fl::ads;

struct PluginTest : AdsTest {};

TEST_F(PluginTest, OnlyTheAnswerNamesReachTheManager) {
    startOn(ADType::Google);
    fl::prefs().setInt("PassedLevel", 3);
    // Several entries are near misses: "onopensuccess" differs from a real name only in case and
    // "RewardFinish " only in its last space, so names have to match exactly.
    const std::vector<std::string> notAnswers = {"ClearSave", "ShowAuthority", "GetAppList", "HonorInitEnd",
                                                 "onopensuccess", "RewardFinish ", "", "Reward\nFinish"};
    for (const auto& name : notAnswers) {
        // Clearing for each name ties the message to that name. It also means that the check for
        // "Reward\\nFinish" after the loop sees only the last entry's lines, so that entry has to
        // stay last.
        fl::log::clear();
        answer(name, "x");
        EXPECT_TRUE(fl::log::contains("ADS unknown answer")) << name;
    }
    EXPECT_EQ(fl::prefs().getInt("PassedLevel", 0), 3) << "nothing the plugin sends can erase the progress";
    EXPECT_TRUE(fl::log::contains("Reward\\nFinish")) << "logged made safe";
    const auto& names = MyADManager::CallbackNames();
    // A new answer name has to be counted here as well.
    EXPECT_EQ(names.size(), 19u);
    for (const char* n : {"onOpenSuccess", "getBannerHeight", "RewardFinish", "SetHuaWeiPara", "VivoLoginEnd"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

TEST_F(PluginTest, TheManagerCallsOnlyMethodsThePluginHas) {
    startOn(ADType::Google);
    loadScene("Map");
    loadScene("Lv1");
    run(31);
    loadScene("Map");
    for (const auto& c : sim->calls()) EXPECT_TRUE(ads::isCallName(c.method)) << c.method;
    EXPECT_FALSE(sim->sawUnknownCall());
    // Without this deliberate misspelling, the false above would also pass if the simulator never
    // noticed unknown names.
    sim->call("NoSuchMethod");
    EXPECT_TRUE(sim->sawUnknownCall()) << "the simulator notices a misspelt name";
}

TEST_F(PluginTest, AnswersNeverArriveInsideTheCall) {
    startOn(ADType::HonorHaiWai);
    int relayed = 0;
    // The start may already have logged this answer, so the log is emptied before the one under
    // test is requested.
    fl::log::clear();
    manager()->GetHuaWeiPara();
    EXPECT_FALSE(fl::log::contains("SetHuaWeiPara")) << "not during the call";
    EXPECT_GE(sim->pending(), 1u);
    // One frame is too short for the simulated delay; the 0.2 s below is enough.
    frame();
    EXPECT_FALSE(fl::log::contains("SetHuaWeiPara")) << "not before its delay";
    run(0.2f);
    EXPECT_TRUE(fl::log::contains("ADS Java触发 SetHuaWeiPara:10001|com.fairyland.builders"));
    (void)relayed;
}

TEST_F(PluginTest, LoadsFillAsScripted) {
    struct Case {
        const char* name;
        std::vector<bool> fills;
        std::vector<bool> readyAfterEachShow;  // loaded again after show 1, 2, ...
    };
    // Each entry of fills answers one load. In the sequence the first load fills, then the tries
    // after show 1 go false, false, true, so the third brings the advert back. A list with a
    // single entry keeps giving that answer to later loads.
    const std::vector<Case> cases = {
        {"always", {true}, {true, true}},
        {"never", {false}, {}},
        {"a sequence", {true, false, false, true}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOn(ADType::Tencent, 1.5f, {}, [&](ads::sim::SimAdPlugin& s) { s.interstitial.fill.sequence(c.fills); });
        EXPECT_EQ(manager()->IsInterStandBY, c.fills.front());
        for (std::size_t i = 0; i < c.readyAfterEachShow.size(); ++i) {
            run(10.5f);
            // Lowered by hand so that a true value afterwards can come only from a new load.
            manager()->IsInterStandBY = false;
            MyADManager::StaticShowAdmobInterstitial();
            run(3.2f + 3.0f);  // shown, then up to three load tries
            EXPECT_EQ(manager()->IsInterStandBY, c.readyAfterEachShow[i]) << "after show " << i + 1;
        }
        if (!c.fills.front()) {
            MyADManager::StaticShowAdmobInterstitial();
            EXPECT_EQ(sim->calls().back().note, "no fill");
        }
        engine.destroy(&manager()->gameObject());
        frame();
    }
}

TEST_F(PluginTest, FormatsTheBackEndDoesNotHaveAreRefusedByThePlugin) {
    startOn(ADType::Tencent);
    // The manager passes this request on; the refusal is the plugin's, seen as a recorded call
    // with a note.
    MyADManager::StaticShowJuHeInterstitial();
    EXPECT_EQ(sim->calls().back().method, "ShowInterstitialJuHe");
    EXPECT_EQ(sim->calls().back().note, "no mediation interstitial on Tencent");
}

TEST_F(PluginTest, OnlyStoreAndWebLinksArePassedOnToOpen) {
    // A bare package name passes only with a dot, no empty part and no digit at the start: "game",
    // "com..game" and "1com.game" each break one of these.
    const std::vector<std::pair<std::string, bool>> links = {
        {"market://details?id=com.example.game", true},
        {"https://example.com/game", true},
        {"http://example.com", true},
        {"com.example.game", true},
        {"com.example_2.game3", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"", false},
        {"https:", false},
        {"https://a b", false},
        {"game", false},
        {"com..game", false},
        {"1com.game", false},
    };
    startOn(ADType::HonorHaiWai);
    for (const auto& [link, ok] : links) {
        EXPECT_EQ(ads::isOpenableLink(link), ok) << link;
        // Calls pile up over the loop, so the difference is checked: 2 is one "onApp" and one
        // "onDownApp".
        const int before = sim->count("onApp") + sim->count("onDownApp");
        MyADManager::ShowNewGame(link);
        MyADManager::DownloadNewGame(link);
        EXPECT_EQ(sim->count("onApp") + sim->count("onDownApp") - before, ok ? 2 : 0) << link;
    }
    for (const auto& c : sim->calls())
        if (c.method == "onApp") {
            EXPECT_EQ(c.note, "link ok");
        }
}

TEST_F(PluginTest, TextsFromThePluginAreMadeSafeForTheLog) {
    // The limit counts bytes of text and leaves out the added "…". Each of the Chinese characters
    // takes three bytes, so a limit of 4 keeps one whole character. Bytes that are not valid UTF-8
    // are written as hex.
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
        {"plain", 256, "plain"},
        {"a\nb\rc\td", 256, "a\\nb\\rc\\td"},
        {std::string("x\0y", 3), 256, "x\\x00y"},
        {"back\\slash", 256, "back\\\\slash"},
        {"\x1b[31mred", 256, "\\x1B[31mred"},
        {"abcdef", 3, "abc…"},
        {"中文字", 4, "中…"},  // never half a character
        {"\xff\xfe", 256, "\\xFF\\xFE"},
    };
    for (const auto& [in, max, out] : cases) EXPECT_EQ(ads::safeText(in, max), out);
    startOn(ADType::Google);
    answer("SetAppList", std::string(5000, 'a') + "\nFAKE LINE");
    bool longLine = false;
    for (const auto& l : fl::log::lines())
        if (l.text.find("SetAppList") != std::string::npos) longLine = longLine || l.text.size() > 400;
    EXPECT_FALSE(longLine) << "the logged text is bounded";
    EXPECT_FALSE(fl::log::contains("\nFAKE LINE"));
}

}  // namespace
}  // namespace fltest
