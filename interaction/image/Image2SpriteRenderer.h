#pragma once
// Scene set-up aids for pictures that should live in the world rather than
// on a canvas: Exec() turns every UI image below this object into a sprite
// renderer showing the same sprite, in the same colour, at the sprite's own
// size in the world (the image is removed at once). A transform keeps
// its rectangle; a sprite renderer draws through the world transform alone,
// so the rectangle left behind changes nothing.
#include "engine/core/component.h"

namespace fl {

class Image2SpriteRenderer : public Component {
    FL_COMPONENT(Image2SpriteRenderer, Component)

    void Exec();
};

}  // namespace fl
