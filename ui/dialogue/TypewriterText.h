#pragma once
// Types a text onto the object's Text letter by letter (whole characters,
// Chinese ones included), the whole text within `seconds` of game time.
// Restart() starts over with a new text; Finish() shows it all at once.
//
// It also shows localized texts: when the language changes while it types,
// the new text carries on from the same share of its length, and a text that
// was complete stays complete.
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "localization/LocalizedTextSink.h"

#include <string>

namespace fl {

class TypewriterText : public Component, public LocalizedTextSink {
    FL_COMPONENT(TypewriterText, Component)

    // Seconds the whole text takes.
    float seconds = 1.0f;
    // The text being typed.
    std::string fullText;
    // The text written; the object's own Text when empty.
    Handle<ui::Text> text;

    void Restart(const std::string& value, float withinSeconds);
    // Starts typing `fullText` again.
    void Replay();
    void Finish();
    bool IsTyping() const { return m_typing; }
    // How many characters show.
    int Shown() const { return m_shown; }

    void SetLocalizedText(const std::string& value) override;
    void update() override;
    void remapAfterClone(const CloneMap& map) override { text = map.remap(text); }

private:
    void Write();
    ui::Text* Target() const;
    float m_elapsed = 0;
    int m_shown = 0;
    int m_total = 0;
    bool m_typing = false;
};

}  // namespace fl
