// A story moment between two hands-on steps: on an evening meadow the
// watermelon spirit and the pumpkin spirit come in and talk, four speech
// bubbles, each beside the spirit who speaks, its words typing themselves.
// Each tap goes on; a tap while a bubble is still coming in finishes it.
// After the last bubble they leave and a slide projector shows three
// pictures of how the watermelon house is made, a typed caption under each;
// then "The end".
//
// In the top right corner the settings button unfolds the settings menu:
// music and sound switches, home, and the language pills (中文 / English).
// Choosing a language redraws every bubble, caption and label at once, even
// in the middle of the dialogue, and is stored.
#include "app/demo_scenes.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "localization/MyChangeLanguageButton.h"
#include "localization/MyLocalizationImageItem.h"
#include "localization/MyLocalizationTextItem.h"
#include "sound/MusicBtnScript.h"
#include "sound/SoundFxBtnScript.h"
#include "ui/buttons/ButtonItem.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/MyButtonClickAnim.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/dialogue/SlideProjector.h"
#include "ui/dialogue/TypewriterText.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl::app {

// Starts the dialogue, then the slides, then shows the end, as a level's
// steps would.
class DialogueDemoCue : public Component {
    FL_COMPONENT(DialogueDemoCue, Component)

    Handle<PlotDialogueDisplayCreater> dialogue;
    Handle<SlideProjector> projector;
    Handle<ViewItemDisplay> theEnd;

    void start() override { invoke("Begin", 0.5f); }
    void Begin() {
        if (auto* d = dialogue.get()) d->Play();
    }
    void StartSlides() {
        if (auto* p = projector.get()) p->Play();
    }
    void SlidesDone() {
        if (auto* e = theEnd.get()) e->Show();
    }
};

FL_REGISTER_COMPONENT(DialogueDemoCue) {
    t.op("Begin", &DialogueDemoCue::Begin);
    t.op("StartSlides", &DialogueDemoCue::StartSlides);
    t.op("SlidesDone", &DialogueDemoCue::SlidesDone);
}

namespace {

constexpr Color kInk = Color::hex(0x4A2E1F);
constexpr Color kLabel = Color::white();
constexpr Color kLabelOutline = Color::hex(0x5B3A29);

// A picture drawn at `size` units and rasterised sharp for it.
GameObject* art(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                float sharpness) {
    GameObject* o = build::node(name, parent, pos, size);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(loadSprite(sprite, sharpness));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return o;
}

ui::Text* outlinedLabel(const std::string& name, GameObject* parent, const std::string& key, float size, Vec2 pos,
                        Vec2 box, ui::Alignment alignment = ui::Alignment::MiddleCenter) {
    ui::Text* t = build::localizedText(name, parent, key, size, pos, box, kLabel, alignment);
    t->outline = true;
    t->outlineColor = kLabelOutline;
    t->outlineWidth = 5;
    return t;
}

// A speech bubble beside its spirit: the tail points at the speaker, the
// words type themselves.
GameObject* bubble(const std::string& name, GameObject* panel, bool tailLeft, Vec2 pos, const std::string& key) {
    GameObject* b = art(name, panel, tailLeft ? "dialogue/bubble_left" : "dialogue/bubble_right", pos, {760, 330}, 1.3f);
    ui::Text* words = build::localizedText("Words", b, key, 54, {0, 26}, {680, 200}, kInk);
    words->lineSpacing = 1.1f;
    words->gameObject().addComponent<TypewriterText>()->seconds = 1.2f;
    return b;
}

// One entry of the settings menu: where it sits folded and unfolded.
ButtonItem* entry(GameObject* o, int foldedIndex, bool foldedShown, int openIndex, bool openShown,
                  ButtonDisplayInfo::Direction openDirection = ButtonDisplayInfo::Direction::vertical) {
    auto* item = o->addComponent<ButtonItem>();
    item->displayInfo1 = {ButtonDisplayInfo::Direction::vertical, foldedIndex, foldedShown};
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

// A round icon button of the menu, its caption to its left.
GameObject* iconEntry(const std::string& name, GameObject* menu, const std::string& sprite, const std::string& key,
                      bool isSwitch = false) {
    GameObject* b = build::node(name, menu, {}, {150, 150});
    b->addComponent<ui::Image>()->setSprite(loadSprite(sprite, 1.3f));
    pressable(b, isSwitch ? "" : "click_btn");
    if (!key.empty())
        outlinedLabel("Caption", b, key, 50, {-280, 0}, {340, 76}, ui::Alignment::MiddleRight);
    return b;
}

// A language pill; the glow behind it shows while its language is the player's.
GameObject* languagePill(const std::string& name, GameObject* menu, const std::string& key, MyLanguageType language) {
    GameObject* pill = build::node(name, menu, {}, {240, 120});
    GameObject* ring = art("Chosen", pill, "dialogue/lang_ring", {}, {268, 148}, 1.0f);
    art("Pill", pill, "dialogue/lang_pill", {}, {240, 120}, 1.0f);
    ui::Text* label = build::localizedText("Label", pill, key, 46, {0, 2}, {220, 80}, kInk);
    (void)label;
    pill->addComponent<ui::Image>();  // no picture: the whole pill takes the tap
    pressable(pill);
    pill->addComponent<MyChangeLanguageButton>()->languageType = language;
    auto* glow = pill->addComponent<MyLocalizationGOItem>();
    (language == MyLanguageType::Chinese ? glow->chineseGO : glow->englishGO) = ring;
    return pill;
}

void buildSettings(GameObject* canvas) {
    // The menu's button keeps to the screen's top-right corner at every shape.
    GameObject* menu = build::node("SettingsMenu", canvas, {}, {150, 150});
    build::anchored(menu, build::kTopRight);
    auto* package = menu->addComponent<ButtonPackage>();
    package->space = 250;
    using Dir = ButtonDisplayInfo::Direction;

    GameObject* settings = iconEntry("SettingBtn", menu, "common/btn_settings", "");
    entry(settings, 0, true, 0, false);
    GameObject* cancel = iconEntry("CancelBtn", menu, "common/btn_close", "");
    entry(cancel, 0, false, 0, true);
    GameObject* music = iconEntry("MusicBtn", menu, "common/btn_music_on", "settings.music", true);
    entry(music, 0, false, 1, true);
    auto* musicSwitch = music->addComponent<MusicBtnScript>();
    musicSwitch->btn = music->getComponent<ui::Button>();
    musicSwitch->openSprite = loadSprite("common/btn_music_on", 1.3f);
    musicSwitch->closeSprite = loadSprite("common/btn_music_off", 1.3f);
    GameObject* sounds = iconEntry("SoundBtn", menu, "common/btn_sound_on", "settings.sounds", true);
    entry(sounds, 0, false, 2, true);
    auto* soundSwitch = sounds->addComponent<SoundFxBtnScript>();
    soundSwitch->openSprite = loadSprite("common/btn_sound_on", 1.3f);
    soundSwitch->closeSprite = loadSprite("common/btn_sound_off", 1.3f);
    GameObject* home = iconEntry("HomeBtn", menu, "common/btn_home", "button.home");
    entry(home, 0, false, 3, true);

    entry(languagePill("LangChinese", menu, "settings.chinese", MyLanguageType::Chinese), 0, false, -1, true, Dir::horizonta);
    entry(languagePill("LangEnglish", menu, "settings.english", MyLanguageType::English), 0, false, -2, true, Dir::horizonta);
    GameObject* language = build::node("LanguageLabel", menu, {}, {300, 80});
    outlinedLabel("Caption", language, "settings.language", 50, {-70, 0}, {300, 80}, ui::Alignment::MiddleRight);
    entry(language, 0, false, -3, true, Dir::horizonta);

    package->settingBtn = settings->getComponent<ui::Button>();
    package->cancelBtn = cancel->getComponent<ui::Button>();
    package->startBtn = home->getComponent<ui::Button>();
    // The folded menu's settings button is drawn above the entries resting under it.
    settings->transform().setAsLastSibling();
}

}  // namespace

FL_DEMO_SCENE("Demo_Dialogue") {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "dialogue/meadow");

