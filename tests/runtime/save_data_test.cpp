/*
 * Checks what progress and decoration saves leave in the stored preferences. PlayerSaveData keeps
 * the highest passed level, with -1 for none, and the last level. SaveData keeps for each of five
 * landmarks the chosen parts, joined by commas, and a mark that asks the map for a reveal. The
 * tests use the raw keys through prefs() on one side and the two classes on the other, which pins
 * both the stored form and how it is read.
 */
#include "runtime_test_support.h"

#include "engine/platform/prefs.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"

#include <functional>

namespace fltest {
namespace {

using namespace fl;

struct SaveDataTest : ::testing::Test {
    // A member of the fixture, so it exists before the test body touches prefs() and lasts until
    // the test is over.
    PrefsFolder folder;
    SaveDataTest() { log::clear(); }
};

using Parts = std::vector<std::string>;

TEST_F(SaveDataTest, FirstRunWritesNoProgressAndStartsAtTheFirstButton) {
    // Must come before the first GetPassedLevel(), which writes the key as a side effect.
    EXPECT_FALSE(prefs().has("PassedLevel"));
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);
    ASSERT_TRUE(prefs().has("PassedLevel")) << "the first read writes -1";
    // The default of 99 differs from the expected value, so a missing key cannot pass for a stored
    // -1.
    EXPECT_EQ(prefs().getInt("PassedLevel", 99), -1);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 0);
    PlayerSaveData::SetLastLevel(3);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 3);
    EXPECT_EQ(prefs().getInt("LastLevel", 0), 3);
}

TEST_F(SaveDataTest, StoredProgressReadsNegativeValuesAsNothingPassed) {
    struct Case {
        int stored;
        int read;
    };
    // Negative values read as -1, so -7 and -1 look the same to a caller, while 0 is real progress
    // and comes back unchanged.
    for (Case c : {Case{-7, -1}, Case{-1, -1}, Case{0, 0}, Case{4, 4}, Case{9, 9}}) {
        prefs().setInt("PassedLevel", c.stored);
        EXPECT_EQ(PlayerSaveData::GetPassedLevel(), c.read) << "stored " << c.stored;
    }
}

TEST_F(SaveDataTest, ProgressNeverGoesDown) {
    struct Case {
        int stored;
        int set;
        int after;
    };
    // The new value is compared with progress as it is read, not with the raw number. A stored -7
    // reads as -1, so setting -1 is no gain and -7 stays; a raw comparison would have stored -1.
    // Setting 0 is a gain and replaces it.
    for (Case c : {Case{3, 2, 3}, Case{3, 3, 3}, Case{-1, 4, 4}, Case{-7, -1, -7}, Case{-7, 0, 0}, Case{1, 2, 2}}) {
        prefs().setInt("PassedLevel", c.stored);
        PlayerSaveData::SetPassedLevel(c.set);
        EXPECT_EQ(prefs().getInt("PassedLevel", 99), c.after) << c.stored << " then " << c.set;
    }
}

TEST_F(SaveDataTest, ClearingProgressGoesBackToNothingPassed) {
    PlayerSaveData::SetPassedLevel(4);
    PlayerSaveData::ClearPassedLevel();
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);
    // After clearing, 0 is accepted although 4 had been reached before, since progress counts from
    // -1 again.
    PlayerSaveData::SetPassedLevel(0);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
}

TEST_F(SaveDataTest, ProgressAndChoicesAreOnDisk) {
    PlayerSaveData::SetPassedLevel(2);
    SaveData::SaveNanGua("frame2", "window1", "wheel3");
    // The store is opened again from the same folder, so the checks below depend on the saves
    // having been written there.
    prefs().reopen(folder.path());
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 2);
    EXPECT_EQ(SaveData::LoadNanGua(), (Parts{"frame2", "window1", "wheel3"}));
    EXPECT_EQ(SaveData::GetNanGuaUpdateMark(), 1);
}

TEST_F(SaveDataTest, NothingSavedLoadsAsOneEmptyElement) {
    // An absent key gives a list with one empty string and not an empty list, so a caller has to
    // look at the first element rather than at the size.
    EXPECT_EQ(SaveData::LoadXiGua(), Parts{""});
    EXPECT_EQ(SaveData::LoadNanGua(), Parts{""});
    EXPECT_EQ(SaveData::LoadZhuZi(), Parts{""});
    EXPECT_EQ(SaveData::LoadMoGu(), "");
    EXPECT_EQ(SaveData::LoadLiZi(), "");
    EXPECT_EQ(SaveData::GetXiGuaUpdateMark(), 0);
}

