/*
 * Builds a dialogue scene as one stretched panel: first the speakers, then a bubble for each line,
 * and last the component that plays them. Speakers are named Char1, Char2 and so on, lines T1, T2
 * and so on, both counted from 1 in the order of the vectors.
 */
#include "engine/ui/text.h"
#include "levels/kit/Art.h"
#include "levels/kit/recipes/Recipes.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/dialogue/TypewriterText.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"

namespace fl::kit {

namespace {

constexpr Vec2 kBubbleSize{760, 330};
// Where a bubble stands beside its speaker (left, right), in the 4:3 middle.
constexpr Vec2 kBubblePos[2] = {{-260, 170}, {260, 170}};

// A speech bubble beside its spirit: the tail points at the speaker, the
// words type themselves.
GameObject* bubble(const std::string& name, GameObject* panel, int speaker, const std::string& key) {
    // Speaker 0 stands on the left and any other number counts as right, so the index into
    // kBubblePos stays within its two entries.
    const bool left = speaker == 0;
    GameObject* b = art(name, panel, left ? "dialogue/bubble_left" : "dialogue/bubble_right", kBubblePos[left ? 0 : 1],
                        kBubbleSize, 1.3f);
    // Raised by 26, the 200 high text box leaves 39 units free above it in the 330 high bubble and
    // 91 below.
    ui::Text* words = build::localizedText("Words", b, key, 54, {0, 26}, {680, 200}, kPanelInk);
    words->lineSpacing = 1.1f;
    words->gameObject().addComponent<TypewriterText>()->seconds = 1.2f;
    return b;
}

}  // namespace

PlotDialogueDisplayCreater* dialoguePanel(const std::string& name, GameObject* canvas,
                                          const std::vector<DialogueSpeaker>& speakers,
                                          const std::vector<DialogueLine>& lines) {
    GameObject* panel = build::stretched(name, canvas);
    for (std::size_t i = 0; i < speakers.size(); ++i) {
        const DialogueSpeaker& s = speakers[i];
        GameObject* c = art("Char" + std::to_string(i + 1), panel, s.sprite, s.pos, s.size, 2.0f);
        c->addComponent<UIMoveAnim>()->OffsetY = s.hover;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        bubble("T" + std::to_string(i + 1), panel, lines[i].speaker, lines[i].textKey);
    auto* dialogue = panel->addComponent<PlotDialogueDisplayCreater>();
    // Runs last, when the Char and T objects are already in the panel.
    dialogue->EditorInit();
    return dialogue;
}

}  // namespace fl::kit
