#pragma once
// Several pictures to rub, one at a time, on one rubbing area: the player
// picks the picture (a decoration whose GameObjectInfo names one of
// allImageNew) and rubs it in. Picking another while the current one is
// partly done finishes the current one first (its end state, CompleteMessage).
//
// Put it beside an ImageChange and a TriggerActivation. Every touch paints
// without a test; a test comes at most once a second (and on the first frame).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl::ui {
class Image;
}

namespace fl {

class GameObject;
class ImageChange;

class MulImageChange : public Component {
    FL_COMPONENT(MulImageChange, Component)

    static constexpr float kCheckDelay = 1.0f;

    float completionStandard = 0.85f;
    std::vector<Handle<ui::Image>> allImageNew;
    Handle<ui::Image> currectImage;
    std::string ImageName;
    bool needCheck = true;
    float nextCheckTime = 0;
    MyMessage CompleteMessage;
    Handle<ui::Image> lastImage;                          // kept for scenes that set it
    std::vector<Handle<GameObject>> display2HideImgList;  // kept for scenes that set it

    void start() override;
    void update() override;

    void ChangeImage(GameObject* go);
    void ChangeImage(ui::Image* image);
    void CompletionImage();
    void OnContact(Vec3 pos, GameObject* go);

    ImageChange* imageChange();
    void remapAfterClone(const CloneMap& map) override;

private:
    Handle<ImageChange> m_image;
};

}  // namespace fl
