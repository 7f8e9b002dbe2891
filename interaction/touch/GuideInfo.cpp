#include "interaction/touch/GuideInfo.h"

#include "engine/core/log.h"
#include "ui/helpers/MyUGUI.h"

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

void GuideInfo::remap(const CloneMap& map) {
    shakeTran = map.remap(shakeTran);
    clickTran = map.remap(clickTran);
    arrowTran = map.remap(arrowTran);
    dragItemTran = map.remap(dragItemTran);
    dragTargetTran = map.remap(dragTargetTran);
}

}  // namespace fl
