/*
 * PlayNext does all the page turning, whether called by a tap, by the delayed auto turn or by
 * Play. The isTransitions flag gates it: a turn raises the flag with a time stamp, and update
 * lowers it once TransitionDuration has passed, so turning on depends on update running.
 */
#include "ui/dialogue/PlotDialogueDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(PlotDialogueDisplay) {
    t.op("Play", &PlotDialogueDisplay::Play);
    t.op("PlayNext", &PlotDialogueDisplay::PlayNext);
    t.op("TransitionStart", &PlotDialogueDisplay::TransitionStart);
    t.op("TransitionEnd", &PlotDialogueDisplay::TransitionEnd);
    t.op("Finish", &PlotDialogueDisplay::Finish);
}
FL_REGISTER_COMPONENT(PlotDialogueDisplay2) {}
FL_REGISTER_COMPONENT(PlotDialogueDisplay3) {}

void PlotDialogueDisplay::start() {
    m_clicks.listen(buttons, [self = Handle<PlotDialogueDisplay>(this)] {
        if (PlotDialogueDisplay* s = self.get()) s->PlayNext();
    });
}

void PlotDialogueDisplay::onDestroy() {
    m_clicks.release();
}

void PlotDialogueDisplay::Play() {
    // PlayNext returns at once while the flag is up, so it is lowered first; -1 makes the turn
    // land on page 0 with no page to hide.
    isTransitions = false;
    currentIndex = -1;
    PlayNext();
}

void PlotDialogueDisplay::PlayNext() {
    if (isTransitions) return;
    // Drops a waiting auto turn, so a tap shortly before it moves one page and not two. A waiting
    // Finish is dropped too and scheduled afresh below.
    cancelInvoke();
    MyPlaySound::PlayDef(SoundName::Btn);
    const int count = static_cast<int>(plots.size());
    const int p = currentIndex;
    currentIndex = p + 1;
    float offset = 0;
    // With 3 pages, a turn from page 1 hides its out-list and delays page 2 by 0.6 s, while the
    // first turn has p = -1 and no delay. Leaving page 2 makes currentIndex 3, which only
    // schedules Finish.
    if (p >= 0 && p < count) {
        CurrentDisplay(plots[p], false, 0);
        TransitionStart();
        offset = kNextPageDelay;
    }
    if (currentIndex >= 0 && currentIndex < count) {
        const PlotDialogueItem& page = plots[currentIndex];
        CurrentDisplay(page, true, offset);
        // The second counts from the turn, not from the delayed in-list. TransitionDuration has to
        // be over by then, or the gate swallows the auto turn.
        if (page.autoPlay) invoke("PlayNext", kAutoPlayDelay);
        TransitionStart();
    } else if (currentIndex >= count) {
        invoke("Finish", kFinishDelay);
    }
}

void PlotDialogueDisplay::CurrentDisplay(const PlotDialogueItem& item, bool isDisplay, float delayOffset) {
    for (const auto& h : isDisplay ? item.InList : item.OutList) {
        GameObject* o = h.get();
        ViewItemDisplay* d = o ? o->getComponent<ViewItemDisplay>() : nullptr;
        if (!d) continue;
        if (isDisplay)
            d->Show(delayOffset);
        else
            d->Hide(0.0f);
    }
}

void PlotDialogueDisplay::TransitionStart() {
    isTransitions = true;
    TransitionStartTime = Time::time();
}

void PlotDialogueDisplay::TransitionEnd() { isTransitions = false; }

void PlotDialogueDisplay::update() {
    if (isTransitions && Time::time() - TransitionStartTime >= TransitionDuration) TransitionEnd();
}

void PlotDialogueDisplay::Finish() { finishMessage.SendMessage(); }

void PlotDialogueDisplay::remapAfterClone(const CloneMap& map) {
    for (auto& page : plots) {
        for (auto& h : page.InList) h = map.remap(h);
        for (auto& h : page.OutList) h = map.remap(h);
    }
    for (auto& b : buttons) b = map.remap(b);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