TEST_F(SaveDataTest, LoadingSplitsAtEveryComma) {
    struct Case {
        std::string stored;
        Parts parts;
    };
    // n commas give n + 1 parts, and empty ones are kept: "a,,b" gives three with an empty middle,
    // "," gives two empty ones, and an empty string gives one.
    for (const Case& c : {Case{"", {""}}, Case{"window", {"window"}}, Case{"window,chimney", {"window", "chimney"}},
                          Case{"a,,b", {"a", "", "b"}}, Case{"a,", {"a", ""}}, Case{",", {"", ""}}}) {
        prefs().setString("xiGuaKey", c.stored);
        EXPECT_EQ(SaveData::LoadXiGua(), c.parts) << '"' << c.stored << '"';
    }
}

// One landmark: how its level saves, what lands under which keys, how it loads.
struct Landmark {
    const char* name;
    std::function<void()> save;
    const char* key;
    const char* markKey;
    const char* stored;
    // Landmarks with a single choice load as a plain string, so their entries wrap it in a
    // one-element Parts to fit this signature.
    std::function<Parts()> load;
    std::function<int()> getMark;
    std::function<void(int)> setMark;
};

std::vector<Landmark> landmarks() {
    return {
        {"watermelon", [] { SaveData::SaveXiGua("men2", "yan1"); }, "xiGuaKey", "xiGuaUpdateMarkKey", "men2,yan1",
         [] { return SaveData::LoadXiGua(); }, SaveData::GetXiGuaUpdateMark, SaveData::SetXiGuaUpdateMark},
        {"mushroom", [] { SaveData::SaveMoGu("huawen3"); }, "moGuKey", "moGuUpdateMarkKey", "huawen3",
         [] { return Parts{SaveData::LoadMoGu()}; }, SaveData::GetMoGuUpdateMark, SaveData::SetMoGuUpdateMark},
        {"pumpkin", [] { SaveData::SaveNanGua("jia1", "men2", "lun3"); }, "nanGuaKey", "nanGuaUpdateMarkKey",
         "jia1,men2,lun3", [] { return SaveData::LoadNanGua(); }, SaveData::GetNanGuaUpdateMark,
         SaveData::SetNanGuaUpdateMark},
        {"chestnut", [] { SaveData::SaveLiZi("dian4"); }, "liZiKey", "liZiUpdateMarkKey", "dian4",
         [] { return Parts{SaveData::LoadLiZi()}; }, SaveData::GetLiZiUpdateMark, SaveData::SetLiZiUpdateMark},
        {"bamboo", [] { SaveData::SaveZhuZi("lan1", "hong", "hua2"); }, "zhuZiKey", "zhuZiUpdateMarkKey",
         "lan1,hong,hua2", [] { return SaveData::LoadZhuZi(); }, SaveData::GetZhuZiUpdateMark,
         SaveData::SetZhuZiUpdateMark},
    };
}

// Written out here so that the expected parts do not come from the code under test. It starts with
// one empty part and opens another at each comma, so "men2,yan1" gives two and an empty string
// gives one.
Parts split(const std::string& joined) {
    Parts out{""};
    for (char ch : joined) {
        if (ch == ',')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

TEST_F(SaveDataTest, EveryLandmarkSaveStoresItsChoicesAndSetsItsRevealMark) {
    for (const Landmark& l : landmarks()) {
        SCOPED_TRACE(l.name);
        l.save();
        EXPECT_EQ(prefs().getString(l.key, "<absent>"), l.stored);
        EXPECT_EQ(prefs().getInt(l.markKey, 0), 1);
        EXPECT_EQ(l.load(), split(l.stored));
        EXPECT_EQ(l.getMark(), 1);
    }
}

TEST_F(SaveDataTest, SavingTwiceBeforeTheMapStillGivesOneReveal) {
    for (const Landmark& l : landmarks()) {
        SCOPED_TRACE(l.name);
        l.save();
        // The second save finds the mark already at 1 and must not queue another reveal.
        l.save();
        // What the map does: a non-zero mark is consumed and the reveal plays once.
        int reveals = 0;
        // The first visit finds the mark at 1, clears it and counts a reveal; the second finds 0
        // and does nothing.
        for (int visit = 0; visit < 2; ++visit) {
            if (l.getMark() != 0) {
                l.setMark(0);
                ++reveals;
            }
        }
        EXPECT_EQ(reveals, 1);
        // The default of 9 shows that the 0 is really stored and that the key was not removed.
        EXPECT_EQ(prefs().getInt(l.markKey, 9), 0);
        EXPECT_EQ(l.load(), split(l.stored)) << "the choices stay after the reveal";
    }
}

}  // namespace
}  // namespace fltest
