#include "levels/kit/SettingsMenu.h"

#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/kit/Art.h"
#include "localization/MyChangeLanguageButton.h"
#include "localization/MyLocalizationImageItem.h"
#include "sound/MusicBtnScript.h"
#include "sound/SoundFxBtnScript.h"
#include "ui/buttons/ButtonItem.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/MyButtonClickAnim.h"

namespace fl::kit {

namespace {

using Dir = ButtonDisplayInfo::Direction;

// One entry of the menu: where it sits folded and unfolded.
ButtonItem* entry(GameObject* o, int foldedIndex, bool foldedShown, int openIndex, bool openShown,
                  Dir openDirection = Dir::vertical) {
    auto* item = o->addComponent<ButtonItem>();
    item->displayInfo1 = {Dir::vertical, foldedIndex, foldedShown};
    item->displayInfo2 = {openDirection, openIndex, openShown};
    return item;
}

// The press feel; `sound` empty for a switch, which plays its own click.
ui::Button* pressable(GameObject* o, const std::string& sound = "click_btn") {
    auto* feel = o->addComponent<MyButtonClickAnim>();
    feel->clickSoundName = sound;
    feel->particleName.clear();
    return o->addComponent<ui::Button>();
}

// A round icon button of the menu, its caption on the side away from the
// screen's edge.
GameObject* iconEntry(const std::string& name, GameObject* menu, const std::string& sprite, const std::string& key,
                      float side, bool isSwitch = false) {
    GameObject* b = build::node(name, menu, {}, {150, 150});
    b->addComponent<ui::Image>()->setSprite(loadSprite(sprite, 1.3f));
    pressable(b, isSwitch ? "" : "click_btn");
    if (!key.empty())
        outlinedLabel("Caption", b, key, 50, {280 * side, 0}, {340, 76},
                      side < 0 ? ui::Alignment::MiddleRight : ui::Alignment::MiddleLeft);
    return b;
}

// A language pill; the glow behind it shows while its language is the player's.
GameObject* languagePill(const std::string& name, GameObject* menu, const std::string& key, MyLanguageType language) {
    GameObject* pill = build::node(name, menu, {}, {240, 120});
    GameObject* ring = art("Chosen", pill, "dialogue/lang_ring", {}, {268, 148});
    art("Pill", pill, "dialogue/lang_pill", {}, {240, 120});
    build::localizedText("Label", pill, key, 46, {0, 2}, {220, 80}, kPanelInk);
    pill->addComponent<ui::Image>();  // no picture: the whole pill takes the tap
    pressable(pill);
    pill->addComponent<MyChangeLanguageButton>()->languageType = language;
    auto* glow = pill->addComponent<MyLocalizationGOItem>();
    (language == MyLanguageType::Chinese ? glow->chineseGO : glow->englishGO) = ring;
    return pill;
}

}  // namespace

GameObject* buildSettingsMenu(GameObject* canvas, const SettingsMenuOptions& options) {
    GameObject* menu = build::node(options.name, canvas, {}, {150, 150});
    build::anchored(menu, options.corner);
    auto* package = menu->addComponent<ButtonPackage>();
    package->space = options.mapEntry ? 190 : 250;  // five rows fit a landscape screen
    // The language row keeps the room its caption and two pills need, however tight the rows.
    package->spaceAcross = 250;
    // Captions and the language row open towards the middle of the screen.
    const float side = options.corner.x < 0.5f ? 1.0f : -1.0f;
    const int toward = static_cast<int>(side);

    GameObject* settings = iconEntry("SettingBtn", menu, "common/btn_settings", "", side);
    entry(settings, 0, true, 0, false);
    GameObject* cancel = iconEntry("CancelBtn", menu, "common/btn_close", "", side);
    entry(cancel, 0, false, 0, true);
    int row = 1;
    GameObject* music = iconEntry("MusicBtn", menu, "common/btn_music_on", "settings.music", side, true);
    entry(music, 0, false, row++, true);
    auto* musicSwitch = music->addComponent<MusicBtnScript>();
    musicSwitch->btn = music->getComponent<ui::Button>();
    musicSwitch->openSprite = loadSprite("common/btn_music_on", 1.3f);
    musicSwitch->closeSprite = loadSprite("common/btn_music_off", 1.3f);
    GameObject* sounds = iconEntry("SoundBtn", menu, "common/btn_sound_on", "settings.sounds", side, true);
    entry(sounds, 0, false, row++, true);
    auto* soundSwitch = sounds->addComponent<SoundFxBtnScript>();
    soundSwitch->openSprite = loadSprite("common/btn_sound_on", 1.3f);
    soundSwitch->closeSprite = loadSprite("common/btn_sound_off", 1.3f);
    GameObject* home = iconEntry("HomeBtn", menu, "common/btn_home", "button.home", side);
    entry(home, 0, false, row++, true);
    if (options.mapEntry) {
        GameObject* map = iconEntry("MapBtn", menu, "common/btn_map", "button.map", side);
        entry(map, 0, false, row++, true);
        package->mapBtn = map->getComponent<ui::Button>();
    }

    // The language row beside the gear: the label nearest the middle of the
    // screen on the right, nearest the gear on the left, so it reads
    // "Language: 中文 English" either way.
    GameObject* chinese = languagePill("LangChinese", menu, "settings.chinese", MyLanguageType::Chinese);
    GameObject* english = languagePill("LangEnglish", menu, "settings.english", MyLanguageType::English);
    GameObject* language = build::node("LanguageLabel", menu, {}, {300, 80});
    if (toward < 0) {
        entry(chinese, 0, false, -1, true, Dir::horizonta);
        entry(english, 0, false, -2, true, Dir::horizonta);
        outlinedLabel("Caption", language, "settings.language", 50, {-70, 0}, {300, 80}, ui::Alignment::MiddleRight);
        entry(language, 0, false, -3, true, Dir::horizonta);
    } else {
        outlinedLabel("Caption", language, "settings.language", 50, {0, 0}, {300, 80});
        entry(language, 0, false, 1, true, Dir::horizonta);
        entry(chinese, 0, false, 2, true, Dir::horizonta);
        entry(english, 0, false, 3, true, Dir::horizonta);
    }

    package->settingBtn = settings->getComponent<ui::Button>();
    package->cancelBtn = cancel->getComponent<ui::Button>();
    package->startBtn = home->getComponent<ui::Button>();
    // The folded menu's settings button is drawn above the entries resting under it.
    settings->transform().setAsLastSibling();
    return menu;
}

}  // namespace fl::kit
