#pragma once
// The dress-up side's view of a picture painted with the finger (ImageChange
// on the same object): reveal mode is ImageChange's Hide2Display, completion
// its done share, a restart its Init, the whole picture its end state.
//
// A picture is made ready (hidden, to be painted) when its ImageChange
// starts, which for a piece shown at the scene's start or switched on just now
// may come after the controller has asked for the whole picture; the whole
// picture is then put back once, on the next frame.
//
// Scenes need not add it: Of() finds the PictureReveal of an object and, when
// the object carries an ImageChange but no PictureReveal yet, adds one.
#include "dressup/controller/PictureReveal.h"

namespace fl {

class GameObject;
class ImageChange;

class ImageChangeReveal : public PictureReveal {
    FL_COMPONENT(ImageChangeReveal, PictureReveal)

    // The object's painted picture, or null when it has none.
    static PictureReveal* Of(GameObject& object);

    bool revealMode() const override;
    void setRevealMode(bool reveal) override;
    float completion() const override;
    void restartPainting() override;
    void showFullPicture() override;
    void setFinishMessage(const MyMessage& message) override;

    void awake() override;
    void update() override;

private:
    ImageChange* painting() const;
    bool m_wholeAgain = false;
};

}  // namespace fl
