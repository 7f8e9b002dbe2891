#pragma once
// A story told in whole panels (`plots`, each with a ViewDisplay), one at a
// time: the first tap on one of `buttons` (or Play()) brings the first panel
// in; each further tap sends the current panel away and, once it has gone,
// brings the next one, or after the last one sends `finishMessage`. Taps are
// ignored while a panel moves. A tap after the last panel has gone sends
// `finishMessage` again (and logs "OutOfRange").
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "runtime/MyMessage.h"
#include "sound/ButtonClickListener.h"

#include <functional>
#include <vector>

namespace fl {

class PlotDisplay : public Component {
    FL_COMPONENT(PlotDisplay, Component)


    std::vector<Handle<GameObject>> plots;
    std::vector<Handle<ui::Button>> buttons;
    int currentIndex = -1;
    MyMessage finishMessage;
    bool isTransitions = false;

    void Play() { PlayFirst(); }
    void PlayFirst();
    void PlayNext();
    // Shows or hides the current panel; when it has finished moving, taps are
    // taken again and `finishDelegate` runs (once).
    void CurrentDisplay(bool isDisplay, std::function<void()> finishDelegate);
    void Finish();

    void start() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    ButtonClickListeners m_clicks;
};

}  // namespace fl
