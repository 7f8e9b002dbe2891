// The table of the game's texts: how the file reads, what a missing key
// shows, and that the shipped table holds every bubble the levels speak.
#include "localization_fixture.h"

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace fl;
using fltest::LocalizationTest;

namespace {

struct GameTextsTest : LocalizationTest {};

}  // namespace

TEST_F(GameTextsTest, ReadsKeyEnglishChineseLinesAndSkipsWhatIsNotOne) {
    GameTexts::LoadFromText(
        "# a comment\n"
        "\n"
        "ok\tYes\t好\r\n"
        "two.lines\tFirst\\nSecond\t第一\\n第二\n"
        "only.two\tNo Chinese\n"
        "empty.chinese\tSomething\t\n"
        "four\ta\tb\tc\n"
        "ok\tAgain\t再\n",
        "case");
    struct Case {
        const char* key;
        bool present;
        const char* english;
        const char* chinese;
    };
    // A key without an accepted row comes back as its own name in either language, so the three
    // rejected rows expect the key itself twice.
    const Case cases[] = {
        {"ok", true, "Yes", "好"},
        {"two.lines", true, "First\nSecond", "第一\n第二"},
        {"only.two", false, "only.two", "only.two"},
        {"empty.chinese", false, "empty.chinese", "empty.chinese"},
        {"four", false, "four", "four"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GameTexts::Has(c.key), c.present);
        EXPECT_EQ(GameTexts::Get(c.key, MyAppLanguageType::English), c.english);
        EXPECT_EQ(GameTexts::Get(c.key, MyAppLanguageType::Chinese), c.chinese);
    }
    // The repeated ok adds no second entry, and the rejected rows leave none at all.
    EXPECT_EQ(GameTexts::Keys(), (std::vector<std::string>{"ok", "two.lines"}));
    EXPECT_TRUE(log::contains("game texts case:5: not \"key<TAB>English<TAB>Chinese\"; skipped"));
    EXPECT_TRUE(log::contains("game texts case:8: key \"ok\" again; the first one stays"));
}

TEST_F(GameTextsTest, AMissingKeyShowsTheKeyAndIsLoggedOnce) {
    EXPECT_EQ(GameTexts::Get("nowhere"), "nowhere");
    EXPECT_EQ(GameTexts::Get("nowhere", MyAppLanguageType::Chinese), "nowhere");
    EXPECT_EQ(GameTexts::Get("nowhere.else"), "nowhere.else");
    // The first key was asked for twice, once for each kind of call, so the count is by key and
    // not by language. The closing quote in the pattern keeps "nowhere.else" out of this count.
    EXPECT_EQ(log::count("missing text \"nowhere\""), 1u);
    EXPECT_EQ(log::count("missing text \"nowhere.else\""), 1u);
}

TEST_F(GameTextsTest, GetFollowsThePlayersLanguage) {
    setLanguage(MyAppLanguage::Chinese);
    // Without a language argument, Get reads the stored choice at the time of the call, so no
    // reload is needed between the two halves.
    EXPECT_EQ(GameTexts::Get("greeting"), "你好！");
    setLanguage(MyAppLanguage::English);
    EXPECT_EQ(GameTexts::Get("greeting"), "Hello!");
}

TEST_F(GameTextsTest, AFileThatCannotBeFoundLeavesAnEmptyTableThatShowsKeys) {
    EXPECT_FALSE(GameTexts::Load("texts/no_such_table.tsv"));
    EXPECT_TRUE(log::contains("game texts: cannot read \"texts/no_such_table.tsv\""));
    // The fixture had already loaded a table with "greeting" in it. A failed load must drop that
    // table too, not just leave it standing.
    EXPECT_FALSE(GameTexts::Has("greeting"));
    EXPECT_EQ(GameTexts::Get("greeting"), "greeting");
}

TEST_F(GameTextsTest, TheShippedTableHasEveryLevelBubbleInBothLanguages) {
    ASSERT_TRUE(GameTexts::Load());
    // Scene and panel, and how many bubbles its dialogue has.
    const std::pair<const char*, int> dialogues[] = {
        {"Lv1.Plot1", 3},     {"Lv1.Plot2", 2},  {"Lv2.PlotStart", 2}, {"Lv2.PlotEnd", 2},
        {"Lv3.PlotEnd", 2},   {"Lv4.Plot1", 2},  {"Lv4.PlotEnd", 2},   {"Lv5.Plot1", 2},
        {"Lv5.Plot2", 2},     {"Lv5_part2.PlotEnd", 2},
    };
    for (auto [panel, count] : dialogues) {
        // Goes one past the count on purpose: for Lv1.Plot1 with 3 bubbles, T1 to T3 must exist
        // and T4 must not. A bubble added to the table therefore fails here until its count is
        // raised.
        for (int k = 1; k <= count + 1; ++k) {
            const std::string key = std::string(panel) + ".T" + std::to_string(k);
            SCOPED_TRACE(key);
            EXPECT_EQ(GameTexts::Has(key), k <= count);
        }
    }
    for (const std::string& key : GameTexts::Keys()) {
        SCOPED_TRACE(key);
        const std::string chinese = GameTexts::Get(key, MyAppLanguageType::Chinese);
        // Every Chinese text has Chinese characters in it (a language name
        // shown in its own language is the one exception).
        if (key != "settings.english") {
            // Looks for a byte outside ASCII, which every Chinese character in UTF-8 has. The cast
            // matters because char may be signed, and such bytes would then compare as negative.
            EXPECT_TRUE(std::any_of(chinese.begin(), chinese.end(),
                                    [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }));
        }
    }
    for (const char* key : {"title.victory", "title.loading", "settings.music", "settings.sounds", "settings.language",
                            "button.home"})
        EXPECT_TRUE(GameTexts::Has(key)) << key;
    EXPECT_EQ(GameTexts::Get("Lv1.Plot1.T1", MyAppLanguageType::English),
              "Hello! We want to build houses for our fairy village.");
    EXPECT_EQ(GameTexts::Get("Lv1.Plot1.T1", MyAppLanguageType::Chinese), "你好！我们想为精灵村盖房子。");
}
