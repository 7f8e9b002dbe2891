#pragma once
// The player's language, kept in the stored preference "MyAppLanguage"
// (0 English, 1 Chinese). It is decided once, on first use, from the system
// language and stored; after that the stored value wins.
//
// The system language is the one the app was told (its --lang option) or,
// without that, the LANGUAGE or LANG environment: a name starting "zh" (or
// "chi", as some systems spell it) is Chinese, anything else English.
//
// When the ad layer reports the player's country (runtime/AdBackEnd.h) before
// any language is stored, that country decides instead ("CN", "TW", "HK",
// "MO": Chinese); a stored language is never overridden by it.
#include <cstdint>
#include <string>

namespace fl {

// The stored value.
enum class MyAppLanguageType : std::int32_t { Null = -1, English = 0, Chinese = 1 };
// The language buttons number the languages the other way round; a button maps
// its value to the stored one explicitly.
enum class MyLanguageType : std::int32_t { Chinese = 0, English = 1 };

class MyAppLanguage {
public:
    static constexpr const char* key = "MyAppLanguage";
    static constexpr int English = 0;
    static constexpr int Chinese = 1;

    // The stored language, deciding and storing it when none is stored yet.
    static int GetLanguage();
    static void SetLanguage(int value);
    static bool IsChinese() { return GetLanguage() == Chinese; }
    static MyAppLanguageType Get() { return static_cast<MyAppLanguageType>(GetLanguage()); }
    // Whether a language is stored.
    static bool HasKey();
    // The country the ad layer reports: decides and stores the language, and
    // redraws the localized items, only when no language is stored yet.
    // Returns whether it decided.
    static bool ApplyCountry(const std::string& country);

    // The system language as the app was told it ("zh", "en"); empty: read
    // the environment.
    static void SetSystemLanguage(const std::string& name);
    // The name the decision is made from.
    static std::string SystemLanguage();
    // Whether a system language name is Chinese.
    static bool IsChineseName(const std::string& name);

private:
    static inline std::string s_systemLanguage;
};

}  // namespace fl
