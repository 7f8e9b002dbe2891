#pragma once
// A strip of pictures shown like a slide projector: the projector comes in,
// a second later the projector whirrs ("放映机") and the strip slides to the
// first picture while its caption types itself under it; each picture stays
// for its `durationTimes` seconds plus `paddingTime`, then the next slides in.
// After the last one the projector ends: it goes away (unless
// `stayWhenFinish`), the whirr stops and `finMsg` is sent. Skip() ends it at
// once the same way, and nothing of the show carries on after it.
//
// Captions are `texts`, or with `textKeys` the game's texts of those keys in
// the player's language; a language change while a caption shows redraws it
// in the new language at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "localization/MyLanguageEvent.h"
#include "runtime/BusSubscription.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class TypewriterText;

class SlideProjector : public Component {
    FL_COMPONENT(SlideProjector, Component)

    static constexpr const char* kSound = "放映机";
    static constexpr float kMoveTime = 1.5f;

    Handle<GameObject> content;  // the strip; the projector itself when empty
    std::vector<Handle<GameObject>> items;
    std::vector<std::string> texts;
    std::vector<std::string> textKeys;
    std::vector<int> durationTimes;
    float paddingTime = 1.0f;
    Handle<ui::Text> messageTxt;
    bool stayWhenFinish = false;
    Handle<TypewriterText> typewriter;
    int currentIndex = -1;
    Vec3 origionPos;
    bool isShowing = false;
    MyMessage finMsg;

    void Show();
    void Play();
    void PlayInvoke();
    void PlayNext();
    void Skip() { Finish(); }
    void Finish();
    void MoveTo();
    // Set-up: the strip's children become the slides, slide i placed
    // (i + 1) screen widths to the right.
    void Init();
    // The caption of slide `i` in the player's language.
    std::string CaptionOf(int i) const;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { m_language.release(); }
    void remapAfterClone(const CloneMap& map) override;

private:
    GameObject* Strip();
    BusSubscription<MyLanguageEvent> m_language;
};

}  // namespace fl
