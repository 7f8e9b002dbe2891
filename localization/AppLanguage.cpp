/*
 * Settles the player's language and keeps it in the preferences. GetLanguage returns the stored
 * value, or works one out from SystemLanguage and stores it; ApplyCountry does the same from a
 * country. Both look for the key first, so whichever runs first decides. SetLanguage overwrites
 * without a check and raises no event, so a caller that wants a redraw must raise it.
 */
#include "localization/AppLanguage.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/prefs.h"
#include "localization/MyLanguageEvent.h"
#include "runtime/AdBackEnd.h"

#include <cstdlib>

namespace fl {

namespace {

// The ad layer's country report reaches the language decision through the
// ad front, whichever of the two is linked first.
[[maybe_unused]] const bool kHearsCountry = [] {
    // Registered while static objects are being set up; the constant exists only for this side
    // effect.
    ad_backend::setCountryListener([](const std::string& country) { MyAppLanguage::ApplyCountry(country); });
    return true;
}();

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

int MyAppLanguage::GetLanguage() {
    Prefs& p = prefs();
    if (p.has(key)) return p.getInt(key, English);
    const std::string system = SystemLanguage();
    log::info("MyLanguage system langu {}", system.empty() ? "(unknown)" : system);
    const int decided = IsChineseName(system) ? Chinese : English;
    p.setInt(key, decided);
    return decided;
}

void MyAppLanguage::SetLanguage(int value) { prefs().setInt(key, value); }

bool MyAppLanguage::HasKey() { return prefs().has(key); }

bool MyAppLanguage::ApplyCountry(const std::string& country) {
    if (HasKey()) return false;
    const std::string c = lowerAscii(country);
    const bool chinese = c == "cn" || c == "tw" || c == "hk" || c == "mo";
    log::info("MyLanguage country {}", country);
    SetLanguage(chinese ? Chinese : English);
    // Comes after the store, because listeners read the language back through MyAppLanguage::Get.
    MyLanguageEvent::UpdateValue();
    return true;
}

void MyAppLanguage::SetSystemLanguage(const std::string& name) { s_systemLanguage = name; }

std::string MyAppLanguage::SystemLanguage() {
    if (!s_systemLanguage.empty()) return s_systemLanguage;
    // LANGUAGE lists preferences ("zh_CN:en"); the first one counts.
    std::string language = environment("LANGUAGE");
    // In "zh_CN:en" the colon is at 5, which leaves "zh_CN"; with no colon, find gives npos and
    // the whole text stays. A value such as ":en" leaves nothing, so LANG is read.
    language = language.substr(0, language.find(':'));
    if (!language.empty()) return language;
    return environment("LANG");
}

bool MyAppLanguage::IsChineseName(const std::string& name) {
    const std::string l = lowerAscii(name);
    return l.starts_with("zh") || l.starts_with("chi");
}

}  // namespace fl
