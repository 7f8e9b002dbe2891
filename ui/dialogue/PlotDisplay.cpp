/*
 * Steps through `plots` by chaining two kinds of move, hide then show. PlayNext picks the move and
 * CurrentDisplay carries it out through the panel's ViewDisplay, whose finishDelegate reports the
 * end of the move. That callback clears `isTransitions` and runs the continuation that advances
 * `currentIndex`. The index therefore changes only after a panel has gone, and a value equal to
 * the number of plots means the story is over.
 */
#include "ui/dialogue/PlotDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewDisplay.h"

#include <memory>

namespace fl {

FL_REGISTER_COMPONENT(PlotDisplay) {
    t.op("Play", &PlotDisplay::Play);
    t.op("PlayFirst", &PlotDisplay::PlayFirst);
    t.op("PlayNext", &PlotDisplay::PlayNext);
    t.op("Finish", &PlotDisplay::Finish);
}

void PlotDisplay::start() {
    // The callback holds a Handle, not `this`, so a click that arrives once the component is gone
    // finds null and does nothing.
    m_clicks.listen(buttons, [self = Handle<PlotDisplay>(this)] {
        if (PlotDisplay* s = self.get()) {
            s->PlayNext();
            MyPlaySound::PlayDef(SoundName::Btn);
        }
    });
}

void PlotDisplay::onDestroy() {
    m_clicks.release();
}

void PlotDisplay::PlayFirst() {
    currentIndex = -1;
    isTransitions = false;
    // A replay may interrupt a move. Dropping the listeners keeps the old continuation from
    // advancing the index just reset, but it also drops listeners that other code put on these
    // views.
    for (const auto& h : plots)
        if (GameObject* o = h.get())
            if (auto* view = o->getComponent<ViewDisplay>()) view->finishDelegate.removeAllListeners();
    PlayNext();
}

void PlotDisplay::PlayNext() {
    if (isTransitions) return;
    const int count = static_cast<int>(plots.size());
    if (currentIndex >= count) Finish();
    // Index -1 means no panel is up yet, so there is nothing to hide: the first one is shown
    // directly.
    if (currentIndex < count - 1 && currentIndex < 0) {
        currentIndex = 0;
        CurrentDisplay(true, nullptr);
        return;
    }
    const Handle<PlotDisplay> self(this);
    // With three plots and index 2, the hide ends, the index becomes 3 and Finish runs; from index
    // 1 it becomes 2 and the third panel is shown.
    CurrentDisplay(false, [self] {
        PlotDisplay* s = self.get();
        if (!s) return;
        ++s->currentIndex;
        if (s->currentIndex < static_cast<int>(s->plots.size()))
            s->CurrentDisplay(true, nullptr);
        else
            s->Finish();
    });
}

void PlotDisplay::CurrentDisplay(bool isDisplay, std::function<void()> finishDelegate) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(plots.size())) {
        log::warn("OutOfRange");
        return;
    }
    GameObject* plot = plots[currentIndex].get();
    ViewDisplay* view = plot ? plot->getComponent<ViewDisplay>() : nullptr;
    if (!view) {
        log::warn("missing viewPlay");
        return;
    }
    // Set before Show or Hide is called, so that a view finishing within that call can still clear
    // it.
    isTransitions = true;
    // One call for this move only: the panel's later moves must not run it again.
    auto id = std::make_shared<ListenerId>(0);
    const Handle<PlotDisplay> self(this);
    const Handle<ViewDisplay> viewHandle(view);
    *id = view->finishDelegate.addListener([self, viewHandle, id, finishDelegate] {
        // Copies first: taking the listener off may free this very call.
        const Handle<PlotDisplay> owner = self;
        const std::function<void()> then = finishDelegate;
        if (ViewDisplay* v = viewHandle.get()) v->finishDelegate.removeListener(*id);
        // Cleared before the continuation runs, because that may start the next move and set the
        // flag again; in the other order taps would be let through during that move.
        if (PlotDisplay* s = owner.get()) s->isTransitions = false;
        if (then) then();
    });
    if (isDisplay)
        view->Show();
    else
        view->Hide();
}

void PlotDisplay::Finish() { finishMessage.SendMessage(); }

void PlotDisplay::remapAfterClone(const CloneMap& map) {
    for (auto& h : plots) h = map.remap(h);
    for (auto& b : buttons) b = map.remap(b);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
