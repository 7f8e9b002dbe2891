#pragma once
// The filler bar behind a notch or status area.
//
// BangScreenView keeps its whole tree alive from scene to scene. Upright
// (isVertical) it stands at the top edge of its parent and shows only on a
// long portrait screen, as a 64-unit bar under a line of `lineHeight`; it
// lays itself out again whenever the banner changes height (the ad layer
// calls BannerHeightChanged()). Not upright, it is simply shown on a long
// screen and hidden on any other.
//
// BangScreenView2 is shown on a long screen and hidden on any other.
//
// Shown and hidden means the canvas group's alpha, set at once.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class BangScreenView : public Component {
    FL_COMPONENT(BangScreenView, Component)

    static constexpr int kBarHeight = 64;

    Handle<GameObject> BGImg;  // the bar's background rectangle
    bool isVertical = true;
    int lineHeight = 0;

    void UpdateHeight();
    void UpdateWidth();

    // Every enabled bar lays itself out again (the banner changed height).
    static void BannerHeightChanged();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void remapAfterClone(const CloneMap& map) override;
};

class BangScreenView2 : public Component {
    FL_COMPONENT(BangScreenView2, Component)

    void start() override;
};

}  // namespace fl
