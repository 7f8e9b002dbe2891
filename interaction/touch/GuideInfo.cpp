#include "interaction/touch/GuideInfo.h"

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/VectorTools.h"

namespace fl {
namespace {

// ---- The scene's guide (the tutorial hand, its tapping finger, the arrow
// and the rings) is not in the game yet. Every call the touch helpers make
// to it goes through this one hook, which does nothing until the guide is
// there: a guide record to show (Click: a tapping hand at clickTran; Arrow: a
// bouncing arrow at arrowTran; Drag: a hand sliding from dragItemTran to
// dragTargetTran), or none to take every guide away.
void callSceneGuide(const GuideInfo* /*show*/) {}

}  // namespace

void GuideInfo::Play() const {
    switch (guideType) {
    case GuideType::Null:
        return;
    case GuideType::Shake:
        // The shake needs no guide: it is the object's own "not now" wobble.
        if (GameObject* target = shakeTran.get())
            MyUGUI::PunchRotation(target);
        else
            log::warn("GuideInfo: a shake guide without an object to shake");
        return;
    case GuideType::Click:
    case GuideType::Arrow:
    case GuideType::Drag:
        callSceneGuide(this);
        return;
    }
}

void GuideInfo::End() { callSceneGuide(nullptr); }

void GuideInfo::ArrowAt(GameObject* at) {
    if (!at) return;
    GuideInfo arrow;
    arrow.guideType = GuideType::Arrow;
    arrow.arrowTran = at;
    arrow.Play();
}

void GuideInfo::ArrowAtClosest(GameObject* from, const std::vector<Handle<GameObject>>& entries) {
    if (!from) return;
    std::vector<Transform*> candidates;
    for (const Handle<GameObject>& entry : entries)
        if (GameObject* o = entry.get()) candidates.push_back(&o->transform());
    if (Transform* closest = VectorTools::GetClosestTran(&from->transform(), candidates)) ArrowAt(&closest->gameObject());
}

void GuideInfo::remap(const CloneMap& map) {
    shakeTran = map.remap(shakeTran);
    clickTran = map.remap(clickTran);
    arrowTran = map.remap(arrowTran);
    dragItemTran = map.remap(dragItemTran);
    dragTargetTran = map.remap(dragTargetTran);
}

}  // namespace fl
