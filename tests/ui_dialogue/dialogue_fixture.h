#pragma once
// The dialogue and button tests' fixture: the game-test engine, a finger, a
// private data folder, the test texts in both languages, and a receiver that
// notes when each notice arrives.
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "localization/AppLanguage.h"
#include "localization/GameTexts.h"
#include "localization/MyLanguageEvent.h"
#include "runtime/MyMessage.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"

#include <string>
#include <vector>

namespace fltest {

// Notes the game time of every "Done" it is sent.
class Arrivals : public fl::Component {
    FL_COMPONENT(Arrivals, fl::Component)
    std::vector<float> times;
    void Done() { times.push_back(fl::Time::time()); }
};

struct DialogueTest : GameTest, Finger<DialogueTest> {
    using GameTest::frame;
    PrefsFolder folder;
    fl::GameObject* root = nullptr;
    Arrivals* arrivals = nullptr;

    DialogueTest() {
        fl::MyAppLanguage::SetSystemLanguage("en");
        fl::GameTexts::LoadFromText(
            "t.one\tOne\t一\n"
            "t.two\tTwo\t二\n"
            "t.three\tThree\t三\n"
            "t.long\tAbcdefghij\t甲乙丙丁戊己庚辛壬癸\n",
            "test texts");
        build([&] {
            root = canvas();
            arrivals = fl::GameObject::create("Arrivals")->addComponent<Arrivals>();
        });
    }
    ~DialogueTest() override {
        fl::MyAppLanguage::SetSystemLanguage("");
        fl::GameTexts::Load();
    }

    fl::MyMessage done() const { return fl::MyMessage(&arrivals->gameObject(), "Done"); }
    static void switchTo(int language) {
        fl::MyAppLanguage::SetLanguage(language);
        fl::MyLanguageEvent::UpdateValue();
    }
};

}  // namespace fltest
