#pragma once
// A tool that lies in its home slot until the child picks it up.
//
// - Pressing a usable tool (isActive) picks it up: it shows its drag picture
//   instead of its icon (when both are set), stops taking touches (so what
//   lies under it can be reached) and ChildActionStartEvent is raised. It
//   then follows the finger until the finger lifts, and glides home (0.2 s;
//   the icon comes back when it is there; ChildActionStopEvent).
// - Pressing a tool that is not usable gives it the "not now" shake with the
//   error sound, once per press (ShakeWhenDisable).
// - While a level plays its action (ActionStart, from ItemActionTrigger) the
//   tool holds still; the level then calls BackHome or BackHomeImmediate.
// - PlayNext finishes the tool; with MarkWhenFinish its mark (the child
//   "Mark" unless set) flies in the next time it comes home.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"

namespace fl {

class DragItem : public Component {
    FL_COMPONENT(DragItem, Component)

    static constexpr float kHomeSeconds = 0.2f;
    static constexpr float kMarkDelay = 2.0f;
    static constexpr float kMarkFadeSeconds = 0.5f;

    // The picture shown at home, and the one shown while held.
    Handle<GameObject> UIIcon;
    Handle<GameObject> DragImage;
    bool AutoPlay = false;
    bool ShakeWhenDisable = true;
    bool MarkWhenFinish = false;
    bool MarkWhenCall = false;
    Handle<GameObject> mark;
    bool isActive = false;
    bool isPickUp = false;
    bool isInAction = false;
    EventList<> ChildActionStartEvent;
    EventList<> ChildActionStopEvent;
    // The home slot (the parent at start-up).
    Handle<GameObject> oldParent;
    bool isFinish = false;

    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }

    void start() override;
    void update() override;

    void Play() { isActive = true; }
    void PlayNext() {
        isActive = false;
        isFinish = true;
    }
    void BackHome() { BackHomeSetting(kHomeSeconds); }
    void BackHomeImmediate() { BackHomeSetting(0); }
    void ActionStart() { isInAction = true; }
    void ActionEnd() { isInAction = false; }
    void ShowMark();
    void ShowMark(Vec3 startPos);

    // The press on the tool.
    virtual void DragStart();
    virtual void BackHomeSetting(float duration);
    // The end of the way home: the icon back, and the mark when finished.
    void HomeReached();

    void remapAfterClone(const CloneMap& map) override;

private:
    void showPictures(bool held);
    void revealMark(const Vec3* startPos);
};

// A tool that also shows an arrow button (the turning button of the button
// kit, or any object set as btn) while it is held.
class DragItemWithArrowBtn : public DragItem {
    FL_COMPONENT(DragItemWithArrowBtn, DragItem)

    static constexpr float kButtonFadeSeconds = 0.2f;

    Handle<GameObject> btn;

    void start() override;
    void DragStart() override;
    void BackHomeSetting(float duration) override;

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
