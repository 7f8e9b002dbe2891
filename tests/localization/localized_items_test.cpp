// Localized texts, pictures and objects: set from the player's language when
// they start, redrawn at once when the language changes.
#include "localization_fixture.h"

#include "engine/core/log.h"
#include "engine/render/sprites.h"
#include "engine/ui/text.h"
#include "localization/LocalizedTextSink.h"
#include "localization/MyLanguageEvent.h"
#include "localization/MyLocalizationImageItem.h"
#include "localization/MyLocalizationTextItem.h"

using namespace fl;
using fltest::LocalizationTest;

namespace fltest {

// Takes the localized text instead of the Text, as a typewriter does.
class TextCatcher : public Component, public LocalizedTextSink {
    FL_COMPONENT(TextCatcher, Component)
    std::vector<std::string> received;
    // Keeps every text in the order it came, so a test can check how often the item delivered as
    // well as what.
    void SetLocalizedText(const std::string& text) override { received.push_back(text); }
};

FL_REGISTER_COMPONENT(TextCatcher) {}

}  // namespace fltest

namespace {

// Builds labels on one canvas and changes the language the way the game does.
struct LocalizedItemsTest : LocalizationTest {
    GameObject* root = nullptr;
    LocalizedItemsTest() { build([&] { root = canvas(); }); }

    // Makes a Text with a localizing item on the same object. The item picks its text only when a
    // frame starts it, so a caller may still change its fields until the first frame().
    MyLocalizationTextItem* label(const std::string& key, float fontSize = 40) {
        MyLocalizationTextItem* item = nullptr;
        build([&] {
            GameObject* o = GameObject::createUI("Label", root);
            o->addComponent<ui::Text>()->fontSize = fontSize;
            item = o->addComponent<MyLocalizationTextItem>();
            item->textKey = key;
        });
        return item;
    }
    // Reads the text from the Text component itself, so it shows what the player would see and not
    // what the item holds.
    static const std::string& shown(MyLocalizationTextItem* item) {
        return item->gameObject().getComponent<ui::Text>()->text;
    }
    // The player picks a language: stored, then announced.
    static void switchTo(int language) {
        // Storing must come first: the listeners look up the stored language when the notice
        // arrives, and in the other order they would draw the old one again. The fixture's
        // setLanguage only stores, so it suits the time before an item has started.
        MyAppLanguage::SetLanguage(language);
        MyLanguageEvent::UpdateValue();
    }
};

}  // namespace

TEST_F(LocalizedItemsTest, ATextStartsInThePlayersLanguageAndFollowsEveryChangeAtOnce) {
    setLanguage(MyAppLanguage::Chinese);
    MyLocalizationTextItem* item = label("greeting");
    frame();
    EXPECT_EQ(shown(item), "你好！");
    switchTo(MyAppLanguage::English);
    EXPECT_EQ(shown(item), "Hello!");  // no frame needed
    switchTo(MyAppLanguage::Chinese);
    EXPECT_EQ(shown(item), "你好！");
    EXPECT_TRUE(log::contains(" Receive message: UpdateValue"));
}

TEST_F(LocalizedItemsTest, ATextWithoutAKeyShowsItsOwnValuesAndTheirFontSizes) {
    struct Case {
        int language;
        int englishSize, chineseSize;
        const char* words;
        float size;
    };
    // Every label starts at size 40. A positive size for the current language replaces it, as 50
    // does in the first row; 0 or less leaves the 40, even when the other language has a size of
    // its own.
    const Case cases[] = {
        {MyAppLanguage::English, 50, 60, "Hi", 50},
        {MyAppLanguage::Chinese, 50, 60, "嗨", 60},
        {MyAppLanguage::English, 0, 60, "Hi", 40},   // 0 keeps the size
        {MyAppLanguage::Chinese, 50, -1, "嗨", 40},  // below 0 keeps it too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words + std::to_string(c.language));
        setLanguage(c.language);
        MyLocalizationTextItem* item = label("");
        // Set after the label is built but before the frame that starts it, so the first drawing
        // already uses these values.
        item->englishValue = "Hi";
        item->chineseValue = "嗨";
        item->englishFontSize = c.englishSize;
        item->chineseFontSize = c.chineseSize;
        frame();
        EXPECT_EQ(shown(item), c.words);
        EXPECT_FLOAT_EQ(item->gameObject().getComponent<ui::Text>()->fontSize, c.size);
    }
}

