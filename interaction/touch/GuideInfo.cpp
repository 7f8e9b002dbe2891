#include "interaction/touch/GuideInfo.h"

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "interaction/guide/Guide.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/VectorTools.h"

namespace fl {
namespace {

// The scene's guide (the tutorial hand, its tapping finger, the arrow and
// the rings): shows a guide record, or takes every guide away when there is
// none. A scene without a guide shows nothing.
void callSceneGuide(const GuideInfo* show) {
    Guide* guide = Guide::Instance();
    if (!guide) {
        log::debug("GuideInfo: the scene has no guide to show");
        return;
    }
    if (!show) {
        guide->End();
        return;
    }
    switch (show->guideType) {
    case GuideType::Click:
        guide->CreateAt(show->clickTran.get());
        return;
    case GuideType::Arrow:
        guide->CreateArrowAt(show->arrowTran.get());
        return;
    case GuideType::Drag:
        guide->CreateAt(show->dragItemTran.get(), show->dragTargetTran.get());
        return;
    case GuideType::Null:
    case GuideType::Shake:
        return;
    }
}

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
