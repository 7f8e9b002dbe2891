#pragma once
// What the dress-up side asks of a picture that the child paints in with a
// finger. The painting component itself lives in the hands-on kit; an
// adapter component on the same object, deriving from this, answers for it.
//
// Reveal mode on: painting brings the picture out; off: painting wipes it
// away. `completion` runs from 0 (nothing painted) to 1 (all of it).
#include "engine/core/component.h"
#include "runtime/MyMessage.h"

namespace fl {

class PictureReveal : public Component {
    FL_COMPONENT(PictureReveal, Component)

    virtual bool revealMode() const = 0;
    virtual void setRevealMode(bool reveal) = 0;
    virtual float completion() const = 0;
    // Painting starts again from nothing.
    virtual void restartPainting() = 0;
    // The whole picture at once (completion 1).
    virtual void showFullPicture() = 0;
    // The notice sent when the painting is done.
    virtual void setFinishMessage(const MyMessage& message) = 0;
};

}  // namespace fl
