/*
 * Runs a spoken scene as a chain of delayed calls: Play brings in the cast, ShowNextText handles
 * each tap, ShowItem puts up a bubble, and Stop staggers the leaving until Finish sends the
 * message. index names the next bubble to show, so the one on screen is index - 1. The bubble's
 * own ViewItemDisplay and typewriters decide whether a tap completes an entrance or moves on. The
 * lists and nextBtn must be filled before Play; EditorInit does that from the children.
 */
#include "ui/dialogue/PlotDialogueDisplayCreater.h"

#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "sound/MyPlaySound.h"
#include "ui/dialogue/TypewriterText.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(PlotDialogueDisplayCreater) {
    t.op("Play", &PlotDialogueDisplayCreater::Play);
    t.op("ShowNextText", &PlotDialogueDisplayCreater::ShowNextText);
    t.op("ShowItem", &PlotDialogueDisplayCreater::ShowItem);
    t.op("Stop", &PlotDialogueDisplayCreater::Stop);
    t.op("HideChar", &PlotDialogueDisplayCreater::HideChar);
    t.op("Finish", &PlotDialogueDisplayCreater::Finish);
    t.op("EditorInit", &PlotDialogueDisplayCreater::EditorInit);
}

ViewItemDisplay* PlotDialogueDisplayCreater::DisplayOf(const Handle<GameObject>& h) {
    GameObject* o = h.get();
    return o ? o->getComponent<ViewItemDisplay>() : nullptr;
}

void PlotDialogueDisplayCreater::start() {
    for (const auto& bg : bgs)
        if (ViewItemDisplay* d = DisplayOf(bg)) bgDisplay ? d->ShowImmediately() : d->HideImmediately();
    // Ray is on only from Play to Finish, so the idle panel does not take touches meant for what
    // lies behind it.
    MyUGUI::Ray(&gameObject(), false);
    m_next.listen(nextBtn.get(), [self = Handle<PlotDialogueDisplayCreater>(this)] {
        if (PlotDialogueDisplayCreater* s = self.get()) s->ShowNextText();
    });
}

void PlotDialogueDisplayCreater::Play() {
    // A ShowItem or Finish still waiting from an earlier run would otherwise act on the restarted
    // dialogue.
    cancelInvoke();
    MyUGUI::FadeImmediate(&gameObject(), 1);
    MyUGUI::Ray(&gameObject(), true);
    index = 0;
    if (!bgDisplay)
        for (const auto& bg : bgs)
            if (ViewItemDisplay* d = DisplayOf(bg)) d->Show();
    for (const auto& c : characters)
        if (ViewItemDisplay* d = DisplayOf(c)) d->Show();
    // Without bubbles only the tap target comes up. The first tap then runs through ShowNextText
    // to ShowItem, where 0 >= 0 leads straight to Stop.
    if (texts.empty()) {
        if (ViewItemDisplay* next = nextBtn ? nextBtn->gameObject().getComponent<ViewItemDisplay>() : nullptr)
            next->Show(true);
        return;
    }
    MyPlaySound::Play(kCharacterSound);
    // Characters get a second to come in. The first bubble takes the same path as a tap, which
    // also brings up nextBtn.
    if (characters.empty())
        ShowNextText();
    else
        invoke("ShowNextText", 1.0f);
}

int PlotDialogueDisplayCreater::EnteringText() const {
    const int current = index - 1;
    if (current < 0 || current >= static_cast<int>(texts.size())) return -1;
    ViewItemDisplay* d = DisplayOf(texts[current]);
    if (!d || !d->isShowing()) return -1;
    // Either sign is enough: the display still animating, or a typewriter below the bubble still
    // typing after the display has come to rest.
    if (d->isAnimPlaying) return current;
    GameObject* o = texts[current].get();
    for (TypewriterText* w : o->getComponentsInChildren<TypewriterText>())
        if (w->IsTyping()) return current;
    return -1;
}

void PlotDialogueDisplayCreater::FinishEntry(int textIndex) {
    // The entrance jumps to its end: the bubble at its resting place and size.
    if (ViewItemDisplay* d = DisplayOf(texts[textIndex]); d && d->isAnimPlaying) d->ShowNext(true);
    for (TypewriterText* w : texts[textIndex]->getComponentsInChildren<TypewriterText>()) w->Finish();
}

void PlotDialogueDisplayCreater::ShowNextText() {
    const float now = Time::time();
    // Comes before the guard, so a tap that completes an entrance is not refused by it. It still
    // sets the time: after one at 5 s, the next move is accepted from 6 s on.
    if (const int entering = EnteringText(); entering >= 0) {
        FinishEntry(entering);
        lastClickTime = now;
        return;
    }
    if (now - lastClickTime < kTapGuard) return;
    lastClickTime = now;
    // The tap target shows before the dialogue moves on, so that an end
    // reached right now (a panel without bubbles) puts it away for good.
    if (ViewItemDisplay* next = nextBtn ? nextBtn->gameObject().getComponent<ViewItemDisplay>() : nullptr)
        next->Show(true);
    if (HideItem(index - 1)) {
        // Moves the stamp ahead by the second that ShowItem waits: a tap at 10 s stores 11, the
        // bubble comes at 11 s, and the next move is accepted from 12 s. Completing that bubble's
        // entrance stays possible in between.
        lastClickTime += kTapGuard;
        invoke("ShowItem", 1.0f);
    } else {
        ShowItem();
    }
}

