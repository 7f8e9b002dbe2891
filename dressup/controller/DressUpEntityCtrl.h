#pragma once
// One decoration shown on the target (a railing on the house, a hat on the
// spirit), next to its DressUpDataItem. Its controller shows and hides it as
// the child chooses. A plain piece simply appears with a sparkle and the
// change sound, or goes. A piece with a PictureReveal is painted in: shown,
// it waits for the finger (or, over nothing else, appears whole); hidden
// while painted in, it turns into a picture the finger wipes away.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class DressUpSystemCreate2;
class PictureReveal;

class DressUpEntityCtrl : public Component {
    FL_COMPONENT(DressUpEntityCtrl, Component)

    Handle<DressUpSystemCreate2> modelManager;

    void Init();
    void Show(bool value);
    void ShowImmediate();
    // The clear item of its type whole at once; any other item gone.
    void Clear();
    // The controller's sparkle on this piece while it is being painted in.
    void ShowParticle();

    // Active; for a painted piece, also painted in whole.
    bool IsShowing() const;
    bool isImageChange() const { return picture() != nullptr; }

    void start() override;

private:
    PictureReveal* picture() const;
    void burst();
};

}  // namespace fl
