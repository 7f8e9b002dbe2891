#pragma once
// The level's progress bar: how far a rubbing, filling or holding task has
// come, shown while the task runs.
//
//   ProgressBar::Instance()->ShowWithZero();        // the task begins
//   ProgressBar::Instance()->UpdateValue(0.4f, 0.2f); // as the amount grows
//   ProgressBar::Instance()->Hide(false);           // done
//
// ProgressBar is a slider that glides to each new value; ProgressBar2 is a
// fill image with a marker riding on its front and an event raised (at most
// twice a second) as the value changes. Both come and go through the
// ViewItemDisplay on their object (added when missing) and are shown at most
// once at a time: a second ShowWithZero() while shown leaves the value alone.
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "runtime/Singleton.h"

#include <vector>

namespace fl {

class ParticleSystem;
class ProgressBarDisplay;
class ViewItemDisplay;

namespace ui {
class Slider;
}

class ProgressBar : public Singleton<ProgressBar> {
    FL_COMPONENT(ProgressBar, Singleton<ProgressBar>)

    Handle<ui::Slider> slider;  // value 0..1
    // The effects below the bar, collected when it starts.
    std::vector<Handle<ParticleSystem>> particleSystems;
    bool isShowing = false;

    void start() override;

    // False when already showing; otherwise shows the bar and starts its
    // effects.
    bool Show();
    // Show(), and only when it was not showing yet, the value 0.
    virtual void ShowWithZero();
    // The value glides to `value` over `duration`, replacing a glide under way.
    virtual void UpdateValue(float value, float duration);
    // Only when showing: hides the bar and stops its effects (`check` has no
    // effect).
    virtual void Hide(bool check);

    void remapAfterClone(const CloneMap& map) override;

protected:
    ViewItemDisplay* viewDisplay();
};

class ProgressBar2 : public ProgressBar {
    FL_COMPONENT(ProgressBar2, ProgressBar)

    static constexpr const char* kValueEventKey = "UpdateValue";
    static constexpr float kValueEventInterval = 0.5f;

    Handle<ProgressBarDisplay> display;
    // Optional: a marker on the front of the fill, from headImgStartPos
    // (empty) to headImgEndPos (full).
    Handle<GameObject> headImg;
    Handle<GameObject> headImgStartPos;
    Handle<GameObject> headImgEndPos;
    // Raised as the value changes, at most once every 0.5 s.
    Event valueChangeEvent;

    void ShowWithZero() override;
    void UpdateValue(float value, float duration) override;
    void Hide(bool check) override;

    void remapAfterClone(const CloneMap& map) override;

private:
    void moveHead(float value, float duration);
};

}  // namespace fl
