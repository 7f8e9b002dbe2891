/*
 * Derives the visible part of `fullText` from elapsed time: update() turns the time into a
 * character count and Write() puts that many characters on the Text. Restart, Finish and a
 * language change all set the same counters and then call Write(), so the display follows
 * `m_shown`.
 */
#include "ui/dialogue/TypewriterText.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(TypewriterText) {
    t.op("Replay", &TypewriterText::Replay);
    t.op("Finish", &TypewriterText::Finish);
}

namespace {

// Characters of a UTF-8 text (continuation bytes are not counted).
int characters(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them
    // alone.
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first `n` characters.
std::string prefix(const std::string& s, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts at the lead byte of character n + 1, so a multi-byte character is never split;
            // if n reaches the length, the whole text is returned.
            if (seen == n) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}

}  // namespace

ui::Text* TypewriterText::Target() const {
    if (ui::Text* t = text.get()) return t;
    return gameObject().getComponent<ui::Text>();
}

void TypewriterText::Restart(const std::string& value, float withinSeconds) {
    fullText = value;
    seconds = withinSeconds;
    Replay();
}

void TypewriterText::Replay() {
    m_total = characters(fullText);
    m_elapsed = 0;
    m_shown = 0;
    // An empty text or a time of zero counts as complete at once, which also keeps update() from
    // dividing by zero.
    m_typing = m_total > 0 && seconds > 0;
    if (!m_typing) m_shown = m_total;
    Write();
}

void TypewriterText::Finish() {
    m_typing = false;
    m_shown = m_total = characters(fullText);
    Write();
}

void TypewriterText::SetLocalizedText(const std::string& value) {
    const bool wasTyping = m_typing;
    // With 5 of 10 characters shown the share is 0.5, so a new text of 20 continues from 10. The
    // clock is set to the same share, or the next update() would jump.
    const float share = m_total > 0 ? static_cast<float>(m_shown) / static_cast<float>(m_total) : 1.0f;
    fullText = value;
    m_total = characters(fullText);
    if (!wasTyping) {
        m_shown = m_total;
    } else {
        m_shown = static_cast<int>(std::floor(share * static_cast<float>(m_total)));
        m_elapsed = share * seconds;
    }
    Write();
}

void TypewriterText::update() {
    if (!m_typing) return;
    m_elapsed += Time::deltaTime();
    if (m_elapsed >= seconds) {
        Finish();
        return;
    }
    const int shown = static_cast<int>(std::floor(m_elapsed / seconds * static_cast<float>(m_total)));
    // Writes only when the count has changed, not on each frame.
    if (shown != m_shown) {
        m_shown = shown;
        Write();
    }
}

void TypewriterText::Write() {
    if (ui::Text* t = Target()) t->setText(prefix(fullText, m_shown));
}

}  // namespace fl