// The result tells ShowNextText whether a bubble is leaving and the next one has to wait for it.
bool PlotDialogueDisplayCreater::HideItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(texts.size())) return false;
    ViewItemDisplay* d = DisplayOf(texts[itemIndex]);
    if (!d || !d->isShowing()) return false;
    d->Hide();
    return true;
}

void PlotDialogueDisplayCreater::ShowItem() {
    // With 3 bubbles index is 3 after the last one, so the following tap hides that bubble and
    // ends up here.
    if (index >= static_cast<int>(texts.size())) {
        Stop();
        return;
    }
    if (ViewItemDisplay* d = DisplayOf(texts[index])) d->Show();
    if (GameObject* bubble = texts[index].get())
        for (TypewriterText* w : bubble->getComponentsInChildren<TypewriterText>()) w->Replay();
    MyPlaySound::Play(kTextSound);
    ++index;
}

void PlotDialogueDisplayCreater::Stop() {
    if (ViewItemDisplay* next = nextBtn ? nextBtn->gameObject().getComponent<ViewItemDisplay>() : nullptr) next->Hide();
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) HideItem(i);
    // t adds up the waits. With bubbles, leaving characters and backgrounds, HideChar runs at 0.5
    // s and Finish at 0.5 + 1 + 0.5 = 2 s. The backgrounds' Hide is called right here; their share
    // only lengthens the wait for Finish.
    float t = 0;
    if (!texts.empty()) {
        t = 0.5f;
        MyPlaySound::Play(kTextSound);
    }
    if (!peopleStay && !characters.empty()) {
        invoke("HideChar", t);
        t += 1.0f;
    }
    if (!bgs.empty()) {
        for (const auto& bg : bgs)
            if (ViewItemDisplay* d = DisplayOf(bg)) d->Hide();
        t += 0.5f;
    }
    invoke("Finish", t);
}

void PlotDialogueDisplayCreater::HideChar() {
    for (const auto& c : characters)
        if (ViewItemDisplay* d = DisplayOf(c)) d->Hide();
    if (!characters.empty()) MyPlaySound::Play(kCharacterSound);
}

void PlotDialogueDisplayCreater::Finish() {
    // Goes before the message, so that a receiver calling Play at once keeps the Ray setting Play
    // makes.
    MyUGUI::Ray(&gameObject(), false);
    finMsg.SendMessage();
}

bool PlotDialogueDisplayCreater::StartWith(const std::string& name, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (name.starts_with(key)) return true;
        // Only the key is lowered, not the name: "BG" matches "BG1" and "bg1" but not "Bg1".
        if (name.starts_with(lowerAscii(key))) return true;
    }
    return false;
}

void PlotDialogueDisplayCreater::EditorInit() {
    MyUGUI::Group(&gameObject());
    MyUGUI::ToFullScreen(&gameObject());
    if (!nextBtn) {
        GameObject* next = GameObject::createUI("nextBtn", &gameObject());
        MyUGUI::ToFullScreen(next);
        next->addComponent<ui::Image>()->color = Color{1, 1, 1, 0};
        nextBtn = next->addComponent<ui::Button>();
    }
    // Starting from empty lists keeps a second run from entering a child twice, while a nextBtn
    // already set is kept.
    characters.clear();
    texts.clear();
    bgs.clear();
    auto displayOf = [](GameObject* o) {
        ViewItemDisplay* d = o->getComponent<ViewItemDisplay>();
        return d ? d : o->addComponent<ViewItemDisplay>();
    };
    for (GameObject* child : gameObject().children()) {
        if (child == &nextBtn->gameObject()) continue;
        const std::string& name = child->name();
        // The one-letter keys already cover the longer ones, so a child called "cloud" becomes a
        // character and "table" a bubble. Children matching no key are left as they are.
        if (StartWith(name, {"C", "Char"})) {
            characters.emplace_back(child);
            ViewItemDisplay* d = displayOf(child);
            d->displayAnimType = DisplayAnimType::Move;
            d->SoundDelayTime = -1;
        } else if (StartWith(name, {"T", "Txt", "Text"})) {
            texts.emplace_back(child);
            displayOf(child)->SoundDelayTime = -1;
        } else if (StartWith(name, {"BG"})) {
            bgs.emplace_back(child);
            ViewItemDisplay* d = displayOf(child);
            d->displayAnimType = DisplayAnimType::Fade;
            d->SoundDelayTime = -1;
        }
    }
    GameObject& next = nextBtn->gameObject();
    // Play and ShowNextText reach nextBtn through its ViewItemDisplay and skip it when there is
    // none, so one is added here.
    ViewItemDisplay* d = displayOf(&next);
    d->displayAnimType = DisplayAnimType::FadeFast;
    d->SoundDelayTime = -1;
}

void PlotDialogueDisplayCreater::remapAfterClone(const CloneMap& map) {
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
    for (auto* list : {&characters, &texts, &bgs})
        for (auto& h : *list) h = map.remap(h);
    nextBtn = map.remap(nextBtn);
}

}  // namespace fl
