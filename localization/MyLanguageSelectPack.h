#pragma once
// The small language view: `showBtn` opens it, `closeBtn` closes it (both
// note the time in `lastClick`). It is closed when created.
//
// At start-up, on every build but "HonorHaiWai" (the ad back-end as the ad
// layer tells it, runtime/AdBackEnd.h; the build's default while there is
// none), a language not stored yet is decided, stored and announced.
//
// While the view is open, a finger held on the screen for 5 s in a row shows
// the in-house interstitial on the "Honor" and "HonorHaiWai" builds.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "sound/ButtonClickListener.h"

#include <limits>

namespace fl {

class MyLanguageSelectPack : public Component {
    FL_COMPONENT(MyLanguageSelectPack, Component)

    static constexpr float kHoldTime = 5.0f;

    Handle<GameObject> view;
    Handle<GameObject> blackBG;
    Handle<ui::Button> showBtn;
    Handle<ui::Button> closeBtn;
    bool isShowing = false;
    float touchTime = 0;
    float lastClick = std::numeric_limits<float>::lowest();

    void ShowView();
    void HideView();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    ButtonClickListener m_show;
    ButtonClickListener m_close;
};

}  // namespace fl
