/*
 * Picks the words and font size for a language and delivers them to one receiver. The base calls
 * UpdateValue with the stored language; ValueFor finds the words.
 */
#include "localization/MyLocalizationTextItem.h"

#include "engine/core/game_object.h"
#include "localization/GameTexts.h"
#include "localization/LocalizedTextSink.h"

namespace fl {

FL_REGISTER_COMPONENT(MyLocalizationTextItem) {}

std::string MyLocalizationTextItem::ValueFor(MyAppLanguageType language) const {
    if (!textKey.empty()) return GameTexts::Get(textKey, language);
    return language == MyAppLanguageType::Chinese ? chineseValue : englishValue;
}

void MyLocalizationTextItem::UpdateValue(MyAppLanguageType language) {
    if (!Known(language)) return;
    const std::string value = ValueFor(language);
    const int size = language == MyAppLanguageType::Chinese ? chineseFontSize : englishFontSize;
    ui::Text* target = text.get();
    if (!target) target = gameObject().getComponent<ui::Text>();
    // Set before the words are delivered, and also when a sink takes them. A size of 40 is
    // applied, -1 leaves the text's own.
    if (target && size > 0) target->fontSize = static_cast<float>(size);
    for (const auto& c : gameObject().components()) {
        if (auto* sink = dynamic_cast<LocalizedTextSink*>(c.get()); sink && !c->destroyed()) {
            sink->SetLocalizedText(value);
            // Only the first live sink gets the words, and the Text is then not written here.
            return;
        }
    }
    if (target) target->setText(value);
}

}  // namespace fl
