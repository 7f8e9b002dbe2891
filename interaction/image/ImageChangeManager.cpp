/*
 * Listens to one ImageChange2 and passes its finish on to two UIInteractiveManager sequences.
 * start() subscribes to the picture's finishEvent, so Finish() runs from there or through its
 * registered operation. It keeps no record of earlier calls: each one raises finEvent and advances
 * both sequences again.
 */
#include "interaction/image/ImageChangeManager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/image/ImageChange2.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl {

FL_REGISTER_COMPONENT(ImageChangeManager) {
    t.op("Play", &ImageChangeManager::Play);
    t.op("Finish", &ImageChangeManager::Finish);
}

namespace {
UIInteractiveManager* sequenceOf(const Handle<GameObject>& node) {
    GameObject* o = node.get();
    return o ? o->getComponent<UIInteractiveManager>() : nullptr;
}
}  // namespace

void ImageChangeManager::start() {
    if (GameObject* picture = imageTran.get())
        if (auto* paint = picture->getComponent<ImageChange2>())
            paint->finishEvent.addListener([self = Handle<ImageChangeManager>(this)] {
                // The handle is resolved when the event fires, so a manager that is gone by then
                // is skipped.
                if (ImageChangeManager* m = self.get()) m->Finish();
            });
}

void ImageChangeManager::Play() {
    if (UIInteractiveManager* button = sequenceOf(startUI)) button->Play();
}

void ImageChangeManager::Finish() {
    finEvent.invoke();
    log::info("ImageChangeManager.Finish");
    if (UIInteractiveManager* button = sequenceOf(startUI)) button->PlayNext();
    if (UIInteractiveManager* tool = sequenceOf(dragTool)) tool->PlayNext();
}

void ImageChangeManager::remapAfterClone(const CloneMap& map) {
    imageTran = map.remap(imageTran);
    startUI = map.remap(startUI);
    dragTool = map.remap(dragTool);
}

}  // namespace fl
