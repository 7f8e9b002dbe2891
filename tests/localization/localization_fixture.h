#pragma once
// The language tests' fixture: the game-test engine with a private data
// folder (no language stored yet) and the system language as an option.
#include "localization/AppLanguage.h"
#include "localization/GameTexts.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"

#include <string>

namespace fltest {

struct LocalizationTest : GameTest {
    PrefsFolder folder;

    LocalizationTest() {
        fl::MyAppLanguage::SetSystemLanguage("en");
        fl::GameTexts::LoadFromText("greeting\tHello!\t你好！\nfarewell\tGoodbye\t再见\n", "test texts");
    }
    ~LocalizationTest() override {
        fl::MyAppLanguage::SetSystemLanguage("");
        fl::GameTexts::Load();
    }

    static void setLanguage(int value) { fl::MyAppLanguage::SetLanguage(value); }
};

}  // namespace fltest
