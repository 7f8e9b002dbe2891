#pragma once
// Shows and hides a whole panel made of named groups: group after group,
// element after element, with a fixed stagger.
//
// The groups are built from the panel's children named "group_<suffix>";
// the suffix picks the group's presets (fade, fadefast, move, moveright,
// spring, anything else scales). Showing plays the groups in order, each
// element `delayTimeCoefficient` after the previous one of its group; the
// next group starts when the current group's last element starts moving (or,
// with `playNextGroupWhenFinish`, when it has arrived). Hiding plays them back,
// last group first. Every element returns to the resting state recorded when
// the panel was created.
//
// A new Show() or Hide() takes over from a chain still running: the earlier
// chain's tweens are stopped and it goes no further, so the panel always ends
// in the state last asked for and `finishDelegate` reports that one.
//
// Nothing runs per frame.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/tween/tween.h"
#include "ui/views/ViewItem.h"

#include <functional>
#include <string>
#include <vector>

namespace fl {

class Transform;

class ViewDisplay : public Component {
    FL_COMPONENT(ViewDisplay, Component)

    std::vector<ViewItem> viewItems;  // the groups, in order
    int currentIndex = 0;             // the group being animated
    bool HideAtStart = true;
    // Build the groups from the children when `viewItems` is empty.
    bool AutoGetItems = true;
    // Put the panel at the origin of its parent when created.
    bool UseStartPos = true;
    // Called at the end of a show and of a hide.
    EventList<> finishDelegate;
    // The presets of "move" groups: 0 MoveInAnim2 / MoveOutAnim2, 1 MoveInAnim / MoveOutAnim.
    int defaultAnimIndex = 0;
    float SoundDelayTime = 0.1f;  // delay of the show sound "chuxian"
    float delayTimeCoefficient = 0.25f;  // stagger within a group, seconds
    std::string startName = "group_";
    std::string moveKey = "move";
    std::string moveRight = "moveright";
    std::string fadeKey = "fade";
    std::string fadeFastKey = "fadefast";
    std::string springKey = "spring";
    bool playNextGroupWhenFinish = false;

    // The panel's canvas-group alpha is above 0.9.
    bool isShowing() const;
    float delayTime() const { return delayTimeCoefficient; }

    void Show();
    void ShowAndPlay() { Show(); }
    // Last group first.
    void Hide();
    // Every element transparent, colliders off, the panel lets touches through.
    void HideImmediately();
    // The group steps.
    void ShowNext(bool instantAnimation = false);
    void HideNext(bool instantAnimation = false);
    // Builds the groups from the children and records their resting states.
    void UpdateItem();
    // Enables or disables the 2D colliders on `parentTran` and every child
    // below it, depth first, except the subtrees of children that carry a
    // ViewDisplay of their own (a nested panel keeps control of its colliders).
    static void ColliderEnable(Transform* parentTran, bool enable);

    void awake() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    // Starts a new chain: the running one (its tweens and its next steps) ends.
    void NewChain();
    void FinishShow();
    void FinishHide();
    // The next group step of the chain, run from a tween's callback.
    std::function<void()> Next(bool show, bool instantAnimation);
    void PresetsFor(const std::string& groupName, ViewItem& group) const;

    std::vector<tween::Tween> m_tweens;  // started by the running chain
};

}  // namespace fl
