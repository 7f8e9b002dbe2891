#pragma once
// How the simulated plugin's adverts look on the desktop, so that a person
// trying the game sees where adverts would be: a full-screen card, plainly
// marked as a simulated advert, for an interstitial, a rewarded video or the
// open advert (for its show time, with the seconds left); a smaller card
// over the native-ad loading screen's frame; a strip along the foot of the
// screen for the banner. The cards take every touch while they show, as a
// real advert does.
#include "ads/sim/SimAdPlugin.h"
#include "engine/core/component.h"

namespace fl::ui {
class Text;
}

namespace fl::ads::sim {

class SimAdCards : public Component {
    FL_COMPONENT(SimAdCards, Component)

public:
    Handle<GameObject> fullCard;
    Handle<GameObject> nativeCard;
    Handle<GameObject> bannerStrip;
    Handle<ui::Text> title;      // what kind of advert the full card stands for
    Handle<ui::Text> countdown;  // the seconds left
    double fullEnds = 0;  // simulator clock

    void update() override;

    // Shows or hides the card for one advert.
    void present(const Showing& s, double now);

    // The cards of the process (a root canvas kept across scenes), made on
    // first use; null without an engine.
    static SimAdCards* Instance();
};

}  // namespace fl::ads::sim
