#pragma once
// The category and item buttons of the dress-up controller. Each button
// carries a DressUpDataItem; a click hands it to the controller: a category
// button opens its type, an item button chooses its item (the item named
// "clear", in any case, empties the type) and moves the selection glow
// behind itself.
//
// A category button in a scrolling list that also carries a drag-direction
// check counts a drag across the list as a click (a sideways swipe on a list
// that scrolls up and down, an up-down swipe on one that scrolls sideways):
// a child who swipes a tab instead of tapping it still opens it. It starts
// listening 0.1 s after start (InitInvoke).
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

namespace fl {

class DragDirectionCheckBtn;
class DressUpSystemCreate2;

class DressUpClass1BtnClick : public Component {
    FL_COMPONENT(DressUpClass1BtnClick, Component)

    Handle<DressUpSystemCreate2> modelManager;

    void Click();
    void InitInvoke();
    void start() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    Handle<DragDirectionCheckBtn> m_dragCheck;  // listened to (once)
    ListenerId m_dragListener = 0;
    bool m_acrossIsHorizontal = false;
};

class DressUpClass2BtnClick : public Component {
    FL_COMPONENT(DressUpClass2BtnClick, Component)

    Handle<DressUpSystemCreate2> modelManager;

    void Click();
    void start() override;
};

}  // namespace fl
