#include "localization/AppLanguage.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace fl {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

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

void MyAppLanguage::SetSystemLanguage(const std::string& name) { s_systemLanguage = name; }

std::string MyAppLanguage::SystemLanguage() {
    if (!s_systemLanguage.empty()) return s_systemLanguage;
    // LANGUAGE lists preferences ("zh_CN:en"); the first one counts.
    std::string language = environment("LANGUAGE");
    language = language.substr(0, language.find(':'));
    if (!language.empty()) return language;
    return environment("LANG");
}

bool MyAppLanguage::IsChineseName(const std::string& name) {
    const std::string l = lower(name);
    return l.starts_with("zh") || l.starts_with("chi");
}

}  // namespace fl
