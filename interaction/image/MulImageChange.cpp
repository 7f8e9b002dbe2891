/*
 * Spaces out the completion tests of one ImageChange and switches the picture it works on.
 * Contacts from the TriggerActivation reach OnContact, which paints at once and schedules a test;
 * update() runs that test through FinishCheck when it is due. The paths that need the picture get
 * it from imageChange(), which configures it when first found.
 */
#include "interaction/image/MulImageChange.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "interaction/image/ImageChange.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/triggers/TriggerActivation.h"

namespace fl {

FL_REGISTER_COMPONENT(MulImageChange) {
    t.op("ChangeImage", static_cast<void (MulImageChange::*)(GameObject*)>(&MulImageChange::ChangeImage));
    t.op("CompletionImage", &MulImageChange::CompletionImage);
}

ImageChange* MulImageChange::imageChange() {
    if (ImageChange* known = m_image.get()) return known;
    auto* found = gameObject().getComponent<ImageChange>();
    if (!found) return nullptr;
    m_image = found;
    // Copied only when the component is first found, so a later change to completionStandard here
    // does not reach the picture.
    found->completionStandard = completionStandard;
    found->finishMessage = MyMessage(&gameObject(), "CompletionImage", "MulImageChange");
    return found;
}

void MulImageChange::start() {
    imageChange();
    if (auto* area = gameObject().getComponent<TriggerActivation>())
        area->OnTrigger.addListener([self = Handle<MulImageChange>(this)](Vec3 pos, GameObject* go) {
            if (MulImageChange* m = self.get()) m->OnContact(pos, go);
        });
}

void MulImageChange::OnContact(Vec3 pos, GameObject* go) {
    // Only the first contact sets the time: touches at 5.0 and 5.6 share one test at 6.0, so
    // steady rubbing cannot keep putting it off.
    if (!needCheck) {
        needCheck = true;
        nextCheckTime = Time::time() + kCheckDelay;
    }
    if (ImageChange* picture = imageChange()) picture->DisplayOriginColor(pos, go, false);
}

void MulImageChange::update() {
    if (!needCheck || Time::time() < nextCheckTime) return;
    needCheck = false;
    if (ImageChange* picture = imageChange()) picture->FinishCheck();
}

void MulImageChange::ChangeImage(GameObject* go) {
    const auto* info = go ? go->getComponent<GameObjectInfo>() : nullptr;
    if (!info) return;
    for (const Handle<ui::Image>& entry : allImageNew) {
        ui::Image* candidate = entry.get();
        if (candidate && candidate->gameObject().name() == info->valueName) {
            ImageName = candidate->gameObject().name();
            ChangeImage(candidate);
            return;
        }
    }
}

void MulImageChange::ChangeImage(ui::Image* image) {
    if (!image || image == currectImage.get()) return;
    ImageChange* picture = imageChange();
    if (!picture) return;
    if (picture->completion > 0) {
        // The old picture must be filled before the swap, while the component still works on it.
        picture->DisplayOriginColor();
        CompleteMessage.SendMessage();
    }
    picture->ChangeImage(image);
}

void MulImageChange::CompletionImage() { CompleteMessage.SendMessage(); }

void MulImageChange::remapAfterClone(const CloneMap& map) {
    for (auto& h : allImageNew) h = map.remap(h);
    currectImage = map.remap(currectImage);
    lastImage = map.remap(lastImage);
    for (auto& h : display2HideImgList) h = map.remap(h);
    CompleteMessage.TargetGO = map.remap(CompleteMessage.TargetGO);
    // Dropped rather than remapped, so the clone's next imageChange() finds its own component and
    // points the finish message at the clone.
    m_image = {};
}

}  // namespace fl
