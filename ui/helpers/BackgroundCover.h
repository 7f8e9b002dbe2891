#pragma once
// Keeps a scene's background over the whole screen, whatever its shape.
//
// The background picture stays at its own size in the middle of its canvas,
// so whatever a scene lays over it lines up with it at every shape. Where the
// canvas reaches past the picture (above and below it in a portrait window,
// at the sides past the width it was drawn for) the picture's outermost row
// or column of pixels is drawn on outward to the screen's edge: the sky goes
// on up, the meadow goes on down, and nothing of the clear colour shows.
//
// The edge strips are children of the background ("Edge_Top", "Edge_Bottom",
// "Edge_Left", "Edge_Right" and the four corners), made the first time they
// are needed and resized whenever the canvas or the picture changes. They
// take touches exactly when the background does, so a tap on them is a tap
// on the background.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace fl {

class BackgroundCover : public Component {
    FL_COMPONENT(BackgroundCover, Component)

    // Lays the edge strips out now for the canvas as it stands.
    void Refresh();

    void onEnable() override;
    void lateUpdate() override;

private:
    Rect m_laidFor{};  // the canvas rectangle of the last layout, in the background's parent's units
    Rect m_picture{};
    const Picture* m_pictureOf = nullptr;
};

}  // namespace fl
