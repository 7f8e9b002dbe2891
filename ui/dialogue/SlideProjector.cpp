/*
 * Runs a timed show as a chain of delayed calls: Play schedules PlayInvoke, which resets the index
 * and enters PlayNext, and PlayNext schedules itself until the slides run out and Finish ends the
 * chain. `currentIndex` is the shared state: MoveTo uses it to place the strip, and the language
 * listener uses it to find the caption to redraw. Init has to have filled `items`, or they must be
 * set otherwise, before slides can play.
 */
#include "ui/dialogue/SlideProjector.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "localization/GameTexts.h"
#include "localization/MyLanguageEvent.h"
#include "sound/MyPlaySound.h"
#include "ui/dialogue/TypewriterText.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(SlideProjector) {
    t.op("Show", &SlideProjector::Show);
    t.op("Play", &SlideProjector::Play);
    t.op("PlayInvoke", &SlideProjector::PlayInvoke);
    t.op("PlayNext", &SlideProjector::PlayNext);
    t.op("Skip", &SlideProjector::Skip);
    t.op("Finish", &SlideProjector::Finish);
    t.op("MoveTo", &SlideProjector::MoveTo);
    t.op("Init", &SlideProjector::Init);
}

GameObject* SlideProjector::Strip() {
    GameObject* c = content.get();
    return c ? c : &gameObject();
}

void SlideProjector::start() {
    origionPos = transform().position();
    // A typewriter that is already assigned is kept; otherwise the caption object's own is reused,
    // and one is added only if it has none.
    if (ui::Text* caption = messageTxt.get(); caption && !typewriter) {
        GameObject& o = caption->gameObject();
        TypewriterText* w = o.getComponent<TypewriterText>();
        typewriter = w ? w : o.addComponent<TypewriterText>();
    }
}

void SlideProjector::onEnable() {
    m_language.subscribe([self = Handle<SlideProjector>(this)](const MyLanguageEvent& e) {
        SlideProjector* s = self.get();
        if (!s || e.EventName != MyLanguageEvent::kUpdateValue) return;
        const int i = s->currentIndex;
        // Index -1 means no slide has started, so there is no caption to redraw.
        if (TypewriterText* w = s->typewriter.get(); w && i >= 0 && i < static_cast<int>(s->items.size()))
            w->SetLocalizedText(s->CaptionOf(i));
    });
}

void SlideProjector::onDisable() { m_language.release(); }

std::string SlideProjector::CaptionOf(int i) const {
    // The key wins where slide `i` has a non-empty one; otherwise the plain text is used, so keyed
    // and plain captions can be mixed in one show.
    if (i >= 0 && i < static_cast<int>(textKeys.size()) && !textKeys[i].empty()) return GameTexts::Get(textKeys[i]);
    if (i >= 0 && i < static_cast<int>(texts.size())) return texts[i];
    return {};
}

void SlideProjector::Show() {
    if (isShowing) return;
    isShowing = true;
    if (auto* view = gameObject().getComponent<ViewItemDisplay>(); view && !view->isShowing()) view->Show();
}

void SlideProjector::Play() {
    // Drops a PlayInvoke or PlayNext still waiting from an earlier run; otherwise two chains would
    // advance the same index.
    cancelInvoke();
    Show();
    invoke("PlayInvoke", 1.0f);
}

void SlideProjector::PlayInvoke() {
    MyPlaySound::Play(kSound);
    // One before the first slide, since PlayNext increments before it moves.
    currentIndex = -1;
    PlayNext();
}

void SlideProjector::PlayNext() {
    if (currentIndex >= static_cast<int>(items.size()) - 1) {
        Finish();
        return;
    }
    ++currentIndex;
    MoveTo();
    const int i = currentIndex;
    // A slide without an entry gets 0 seconds: its caption appears whole at once and only
    // `paddingTime` holds it.
    const int seconds = i < static_cast<int>(durationTimes.size()) ? durationTimes[i] : 0;
    if (TypewriterText* w = typewriter.get()) w->Restart(CaptionOf(i), static_cast<float>(seconds));
    // With a duration of 3 and padding of 1 the next slide starts after 4 seconds. The 1.5-second
    // slide-in runs within that time, not in addition to it.
    invoke("PlayNext", paddingTime + static_cast<float>(seconds));
}

void SlideProjector::MoveTo() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) return;
    GameObject* slide = items[currentIndex].get();
    if (!slide) return;
    GameObject* strip = Strip();
    const Vec2 at = strip->transform().anchoredPosition();
    // The strip moves opposite to the slide's offset: a slide at x = 3840 is brought in by moving
    // the strip to x = -3840. The strip's y is kept.
    tween::anchorMoveTo(strip, {-slide->transform().anchoredPosition().x, at.y}, kMoveTime);
}

void SlideProjector::Finish() {
    // Has to come first when a show is cut short: a PlayNext still pending would otherwise bring
    // in another slide after the end.
    cancelInvoke();
    if (!stayWhenFinish) {
        if (auto* view = gameObject().getComponent<ViewItemDisplay>()) view->Hide();
        // With `stayWhenFinish` the flag stays true, so a later Show() returns early and Play()
        // runs on the view that is still up.
        isShowing = false;
    }
    MyPlaySound::Stop(kSound);
    finMsg.SendMessage();
}

void SlideProjector::Init() {
    GameObject* strip = Strip();
    if (!content) content = strip;
    items.clear();
    float width = 1920;
    if (auto* scaler = strip->getComponentInParent<ui::CanvasScaler>(true)) width = scaler->referenceResolution.x;
    int i = 0;
    for (GameObject* child : strip->children()) {
        items.emplace_back(child);
        Vec2 at = child->transform().anchoredPosition();
        // At width 1920 the slides land at 1920, 3840 and so on. Position 0 stays free, so the
        // first slide also has a way to travel in.
        child->transform().setAnchoredPosition({static_cast<float>(i + 1) * width, at.y});
        ++i;
    }
}

void SlideProjector::remapAfterClone(const CloneMap& map) {
    content = map.remap(content);
    for (auto& h : items) h = map.remap(h);
    messageTxt = map.remap(messageTxt);
    typewriter = map.remap(typewriter);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
