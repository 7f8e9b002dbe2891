// Mutated service answers and plugin texts through every reader: none may
// crash or trip the sanitizers, and what they give back stays within the
// answer they read.
#include "ads/plugin/AdPlugin.h"
#include "publisher/consent/PolicyText.h"
#include "publisher/web/PluginTexts.h"
#include "publisher/web/PublisherAnswers.h"
#include "publisher/web/PublisherWeb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fl::publisher;

// Reads each whole .json file in the fixture folder, in binary so that line ends reach the readers
// unchanged. The order is the one the folder gives and is not sorted.
std::vector<std::string> fixtureAnswers() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(FAIRYLAND_PUBLISHER_FIXTURES)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out.push_back(s.str());
    }
    return out;
}

// One random change: bytes flipped, cut, repeated, or JSON pieces put in.
std::string mutate(std::string s, std::mt19937& rng) {
    // Besides broken syntax there are values that are hard to read: 300 open brackets test how
    // deep a reader nests, 1e400 is too large for a double, and the longer pieces begin an answer
    // inside another one.
    static const std::vector<std::string> pieces{
        "{", "}", "[", "]", "\"", ":", ",", "null", "200", "\"200\"", "\"success\"", "\\u0000", "\\ud800", "\xC3\x28",
        "\xEF\xBB\xBF", "<", ">", "&nbsp;", "&", ";", "<br>", "</p>", "|", "=", "\n", std::string(300, '['),
        "{\"status\":\"success\",\"data\":", "{\"apps\":[", "\"app_name\":", "1e400", "-0", "true"};
    // Gives 0 to n - 1, and 0 when n is 0, where n - 1 would wrap round to a huge number. An empty
    // string still has no byte at 0, so the cases that need one check for that first.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n ? n - 1 : 0)(rng); };
    // One to four changes, each made on the result of the one before.
    const int changes = 1 + static_cast<int>(pick(4));
    for (int k = 0; k < changes; ++k) {
        switch (pick(5)) {
            case 0:
                if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
                break;
            // The new length is at most the old one, so this only cuts; size + 1 lets it keep the
            // whole text or leave nothing.
            case 1: s.resize(pick(s.size() + 1)); break;
            case 2: s.insert(pick(s.size() + 1), pieces[pick(pieces.size())]); break;
            case 3:
                if (!s.empty()) {
                    const std::size_t at = pick(s.size());
                    // substr makes a copy before the insert moves anything, and it stops at the
                    // end of the text when fewer bytes are left.
                    s.insert(at, s.substr(at, pick(64)));
                }
                break;
            default:
                if (!s.empty()) s.erase(pick(s.size()), pick(16));
        }
    }
    return s;
}

TEST(PublisherFuzz, TenThousandMutatedAnswersAndPluginTextsReadSafely) {
    const std::vector<std::string> seeds = fixtureAnswers();
    // The loop takes i modulo this size, so an empty folder must stop the test here.
    ASSERT_GE(seeds.size(), 8u);
    std::mt19937 rng(20261225);
    int accepted = 0;
    for (int i = 0; i < 10000; ++i) {
        // The generator runs on from one round to the next, so a failing round can be repeated
        // only by running those before it too.
        const std::string body = mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], rng);
        if (auto apps = readDomesticAppList(body)) {
            ++accepted;
            for (const DomesticApp& a : *apps) {
                EXPECT_LE(a.app_name.size(), body.size());
                EXPECT_LE(packageOfLink(a.app_link).size(), a.app_link.size());
            }
        }
        if (auto apps = readOverseasAppList(body)) {
            ++accepted;
            EXPECT_LE(apps->size(), body.size());
        }
        if (auto ad = readAdvert(body)) {
            EXPECT_LE(ad->advert_id.size(), body.size());
        }
        if (auto p = readDomesticPolicy(body)) {
            // This text may be longer than the policy it came from, but at most twice as long plus
            // one: 10 bytes may give 21.
            EXPECT_LE(domesticPolicyText(*p).size(), 2 * p->size() + 1);
        }
        if (auto p = readOverseasPolicy(body)) {
            EXPECT_LE(overseasPolicyText(*p).size(), p->size());
        }
        // The raw text as a policy and as the plugin's texts.
        EXPECT_LE(overseasPolicyText(body).size(), body.size());
        // Nothing is compared here; the call only has to return without a crash or a sanitizer
        // report.
        domesticPolicyText(body);
        const AppPara para = readAppPara(body);
        EXPECT_LE(para.appCode.size() + para.appBag.size(), body.size());
        for (const std::string& app : readInstalledApps(body)) EXPECT_FALSE(app.empty());
        const std::string logged = fl::ads::safeText(body, 256);
        EXPECT_EQ(logged.find('\n'), std::string::npos);
        // For a limit of 256 this allows 4 * 256 + 3 = 1027 characters: up to four for each byte
        // and three more.
        EXPECT_LE(logged.size(), 4 * 256 + 3);
    }
    // The mutations leave some answers whole, so the accepting paths ran too.
    EXPECT_GT(accepted, 100);
}

}  // namespace
