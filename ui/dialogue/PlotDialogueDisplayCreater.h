#pragma once
// A story panel between the hands-on steps: the spirits come in, their
// speech bubbles pop up one after another as the child taps anywhere, then
// everything leaves and `finMsg` tells the level to go on.
//
// The panel is built from named children (EditorInit sorts them): "C…" /
// "Char…" are the characters, "T…" / "Txt…" / "Text…" the bubbles in the
// order they are spoken, "BG…" the backgrounds, and a full-screen invisible
// "nextBtn" takes the taps. Each has a ViewItemDisplay.
//
// Taps: a tap while a bubble is still coming in (its entrance or the typing
// of its words) finishes that bubble at once and does nothing more, so a
// quick double tap never skips a bubble. Otherwise a tap less than 1 s after
// the last accepted one is ignored; an accepted tap sends the bubble away and
// brings the next one 1 s later (no tap is taken meanwhile, so 2 s between
// bubbles). The tap after the last bubble ends the dialogue: 1 s, then the
// bubbles (0.5 s), the characters unless `peopleStay` (1 s) and the
// backgrounds (0.5 s) leave before `finMsg` is sent.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "runtime/MyMessage.h"
#include "sound/ButtonClickListener.h"

#include <limits>
#include <string>
#include <vector>

namespace fl {

class ViewItemDisplay;

class PlotDialogueDisplayCreater : public Component {
    FL_COMPONENT(PlotDialogueDisplayCreater, Component)

    static constexpr float kTapGuard = 1.0f;
    static constexpr const char* kCharacterSound = "daojuchuxian";
    static constexpr const char* kTextSound = "chuxian";

    bool peopleStay = false;
    bool bgDisplay = true;
    MyMessage finMsg;
    std::vector<Handle<GameObject>> characters;
    std::vector<Handle<GameObject>> texts;
    std::vector<Handle<GameObject>> bgs;
    Handle<ui::Button> nextBtn;
    int index = 0;
    float lastClickTime = std::numeric_limits<float>::lowest();

    void Play();
    void ShowNextText();
    void ShowItem();
    // Sends text `itemIndex` away when it shows; whether it did.
    bool HideItem(int itemIndex);
    void Stop();
    void HideChar();
    void Finish();
    // Sets the panel up from its children (run while the scene is built).
    void EditorInit();
    // Whether `name` starts with one of `keys`, as written or in lower case.
    static bool StartWith(const std::string& name, const std::vector<std::string>& keys);

    // The bubble now coming in, or -1.
    int EnteringText() const;

    void start() override;
    void onDestroy() override { m_next.release(); }
    void remapAfterClone(const CloneMap& map) override;

private:
    static ViewItemDisplay* DisplayOf(const Handle<GameObject>& h);
    void FinishEntry(int textIndex);
    ButtonClickListener m_next;
};

}  // namespace fl
