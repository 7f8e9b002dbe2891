#pragma once
// The start-up loading animation: a bar that fills while the opening advert
// is fetched. The ad manager drives it; the scene binds Play and Finish.
#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace fl {

class ProgressBar2;
namespace ui {
class Text;
}

class LoadingAnim : public Component {
    FL_COMPONENT(LoadingAnim, Component)

    // The latest animation created.
    static Handle<LoadingAnim> Instance;

    Handle<ProgressBar2> progressBar;
    Handle<ui::Text> valueTxt;
    Handle<GameObject> jinDuTiao;  // the bar's object
    float animTime = 7;
    float animStartTime = 0;
    bool isPlaying = false;
    bool isStandbyShowAD = false;
    Event finEvent;

    void awake() override;
    // Fills the bar over animTime seconds of game time.
    void Play();
    // The opening advert has loaded.
    void StandbyShowAD();
    // The opening advert failed: the bar and its text vanish at once.
    void Stop();
    // Fades the whole animation out over 0.5 s; it stops taking touches.
    void Hide();
    void HideImmediately();
    // Hide() and raise finEvent.
    void Finish();
};

}  // namespace fl
