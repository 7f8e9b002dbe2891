#pragma once
// The item list of the dress-up controller: a vertical scroll view whose
// entries the scene has laid out. At start each entry gets a little room
// (its height + `padding`, at least `btnHeightMin`). Show and Hide go through
// the list's own ViewItemDisplay; ToTop sweeps the list from its last entry
// up to its first, so the child sees them all.
#include "dressup/lists/SampleScrollBase.h"

namespace fl {

class ViewItemDisplay;

class SampleScrollView2 : public SampleScrollBase {
    FL_COMPONENT(SampleScrollView2, SampleScrollBase)

    float btnHeightMin = 70;
    float padding = 20;
    float Down2TopDuration = 0.5f;

    void AddPadding();
    // Shown and hidden through the view, once each way.
    void Show();
    void Hide();
    bool IsShowing() const;
    void ToBottom() { ScrollToBottom(); }
    void ToTop() { SweepToTop(Down2TopDuration); }

    void start() override;

private:
    ViewItemDisplay* view() const;
};

}  // namespace fl