TEST_F(LocalizedItemsTest, AStoredValueThatIsNeitherLanguageChangesNothing) {
    setLanguage(MyAppLanguage::English);
    MyLocalizationTextItem* item = label("greeting");
    frame();
    // 7 is stored and announced like a real choice, so the item does hear the notice; it must keep
    // its last text instead of going blank.
    switchTo(7);
    EXPECT_EQ(shown(item), "Hello!");
}

TEST_F(LocalizedItemsTest, AnItemSwitchedOffDuringAChangeShowsTheNewLanguageWhenSwitchedOn) {
    setLanguage(MyAppLanguage::English);
    MyLocalizationTextItem* item = label("farewell");
    frame();
    item->gameObject().setActive(false);
    switchTo(MyAppLanguage::Chinese);
    EXPECT_EQ(shown(item), "Goodbye");  // it did not hear the change
    item->gameObject().setActive(true);
    // No notice and no frame come between switching on and this check, so the item has to read the
    // stored language as it is switched on.
    EXPECT_EQ(shown(item), "再见");
}

TEST_F(LocalizedItemsTest, ATextShownByAnotherComponentIsHandedToIt) {
    setLanguage(MyAppLanguage::English);
    MyLocalizationTextItem* item = label("greeting");
    fltest::TextCatcher* catcher = nullptr;
    // The catcher joins the object before the first frame, so even the starting text goes to it.
    build([&] { catcher = item->gameObject().addComponent<fltest::TextCatcher>(); });
    frame();
    switchTo(MyAppLanguage::Chinese);
    // Exactly two deliveries: one at the start and one for the change. A text handed over twice
    // would fail here.
    EXPECT_EQ(catcher->received, (std::vector<std::string>{"Hello!", "你好！"}));
    EXPECT_EQ(shown(item), "");  // the Text itself is left to the catcher
}

TEST_F(LocalizedItemsTest, PicturesAndObjectsFollowTheLanguage) {
    setLanguage(MyAppLanguage::English);
    MyLocalizationImageItem* picture = nullptr;
    MyLocalizationGOItem* objects = nullptr;
    GameObject *english = nullptr, *chinese = nullptr;
    // Two different pictures are needed, or the checks could not tell which language was drawn.
    const Sprite en = loadSprite("test/red_square");
    const Sprite zh = loadSprite("test/white_square");
    build([&] {
        GameObject* p = element("Sign", root, {}, {100, 100});
        picture = p->addComponent<MyLocalizationImageItem>();
        picture->englishImg = en;
        picture->chineseImg = zh;
        GameObject* holder = GameObject::createUI("Holder", root);
        english = GameObject::createUI("English", holder);
        chinese = GameObject::createUI("Chinese", holder);
        objects = holder->addComponent<MyLocalizationGOItem>();
        objects->englishGO = english;
        objects->chineseGO = chinese;
    });
    frame();
    auto* image = picture->gameObject().getComponent<ui::Image>();
    EXPECT_EQ(image->sprite.picture, en.picture);
    // Nothing in the test sets either object's active state, so these checks see the item's own
    // work, first at its start and then on the change.
    EXPECT_TRUE(english->activeSelf());
    EXPECT_FALSE(chinese->activeSelf());
    switchTo(MyAppLanguage::Chinese);
    EXPECT_EQ(image->sprite.picture, zh.picture);
    EXPECT_FALSE(english->activeSelf());
    EXPECT_TRUE(chinese->activeSelf());
}

TEST_F(LocalizedItemsTest, TheSetUpAidsTakeTheImagesCurrentPicture) {
    const Sprite s = loadSprite("test/red_square");
    MyLocalizationImageItem* picture = nullptr;
    build([&] {
        GameObject* p = element("Sign", root, {}, {100, 100});
        p->getComponent<ui::Image>()->sprite = s;
        picture = p->addComponent<MyLocalizationImageItem>();
    });
    // No frame has run, so these calls work on an item that has not started yet. Each fills only
    // its own language's field, which is why the English picture is still null after the first
    // call.
    picture->GetChineseImage();
    EXPECT_EQ(picture->chineseImg.picture, s.picture);
    EXPECT_EQ(picture->englishImg.picture, nullptr);
    picture->GetEnglishImage();
    EXPECT_EQ(picture->englishImg.picture, s.picture);
}
