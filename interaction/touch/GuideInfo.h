#pragma once
// A reminder set up in the scene on a component that waits for the player
// (a tap, a drag): which kind of guide shows what to do, and the spots it
// points at. A step plays it when the player has done nothing for a while.
//
//   Null    nothing
//   Shake   the "not now" shake of shakeTran
//   Click   a tapping hand on clickTran
//   Arrow   a bouncing arrow on arrowTran
//   Drag    a hand sliding from dragItemTran to dragTargetTran
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace fl {

class GameObject;

enum class GuideType : std::int32_t {
    Null = 0,
    Shake = 1,
    Click = 2,
    Arrow = 3,
    Drag = 4,
};

struct GuideInfo {
    GuideType guideType = GuideType::Null;
    Handle<GameObject> shakeTran;
    Handle<GameObject> clickTran;
    Handle<GameObject> arrowTran;
    Handle<GameObject> dragItemTran;
    Handle<GameObject> dragTargetTran;

    bool isNull() const { return guideType == GuideType::Null; }

    // Shows this guide (again: a second call restarts it).
    void Play() const;
    // Takes every guide of the scene away.
    static void End();
    // A bouncing arrow on `at` (nothing for none).
    static void ArrowAt(GameObject* at);
    // The arrow on the entry nearest to `from` among those that still have a
    // 2D collider (the earlier on a tie); nothing when none has.
    static void ArrowAtClosest(GameObject* from, const std::vector<Handle<GameObject>>& entries);

    // A copied component's guide points into the copied tree.
    void remap(const CloneMap& map);
};

}  // namespace fl
