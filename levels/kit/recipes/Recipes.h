#pragma once
// The standard ways a child works with a tool or a piece in a level, each
// built by one call. A tool root rests at its slot's origin (tools return
// to local zero), carries the tool's step sequence and a tick "Mark" child;
// its steps sit on children "s1", "s2", ... (one receiver per message name
// on an object), and the step that tells the level is the last one, so a
// level that pushes the sequence on in answer never skips a step.
//
//   tapTool        tap the tool: the level hears `notify` on the tap
//   dragTool       drag the tool onto a target; let go beside it and it glides home
//   rubTool        rub areas with the tool's tip, counting contacts
//   traceControl   trace a chain of arrows with one finger (hidden until played)
//   dropSet        drag N pieces onto N slots; the last one sends `finish`
//   dialoguePanel  the spirits talk, one tap per bubble
//   dragItemTool   pick a reusable tool up and touch a point with it
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "levels/kit/ToolStrip.h"
#include "runtime/MyMessage.h"

#include <string>
#include <utility>
#include <vector>

namespace fl {
class ArrowOrbitBtn;
class DragItem;
class FollowMouse;
class ItemActionTrigger;
class PlotDialogueDisplayCreater;
class RepeatedlyDragItemToChange;
class StepFinish;
class UIInteractiveManager;
}  // namespace fl

namespace fl::kit {

// ---- Tool roots
struct Tool {
    GameObject* root = nullptr;
    UIInteractiveManager* sequence = nullptr;
    GameObject* mark = nullptr;  // the tick, hidden until the level or the finish shows it
};
// A tool in `slot`: its icon, a canvas group, a sequence the level plays
// (not at start), the "not now" shake on a tap out of turn, and its Mark.
// Without an icon the tool takes touches on an invisible picture (a tool
// drawn from parts of its own, such as scissors with their blades).
Tool toolRoot(const std::string& name, GameObject* slot, const std::string& icon, Vec2 size = kToolSize);

// ---- Tap the tool
struct TapOptions {
    // The level shows the tick (ShowMark) rather than the finish.
    bool markWhenCall = true;
    // A last step that waits until the level sends "PlayNext" (the tick then
    // comes at that moment, with markWhenCall false).
    bool waitForLevel = false;
};
Tool tapTool(const std::string& name, GameObject* slot, const std::string& icon, const MyMessage& notify,
             const TapOptions& options = {});

// ---- Drag the tool onto a target
struct DragOptions {
    // Sent when the tool reaches the target (to an animator on the tool, say).
    MyMessage actionMessage{};
    // Seconds between reaching the target and the tool going home.
    float actionWaitTime = 0;
    bool markWhenFinish = true;
    // Reach radius in world units; the target's width x 0.01 when not given.
    float reach = -1;
    // The tool glides back into its slot after reaching the target (false:
    // it stays where it landed, a pole through its loops, say).
    bool returnHome = true;
    // The tool's size (the strip's tool size when not given).
    Vec2 size = kToolSize;
};
Tool dragTool(const std::string& name, GameObject* slot, const std::string& icon, GameObject* target,
              const MyMessage& notify, const DragOptions& options = {});
// The drag step of a drag tool (to set more of it).
FollowMouse* dragStep(const Tool& tool);

// ---- Rub areas with the tool
struct RubOptions {
    // Sent for every counted contact (a counting level).
    MyMessage inTrigger{};
    // Seconds of rubbing for ten contacts.
    float duration = 1.0f;
    // Ten contacts finish the tool by themselves; false when the level pushes
    // it on itself.
    bool useTriggerValue = true;
    std::string effectTemplate{};
    std::string sound = "shua";
    bool markWhenFinish = true;
};
// The tool's tip is a child "Tip" at `tip` from the icon's centre. `notify`
// may be empty (no target): the tool then just finishes.
Tool rubTool(const std::string& name, GameObject* slot, const std::string& icon, const std::vector<GameObject*>& areas,
             Vec2 tip, const MyMessage& notify, const RubOptions& options = {});
// Makes `area` a rub area of `size` (a trigger with its box).
void rubArea(GameObject* area, Vec2 size);

// ---- Trace the arrows
// A chain of arrow segments at `pos` in `parent`, one at each point of `path`
// (UI units from `pos`) pointing along the way; hidden and deaf until the
// level plays it; `finish` is sent when it is traced.
ArrowOrbitBtn* traceControl(const std::string& name, GameObject* parent, Vec2 pos, const std::vector<Vec2>& path,
                            const MyMessage& finish);

// ---- Drag pieces onto slots
struct DropSet {
    GameObject* game = nullptr;
    GameObject* pieces = nullptr;
    GameObject* slots = nullptr;
    RepeatedlyDragItemToChange* drag = nullptr;
    StepFinish* finish = nullptr;
};
// The game object `name` in `parent`, its "Pieces" (deaf until the game is
// played), and its slots under `slotParent` (a "Slots" node made there).
DropSet dropSet(const std::string& name, GameObject* parent, GameObject* slotParent, const MyMessage& finish);
// A piece to drag, at `pos` in the set's pieces.
GameObject* dropPiece(DropSet& set, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size);
// A slot taking one piece: its outline shows until a piece lands, then the
// piece drawn in place (`filledSprite`) with a sparkle and a sound, and the
// dropped piece fades away. Deaf until the game is played. An empty
// `outlineSprite` draws no outline.
GameObject* dropSlot(DropSet& set, const std::string& name, const std::string& outlineSprite,
                     const std::string& filledSprite, Vec2 pos, Vec2 size);

// ---- The spirits talk
struct DialogueSpeaker {
    std::string sprite{};
    Vec2 pos{};
    Vec2 size{};
    float hover = 10;  // how far the spirit bobs up and down
};
struct DialogueLine {
    int speaker = 0;  // 0 on the left, 1 on the right
    std::string textKey{};
};
// A full-screen panel `name` in `canvas`: "Char1", "Char2", one bubble "T1",
// "T2", ... per line beside its speaker, its words typing themselves, and
// the invisible "nextBtn" that takes the taps.
PlotDialogueDisplayCreater* dialoguePanel(const std::string& name, GameObject* canvas,
                                          const std::vector<DialogueSpeaker>& speakers,
                                          const std::vector<DialogueLine>& lines);

// ---- A reusable tool touching points
struct DragItemOptions {
    bool autoPlay = false;
    bool markWhenCall = true;
    // Each point's own receiver of `reach`, in the order of the points (the
    // reach message's target then hears none); `finish` after the last.
    std::vector<GameObject*> receivers{};
};
struct DragItemTool {
    GameObject* root = nullptr;
    DragItem* item = nullptr;
    ItemActionTrigger* trigger = nullptr;
    GameObject* mark = nullptr;
};
// Each point of `points` reached sends `reach` (its message name, to its
// target or to the point's receiver) with the tool; `finish` after the last.
DragItemTool dragItemTool(const std::string& name, GameObject* slot, const std::string& icon,
                          const std::vector<GameObject*>& points, const MyMessage& reach, const MyMessage& finish,
                          const DragItemOptions& options = {});

}  // namespace fl::kit
