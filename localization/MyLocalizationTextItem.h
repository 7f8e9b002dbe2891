#pragma once
// A text in the player's language. With `textKey` set, both values come from
// the game's texts table (localization/GameTexts.h), which is how the game's
// own scenes use it; otherwise `englishValue` and `chineseValue` are shown.
// A font size above 0 for the language replaces the text's size; 0 or less
// keeps the size it has.
//
// The text goes to the object's Text, or to a component on the object that
// shows localized texts its own way (LocalizedTextSink, a typewriter).
#include "engine/ui/text.h"
#include "localization/MyLocalizationItemBase.h"

#include <string>

namespace fl {

class MyLocalizationTextItem : public MyLocalizationItemBase {
    FL_COMPONENT(MyLocalizationTextItem, MyLocalizationItemBase)

    std::string textKey;
    std::string englishValue;
    int englishFontSize = -1;
    std::string chineseValue;
    int chineseFontSize = -1;
    // The text written; the object's own Text when empty.
    Handle<ui::Text> text;

    // The words for `language` (the table's when `textKey` is set).
    std::string ValueFor(MyAppLanguageType language) const;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue(MyAppLanguageType language) override;
    void remapAfterClone(const CloneMap& map) override { text = map.remap(text); }
};

}  // namespace fl
