#pragma once
// Shows how far the picture on this object has been rubbed on the level's
// progress bar: the bar appears from zero at the first test, follows
// completion / completionStandard (gliding 0.2 s), and goes the first time
// the picture is done.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class ImageChange;

class ImageChangeCompletion : public Component {
    FL_COMPONENT(ImageChangeCompletion, Component)

    static constexpr float kGlideSeconds = 0.2f;

    Handle<ImageChange> imageChange;
    bool isShowing = false;
    bool isFinish = false;

    void start() override;
    void OnValue(float completion);

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
