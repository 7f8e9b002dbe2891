/*
 * Switches a sprite, or a pair of objects, to the player's language. Both kinds override the
 * UpdateValue without arguments, so the base's start, re-enabling and event handling reach them
 * directly, and each reads the language itself.
 */
#include "localization/MyLocalizationImageItem.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace fl {

FL_REGISTER_COMPONENT(MyLocalizationImageItem) {
    t.op("GetChineseImage", &MyLocalizationImageItem::GetChineseImage);
    t.op("GetEnglishImage", &MyLocalizationImageItem::GetEnglishImage);
}

FL_REGISTER_COMPONENT(MyLocalizationGOItem) {}

void MyLocalizationImageItem::GetChineseImage() {
    // Without an Image on the object, the stored picture stays as it was.
    if (auto* image = gameObject().getComponent<ui::Image>()) chineseImg = image->sprite;
}

void MyLocalizationImageItem::GetEnglishImage() {
    if (auto* image = gameObject().getComponent<ui::Image>()) englishImg = image->sprite;
}

void MyLocalizationImageItem::UpdateValue() {
    const MyAppLanguageType language = MyAppLanguage::Get();
    // A stored value other than 0 or 1 keeps the current sprite; without this test it would count
    // as English.
    if (!Known(language)) return;
    if (auto* image = gameObject().getComponent<ui::Image>())
        image->setSprite(language == MyAppLanguageType::Chinese ? chineseImg : englishImg);
}

void MyLocalizationGOItem::UpdateValue() {
    const MyAppLanguageType language = MyAppLanguage::Get();
    if (!Known(language)) return;
    const bool chinese = language == MyAppLanguageType::Chinese;
    // For Chinese (1) englishGO is switched off and chineseGO on; for English (0) the reverse.
    // Each handle is checked by itself, so one may be left empty.
    if (GameObject* en = englishGO.get()) en->setActive(!chinese);
    if (GameObject* zh = chineseGO.get()) zh->setActive(chinese);
}

}  // namespace fl
