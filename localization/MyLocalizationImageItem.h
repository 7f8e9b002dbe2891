#pragma once
// A picture in the player's language: the object's image shows `englishImg`
// or `chineseImg`.
#include "engine/render/sprite.h"
#include "localization/MyLocalizationItemBase.h"

namespace fl {

class MyLocalizationImageItem : public MyLocalizationItemBase {
    FL_COMPONENT(MyLocalizationImageItem, MyLocalizationItemBase)

    Sprite englishImg;
    Sprite chineseImg;

    // Set-up aids: the image's current sprite becomes the Chinese or English picture.
    void GetChineseImage();
    void GetEnglishImage();

    void UpdateValue() override;
    using MyLocalizationItemBase::UpdateValue;
};

// An object in the player's language: `englishGO` is active in English,
// `chineseGO` in Chinese, the other one inactive.
class MyLocalizationGOItem : public MyLocalizationItemBase {
    FL_COMPONENT(MyLocalizationGOItem, MyLocalizationItemBase)

    Handle<GameObject> englishGO;
    Handle<GameObject> chineseGO;

    void UpdateValue() override;
    using MyLocalizationItemBase::UpdateValue;
    void remapAfterClone(const CloneMap& map) override {
        englishGO = map.remap(englishGO);
        chineseGO = map.remap(chineseGO);
    }
};

}  // namespace fl
