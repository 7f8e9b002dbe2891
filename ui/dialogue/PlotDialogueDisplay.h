#pragma once
// A story told in pages: each page (PlotDialogueItem) brings in some
// elements (`InList`) and sends others away (`OutList`), through their
// ViewItemDisplays. A tap on any of `buttons` turns the page: the old
// page's out-list leaves at once and the new page's in-list comes 0.6 s
// later; a page with `autoPlay` turns by itself a second after it came. Taps
// during a page turn (`TransitionDuration`) are ignored. A second after the
// last page, `finishMessage` is sent.
//
// PlotDialogueDisplay2 and PlotDialogueDisplay3 are the same display under
// other names, for panels that carry more than one.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "runtime/MyMessage.h"
#include "sound/ButtonClickListener.h"

#include <vector>

namespace fl {

struct PlotDialogueItem {
    bool autoPlay = false;
    std::vector<Handle<GameObject>> InList;
    std::vector<Handle<GameObject>> OutList;
};

// A page that also says whether it shows a character; no display uses it.
struct PlotDialogueItem2 {
    bool IsCharacter = false;
    std::vector<Handle<GameObject>> InList;
    std::vector<Handle<GameObject>> OutList;
};

class PlotDialogueDisplay : public Component {
    FL_COMPONENT(PlotDialogueDisplay, Component)

    static constexpr float kNextPageDelay = 0.6f;
    static constexpr float kAutoPlayDelay = 1.0f;
    static constexpr float kFinishDelay = 1.0f;


    std::vector<PlotDialogueItem> plots;
    std::vector<Handle<ui::Button>> buttons;
    int currentIndex = -1;
    MyMessage finishMessage;
    bool isTransitions = false;
    float TransitionStartTime = 0;
    float TransitionDuration = 0.6f;

    // From the first page (a page turn still running is forgotten).
    void Play();
    void PlayNext();
    // Shows (after `delayOffset`) or hides (at once) the page's in- or out-list.
    void CurrentDisplay(const PlotDialogueItem& item, bool isDisplay, float delayOffset);
    void TransitionStart();
    void TransitionEnd();
    void Finish();

    void start() override;
    void update() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    ButtonClickListeners m_clicks;
};

class PlotDialogueDisplay2 : public PlotDialogueDisplay {
    FL_COMPONENT(PlotDialogueDisplay2, PlotDialogueDisplay)
};

class PlotDialogueDisplay3 : public PlotDialogueDisplay {
    FL_COMPONENT(PlotDialogueDisplay3, PlotDialogueDisplay)
};

}  // namespace fl
