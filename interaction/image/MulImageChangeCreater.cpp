/*
 * Switches between several ImageChange2 pictures and tells listeners when one is done. A press on
 * a choice button reaches ChangeImage, which settles a partly painted previous picture, rewires
 * the finishEvent listeners and then moves currentImageIndex. CompletionImage is reached from that
 * switch and from the chosen picture's own finishEvent. Play and Finish show and hide the same two
 * views.
 */
#include "interaction/image/MulImageChangeCreater.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/image/ImageChange2.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

#include <memory>

namespace fl {

FL_REGISTER_COMPONENT(MulImageChangeCreater) {
    t.op("Play", &MulImageChangeCreater::Play);
    t.op("Finish", &MulImageChangeCreater::Finish);
    t.op("ChangeImage", &MulImageChangeCreater::ChangeImage);
    t.op("CompletionImage", &MulImageChangeCreater::CompletionImage);
    t.op("StartNewImage", &MulImageChangeCreater::StartNewImage);
}

ImageChange2* MulImageChangeCreater::currentImage() const {
    // Covers the initial -1 as well as an index past the array, so callers need only test for
    // null.
    if (currentImageIndex < 0 || currentImageIndex >= static_cast<int>(imageDisplayArray.size())) return nullptr;
    return imageDisplayArray[currentImageIndex].get();
}

void MulImageChangeCreater::start() {
    for (int i = 0; i < static_cast<int>(imageSelectArray.size()); ++i) {
        GameObject* button = imageSelectArray[i].get();
        if (!button) continue;
        button->getOrAddComponent<PointerDown>()->trigger.addListener([self = Handle<MulImageChangeCreater>(this), i] {
            if (MulImageChangeCreater* c = self.get()) c->ChangeImage(i);
        });
    }
}

void MulImageChangeCreater::completeWithCheer(ImageChange2* picture) {
    // Filling the picture this way sets its completion to 1 but does not go through its Finish(),
    // so finishEvent stays silent and ChangeImage has to call CompletionImage itself.
    picture->DisplayOriginColor();
    if (ParticleManager* particles = ParticleManager::Instance()) particles->Success(&picture->gameObject());
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
}

void MulImageChangeCreater::ChangeImage(int imgIndex) {
    if (imgIndex == currentImageIndex) return;
    ImageChange2* previous = currentImage();
    // Completion 0 means untouched and 1 means already done; only a value between them, such as
    // 0.4, is settled here.
    if (previous && previous->completion > 0 && previous->completion < 1) {
        CompletionImage();
        completeWithCheer(previous);
        startNewEvent.invoke();
    }
    for (int j = 0; j < static_cast<int>(imageDisplayArray.size()); ++j) {
        ImageChange2* picture = imageDisplayArray[j].get();
        if (!picture) continue;
        // Clears every picture, so choosing one again does not report its completion twice.
        // Listeners added to finishEvent by other code are removed as well.
        picture->finishEvent.removeAllListeners();
        GameObject& go = picture->gameObject();
        if (j == imgIndex) {
            go.setActive(true);
            go.transform().setAsLastSibling();
            // The lambda needs its own id to unsubscribe, but the id is known only once
            // addListener returns. The shared integer is filled in afterwards and read when the
            // event fires.
            auto id = std::make_shared<ListenerId>(0);
            *id = picture->finishEvent.addListener([self = Handle<MulImageChangeCreater>(this),
                                                    shown = Handle<ImageChange2>(picture), id] {
                if (MulImageChangeCreater* c = self.get()) c->CompletionImage();
                if (ImageChange2* p = shown.get()) p->finishEvent.removeListener(*id);
            });
        } else {
            // Only the picture just left stays active besides the new one: choosing 0, 1 and 2 in
            // turn deactivates 0 at the third choice.
            go.setActive(picture == previous);
        }
    }
    currentImageIndex = imgIndex;
}

void MulImageChangeCreater::CompletionImage() {
    log::info("CompletionImage");
    completionEvent.invoke();
}

void MulImageChangeCreater::StartNewImage() { startNewEvent.invoke(); }

void MulImageChangeCreater::Play() {
    for (GameObject* o : {imageSelectView.get(), dragItemParent.get()})
        if (o)
            if (auto* view = o->getComponent<ViewItemDisplay>()) view->Show();
}

void MulImageChangeCreater::Finish() {
    // Unlike a switch, this raises neither completionEvent nor startNewEvent.
    if (ImageChange2* picture = currentImage(); picture && picture->completion > 0 && picture->completion < 1)
        completeWithCheer(picture);
    for (GameObject* o : {imageSelectView.get(), dragItemParent.get()})
        if (o)
            if (auto* view = o->getComponent<ViewItemDisplay>()) view->Hide();
    MySuperInvoke::Run(kFinishDelay, [self = Handle<MulImageChangeCreater>(this)] {
        if (MulImageChangeCreater* c = self.get()) c->finEvent.invoke();
    });
}

void MulImageChangeCreater::remapAfterClone(const CloneMap& map) {
    for (auto& h : imageSelectArray) h = map.remap(h);
    for (auto& h : imageDisplayArray) h = map.remap(h);
    imageSelectView = map.remap(imageSelectView);
    dragItemParent = map.remap(dragItemParent);
    imageDisplayParent = map.remap(imageDisplayParent);
    imageSelectParent = map.remap(imageSelectParent);
    for (auto& h : dragItemArray) h = map.remap(h);
}

}  // namespace fl
