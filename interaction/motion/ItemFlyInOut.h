#pragma once
// Presents a tool: it flies in, waits for the player to drag it to its
// stand-by place, is used, and flies out.
//
//   Play / FlyIn    the presenter shows; the slot (what carries the tool)
//                   jumps to startPos and flies to inPos in 0.5 s ("物品入场");
//                   the tool follows the finger, and dropped on standByPos it
//                   sends "StandBy" here
//   StandBy         the slot goes to standByPos in 0.5 s; then "Click"
//                   follows by itself after 0.5 s (ItemAutoPlay) or at the
//                   next press on the tool
//   Click           the slot goes to usePos (place and turn) in 0.5 s and
//                   "MainItemPlay" follows, at once when there is no usePos
//   MainItemPlay    the tool is told "Play"; "MoveOutScreen" follows after
//                   PlayingTime s (never, when it is negative)
//   MoveOutScreen   the small-success sound; the slot flies to outPos in
//                   0.5 s ("物品离场"), then Finish; Finish at once without outPos
//   Finish          the presenter hides and stops taking touches; finishMessage
//
// GuideShow points the guide's arrow at the tool until the next press on it
// (GuideHide takes it away).
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "runtime/MyMessage.h"

#include <functional>

namespace fl {

class PointerDown;

class ItemFlyInOut : public Component {
    FL_COMPONENT(ItemFlyInOut, Component)

    static constexpr float kMoveSeconds = 0.5f;

    Handle<GameObject> startPos;
    Handle<GameObject> inPos;
    Handle<GameObject> standByPos;
    Handle<GameObject> usePos;
    Handle<GameObject> outPos;
    // The tool.
    Handle<GameObject> mainItem;
    // What carries the tool in and out.
    Handle<GameObject> mainItemSlot;
    // Use the tool as soon as it stands by (else when it is pressed).
    bool ItemAutoPlay = true;
    // Seconds the tool plays before the presenter leaves; negative: it stays.
    float PlayingTime = 5.0f;
    MyMessage finishMessage;

    void start() override;

    void Play() { FlyIn(); }
    void FlyIn();
    void StandBy();
    void Click();
    void MainItemPlay();
    void MoveOutScreen();
    void Finish();
    void GuideShow();
    void GuideHide();

    void remapAfterClone(const CloneMap& map) override;

private:
    // The finger-following drag of the tool to standByPos, which ends with
    // "StandBy" sent here (see ItemFlyInOut.cpp).
    void attachFollower();
    void removeFollower();
    tween::Tween slotTo(const Handle<GameObject>& where, const char* what);
    // Presses on the tool: the presenter listens while it waits for one.
    ListenerId listenForPress(std::function<void()> fn);
    void stopListening(ListenerId& id);

    Handle<PointerDown> m_press;
    bool m_addedPress = false;
    ListenerId m_clickListener = 0;
    ListenerId m_guideListener = 0;
    bool m_shown = false;
};

}  // namespace fl