    // The dialogue panel: two spirits, four bubbles, spoken in turn.
    GameObject* panel = build::stretched("PlotDialogue", canvas);
    GameObject* pip = art("Char1", panel, "start/spirit_wave_1", {-520, -250}, {360, 440}, 2.0f);
    pip->addComponent<UIMoveAnim>()->OffsetY = 10;
    GameObject* bo = art("Char2", panel, "dialogue/spirit_pumpkin", {520, -250}, {400, 460}, 2.0f);
    bo->addComponent<UIMoveAnim>()->OffsetY = 12;
    bubble("T1", panel, true, {-260, 170}, "Demo.Dialogue.T1");
    bubble("T2", panel, false, {260, 170}, "Demo.Dialogue.T2");
    bubble("T3", panel, true, {-260, 170}, "Demo.Dialogue.T3");
    bubble("T4", panel, false, {260, 170}, "Demo.Dialogue.T4");
    auto* dialogue = panel->addComponent<PlotDialogueDisplayCreater>();
    dialogue->EditorInit();

    // The slide projector: a wooden screen, a strip of three pictures, a caption.
    GameObject* projector = build::node("Projector", canvas, {0, 60}, {1000, 700});
    art("Frame", projector, "dialogue/slide_frame", {}, {1000, 700}, 1.0f);
    GameObject* window = build::node("Window", projector, {}, {896, 596});
    window->addComponent<ui::RectMask>();
    GameObject* strip = build::node("Strip", window, {}, {896, 596});
    for (int i = 1; i <= 3; ++i)
        art("Slide" + std::to_string(i), strip, "dialogue/slide_" + std::to_string(i), {}, {860, 560}, 1.0f);
    ui::Text* caption = build::text("Caption", projector, "", 60, {0, -450}, {1400, 110}, kLabel);
    caption->outline = true;
    caption->outlineColor = kLabelOutline;
    caption->outlineWidth = 6;
    auto* slides = projector->addComponent<SlideProjector>();
    slides->content = strip;
    slides->textKeys = {"Demo.Slide.S1", "Demo.Slide.S2", "Demo.Slide.S3"};
    slides->durationTimes = {2, 2, 2};
    slides->messageTxt = caption;
    slides->Init();
    projector->addComponent<ViewItemDisplay>();

    GameObject* end = build::node("TheEnd", canvas, {0, 60}, {800, 200});
    outlinedLabel("Words", end, "title.story_end", 140, {}, {800, 200});
    end->addComponent<ViewItemDisplay>();

    // The settings menu over everything, on its own canvas.
    GameObject* top = build::rootCanvas("Canvas_Settings", 10);
    buildSettings(top);

    auto* cue = GameObject::create("Cue")->addComponent<DialogueDemoCue>();
    cue->dialogue = dialogue;
    cue->projector = slides;
    cue->theEnd = end->getComponent<ViewItemDisplay>();
    dialogue->finMsg = MyMessage(&cue->gameObject(), "StartSlides");
    slides->finMsg = MyMessage(&cue->gameObject(), "SlidesDone");
}

}  // namespace fl::app
