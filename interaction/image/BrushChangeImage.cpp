/*
 * Listens for the picture's finishEvent and passes it on through Finish(), which can also be run
 * by itself as an op.
 */
#include "interaction/image/BrushChangeImage.h"

#include "engine/core/game_object.h"
#include "interaction/image/ImageChange2.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl {

FL_REGISTER_COMPONENT(BrushChangeImage) { t.op("Finish", &BrushChangeImage::Finish); }

void BrushChangeImage::start() {
    GameObject* picture = ImageTrigger.get();
    if (!picture) return;
    // The listener holds a handle, not a bare pointer, because it sits on another object and may
    // be called after this component has gone.
    picture->getOrAddComponent<ImageChange2>()->finishEvent.addListener([self = Handle<BrushChangeImage>(this)] {
        if (BrushChangeImage* b = self.get()) b->Finish();
    });
}

// Unset objects are skipped, but the message and the event go out regardless. Each call moves the
// sequences on again.
void BrushChangeImage::Finish() {
    if (GameObject* brush = BrushDragItem.get())
        if (auto* sequence = brush->getComponent<UIInteractiveManager>()) sequence->PlayNext();
    if (GameObject* button = StartBtn.get())
        if (auto* sequence = button->getComponent<UIInteractiveManager>()) sequence->PlayNext();
    finMsg.SendMessage();
    finEvent.invoke();
}

void BrushChangeImage::remapAfterClone(const CloneMap& map) {
    StartBtn = map.remap(StartBtn);
    BrushDragItem = map.remap(BrushDragItem);
    ImageTrigger = map.remap(ImageTrigger);
    // The message's target needs remapping as well, or a clone would keep signalling the
    // original's target.
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
