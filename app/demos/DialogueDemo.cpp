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
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "levels/kit/Art.h"
#include "levels/kit/SettingsMenu.h"
#include "levels/kit/recipes/Recipes.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/dialogue/SlideProjector.h"
#include "ui/helpers/UiBuild.h"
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

constexpr Color kLabel = Color::white();
constexpr Color kLabelOutline = Color::hex(0x5B3A29);

}  // namespace

FL_DEMO_SCENE("Demo_Dialogue") {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "dialogue/meadow");

    // The dialogue panel: two spirits, four bubbles, spoken in turn.
    auto* dialogue = kit::dialoguePanel("PlotDialogue", canvas,
                                        {{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10},
                                         {"dialogue/spirit_pumpkin", {520, -250}, {400, 460}, 12}},
                                        {{0, "Demo.Dialogue.T1"},
                                         {1, "Demo.Dialogue.T2"},
                                         {0, "Demo.Dialogue.T3"},
                                         {1, "Demo.Dialogue.T4"}});

    // The slide projector: a wooden screen, a strip of three pictures, a caption.
    GameObject* projector = build::node("Projector", canvas, {0, 60}, {1000, 700});
    kit::art("Frame", projector, "dialogue/slide_frame", {}, {1000, 700});
    GameObject* window = build::node("Window", projector, {}, {896, 596});
    window->addComponent<ui::RectMask>();
    GameObject* strip = build::node("Strip", window, {}, {896, 596});
    for (int i = 1; i <= 3; ++i)
        kit::art("Slide" + std::to_string(i), strip, "dialogue/slide_" + std::to_string(i), {}, {860, 560});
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
    kit::outlinedLabel("Words", end, "title.story_end", 140, {}, {800, 200});
    end->addComponent<ViewItemDisplay>();

    // The settings menu over everything, on its own canvas.
    GameObject* top = build::rootCanvas("Canvas_Settings", 10);
    kit::buildSettingsMenu(top);

    auto* cue = GameObject::create("Cue")->addComponent<DialogueDemoCue>();
    cue->dialogue = dialogue;
    cue->projector = slides;
    cue->theEnd = end->getComponent<ViewItemDisplay>();
    dialogue->finMsg = MyMessage(&cue->gameObject(), "StartSlides");
    slides->finMsg = MyMessage(&cue->gameObject(), "SlidesDone");
}

}  // namespace fl::app
