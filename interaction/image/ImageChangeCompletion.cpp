/*
 * Passes the completion of an ImageChange on to the shared ProgressBar. start() finds the picture
 * if none is set and subscribes to its ValueChangeEvent, so each value lands in OnValue. The
 * isShowing and isFinish flags are never reset here, so one instance shows and hides the bar once.
 */
#include "interaction/image/ImageChangeCompletion.h"

#include "engine/core/game_object.h"
#include "interaction/image/ImageChange.h"
#include "ui/results/ProgressBar.h"

namespace fl {

FL_REGISTER_COMPONENT(ImageChangeCompletion) { t.op("OnValue", &ImageChangeCompletion::OnValue); }

void ImageChangeCompletion::start() {
    if (!imageChange) imageChange = gameObject().getComponent<ImageChange>();
    if (ImageChange* picture = imageChange.get())
        picture->ValueChangeEvent.addListener([self = Handle<ImageChangeCompletion>(this)](float value) {
            if (ImageChangeCompletion* c = self.get()) c->OnValue(value);
        });
}

void ImageChangeCompletion::OnValue(float completion) {
    ProgressBar* bar = ProgressBar::Instance();
    const ImageChange* picture = imageChange.get();
    if (!bar || !picture) return;
    if (!isShowing) {
        isShowing = true;
        bar->ShowWithZero();
    }
    // With a standard of 0.8, completion 0.4 fills half the bar; a standard of zero or less counts
    // as 1, which avoids dividing by zero.
    const float standard = picture->completionStandard > 0 ? picture->completionStandard : 1.0f;
    bar->UpdateValue(completion / standard, kGlideSeconds);
    if (completion >= 1 && !isFinish) {
        isFinish = true;
        bar->Hide(false);
    }
}

void ImageChangeCompletion::remapAfterClone(const CloneMap& map) { imageChange = map.remap(imageChange); }

}  // namespace fl
