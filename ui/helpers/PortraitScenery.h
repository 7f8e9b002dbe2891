#pragma once
// A scene's own scenery above and below its background, for a portrait
// window only.
//
// A window taller than the stage shows the stage fitted to its width with
// room above and below it, where the background alone would only carry its
// edge rows on (see BackgroundCover): a wide flat sky and a flat ground. Put
// on the background, this fills that room with the scene's own pictures: the
// picture `above` stands on the background's top edge, `below` hangs from its
// bottom edge, each at its own size, and past each one a strip of its flat
// `beyond` colour reaches any screen's edge (none when the colour is clear:
// the background's edge row goes on behind a picture that is see-through
// there).
//
// Nothing is loaded or made while the window is no taller than the stage
// (every landscape shape): the pictures are read the first time a portrait
// shape needs them, at the scale that screen shows them (a portrait screen
// shows the stage smaller), and hidden again when the window turns wide. They are
// children of the background ("<name>", "<name>Beyond" under a holder
// "PortraitScenery"), so they follow it when it zooms, draw over its edge
// strips and under everything the scene lays over the background, and they
// take no touches.
//
//   auto* scenery = bg->addComponent<PortraitScenery>();
//   scenery->above = {"SkyAbove", "lv1/sky_above"};
//   scenery->below = {"GroundBelow", "lv1/ground_below", Color::hex(0x86CB5A)};
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <string>

namespace fl {

struct PortraitPiece {
    std::string name{};
    std::string sprite{};            // none: nothing on that side
    Color beyond = Color::clear();   // the flat colour on past the picture
};

class PortraitScenery : public Component {
    FL_COMPONENT(PortraitScenery, Component)

    PortraitPiece above{};
    PortraitPiece below{};

    // Shows or hides the scenery for the canvas as it stands (making it the
    // first time it shows).
    void Refresh();
    // Whether the scenery is made and showing.
    bool showing() const;

    void onEnable() override;
    void lateUpdate() override;

private:
    GameObject* holder() const;
    void make(GameObject* holder);
    float m_laidForHeight = -1;
};

}  // namespace fl
