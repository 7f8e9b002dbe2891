#pragma once
// A choice of pictures to paint over: a tap on choice button i brings
// picture i (an ImageChange2) to the front. Leaving a picture partly painted
// completes it with sparkles and "小成功" (completionEvent, startNewEvent);
// the picture that was current stays shown under the new one. Finish() puts
// the choices and the brushes away and raises finEvent half a second later.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

#include <vector>

namespace fl {

class GameObject;
class ImageChange2;

class MulImageChangeCreater : public Component {
    FL_COMPONENT(MulImageChangeCreater, Component)

    static constexpr float kFinishDelay = 0.5f;

    std::vector<Handle<GameObject>> imageSelectArray;
    std::vector<Handle<ImageChange2>> imageDisplayArray;
    Handle<GameObject> imageSelectView;
    Handle<GameObject> dragItemParent;
    int currentImageIndex = -1;
    EventList<> startNewEvent;
    EventList<> completionEvent;
    EventList<> finEvent;
    Handle<GameObject> imageDisplayParent;            // kept for scenes that set it
    Handle<GameObject> imageSelectParent;             // kept for scenes that set it
    std::vector<Handle<GameObject>> dragItemArray;    // kept for scenes that set it

    // The picture being painted (null when the index is out of range).
    ImageChange2* currentImage() const;

    void start() override;
    void Play();
    void Finish();
    void ChangeImage(int imgIndex);
    void CompletionImage();
    void StartNewImage();

    void remapAfterClone(const CloneMap& map) override;

private:
    void completeWithCheer(ImageChange2* picture);
};

}  // namespace fl
