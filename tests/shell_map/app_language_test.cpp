// The player's language: decided once from the system language, then stored.
#include "map_test_support.h"

#include "engine/platform/prefs.h"
#include "localization/AppLanguage.h"

#include <cstdlib>

using namespace fl;
using fltest::MapTest;

namespace {

// Sets an environment variable for one test and puts back what was there.
class EnvVar {
public:
    // A null value removes the variable instead of setting it empty, so a test can tell unset from
    // "". The old value is copied into m_old because the pointer from getenv may no longer be
    // valid after the setenv or unsetenv below.
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // m_had keeps apart a variable that was empty from one that did not exist: the first is set
    // back to "", the second is unset again.
    ~EnvVar() {
        if (m_had)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly in the middle of another test.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Held as a bare pointer, so the name must outlive the object; the tests pass string literals.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

struct AppLanguageTest : MapTest {
    // The system language is static state that outlives the fixture, so it is emptied here or the
    // next test would start with this one's option.
    ~AppLanguageTest() override { MyAppLanguage::SetSystemLanguage(""); }
};

}  // namespace

TEST_F(AppLanguageTest, TheFirstUseDecidesFromTheSystemLanguageAndStoresIt) {
    struct Case {
        const char* option;    // what the app was told
        const char* language;  // LANGUAGE
        const char* lang;      // LANG
        int expected;
        const char* logged;
    };
    // A non-empty option wins, then the first entry of LANGUAGE, then LANG. With "fr_FR:zh_CN" and
    // LANG zh_CN.UTF-8 the entry fr_FR decides, giving 0; an empty LANGUAGE falls through to LANG.
    const Case cases[] = {
        {"zh", nullptr, "en_US.UTF-8", 1, "zh"},
        {"en", "zh_CN", "zh_CN.UTF-8", 0, "en"},
        {"", "zh_TW:en", "en_US.UTF-8", 1, "zh_TW"},
        {"", nullptr, "zh_CN.UTF-8", 1, "zh_CN.UTF-8"},
        {"", "", "ZH_hk", 1, "ZH_hk"},
        {"", nullptr, "en_GB.UTF-8", 0, "en_GB.UTF-8"},
        {"", "fr_FR:zh_CN", "zh_CN.UTF-8", 0, "fr_FR"},
        {"ChineseTraditional", nullptr, nullptr, 1, "ChineseTraditional"},
        {"", nullptr, "C.UTF-8", 0, "C.UTF-8"},
        {"", nullptr, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("told \"") + c.option + "\", LANGUAGE " + (c.language ? c.language : "unset") +
                     ", LANG " + (c.lang ? c.lang : "unset"));
        // A value stored by the previous case would be taken as it is, and its log line could
        // satisfy this case's check.
        prefs().removeAll();
        log::clear();
        EnvVar language("LANGUAGE", c.language);
        EnvVar lang("LANG", c.lang);
        MyAppLanguage::SetSystemLanguage(c.option);
        // This call comes first because it makes the decision and stores it; the preference read
        // below would otherwise return -1.
        EXPECT_EQ(MyAppLanguage::GetLanguage(), c.expected);
        EXPECT_EQ(prefs().getInt("MyAppLanguage", -1), c.expected);
        EXPECT_EQ(MyAppLanguage::IsChinese(), c.expected == 1);
        EXPECT_TRUE(log::contains(std::string("MyLanguage system langu ") + c.logged));
    }
}

TEST_F(AppLanguageTest, AStoredChoiceWinsAndIsNotDecidedAgain) {
    EnvVar lang("LANG", "zh_CN.UTF-8");
    MyAppLanguage::SetSystemLanguage("zh");
    // The stored 0 contradicts both the option and LANG, so a result of 0 can come from nowhere
    // but the preference.
    prefs().setInt("MyAppLanguage", 0);
    EXPECT_EQ(MyAppLanguage::GetLanguage(), 0);
    EXPECT_FALSE(MyAppLanguage::IsChinese());
    EXPECT_FALSE(log::contains("MyLanguage system langu"));
    MyAppLanguage::SetLanguage(1);
    EXPECT_EQ(prefs().getInt("MyAppLanguage", -1), 1);
    EXPECT_TRUE(MyAppLanguage::IsChinese());
}

TEST_F(AppLanguageTest, TheDecisionIsMadeOnce) {
    MyAppLanguage::SetSystemLanguage("zh");
    EXPECT_TRUE(MyAppLanguage::IsChinese());
    MyAppLanguage::SetSystemLanguage("en");
    EXPECT_TRUE(MyAppLanguage::IsChinese()) << "the stored choice stays";
    EXPECT_EQ(log::count("MyLanguage system langu"), 1u);
}
