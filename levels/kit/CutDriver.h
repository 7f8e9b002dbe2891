#pragma once
// "Saw along an opening": a saw waits in its tool slot; the child drags it
// onto the opening's start mark and lets the saw do the rest. The saw runs
// round the opening, comes home, the opening's marks fade away, and the
// level hears that the opening is cut.
//
//   <Saw> (in its slot)    picture + DragItem (picked up by a press, back home
//                          when dropped short) + the waypoint mover
//                          (UIMovePath over the opening's waypoints)
//     display              the blade picture, with its back-and-forth (UIMoveAnim)
//     Trigger              ItemActionTrigger: the saw reaching the first
//                          waypoint sends the saw "AnimPlay" (the level's saw
//                          animation answers it) and plays the driver
//     Mark                 (with a mark) the tick, shown by the level
//   <Driver>               a step sequence, started when the saw arrives:
//     Wait                 2.3 s: the saw's run round the opening
//     Home                 the saw goes back to its slot ("BackHome")
//     Clear                the opening's marks fade out
//     Open                 the sawn opening shows
//     Report               the level's step (the opening is cut)
//
//   kit::CutDriver saw = kit::buildCutDriver(parts);
//   saw.saw->addComponent<Lv1_2JuAnim>() ... (the level's animation of the saw)
#include "engine/core/math.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class DragItem;
class GameObject;
class ItemActionTrigger;
class UIInteractiveManager;
class UIMoveAnim;
class UIMovePath;

namespace kit {

struct CutDriverParts {
    std::string sawName;             // "JuUI1"
    GameObject* slot = nullptr;      // the saw's home: it rests at the slot's origin
    std::string sawSprite;
    Vec2 sawSize{220, 120};
    bool autoPlay = false;           // usable from the start (no step plays it)
    bool shownAtStart = false;       // the first saw of a slot; the others wait hidden
    bool withMark = false;           // a tick "Mark" the level shows
    std::string markSprite;
    std::vector<GameObject*> waypoints;           // round the opening; the first is the start mark
    std::vector<float> times{0, 0.6f, 0.6f, 0.6f};  // to reach each waypoint
    std::string driverName;          // "CutDriverR"
    GameObject* driverParent = nullptr;
    GameObject* marks = nullptr;     // faded out once the opening is cut (optional)
    GameObject* opening = nullptr;   // the cut opening, shown then (a ViewItemDisplay; optional)
    MyMessage report;                // the level's step, last
};

struct CutDriver {
    GameObject* saw = nullptr;
    GameObject* display = nullptr;
    DragItem* dragItem = nullptr;
    UIMovePath* path = nullptr;
    UIMoveAnim* sawing = nullptr;
    ItemActionTrigger* trigger = nullptr;
    UIInteractiveManager* driver = nullptr;
};

inline constexpr float kCutSeconds = 2.3f;
inline constexpr float kSawStroke = 15;        // the blade's back-and-forth, UI units
inline constexpr float kSawStrokeSeconds = 0.12f;

CutDriver buildCutDriver(const CutDriverParts& parts);

}  // namespace kit
}  // namespace fl
