#pragma once
// Paint-over: a black layer the player paints with the brush. In reveal mode
// the layer starts clear and the brush paints it black; in erase mode it
// starts black and the brush clears it. Every pixel of the map counts:
// completion is the painted share of width x height, and at
// completionStandard the layer is filled in (reveal) or cleared (erase) and
// finishEvent is raised, once until the next Init.
#include "engine/core/event_list.h"
#include "interaction/image/ImageChange.h"

namespace fl {

class ImageChange2 : public ImageChange {
    FL_COMPONENT(ImageChange2, ImageChange)

    int rightCount = 0;
    int pointCount = 0;
    EventList<> finishEvent;
    EventList<> startNewEvent;  // scenes may wire it; never raised here

    // Whether a map colour counts as painted: reveal alpha > 0.5, erase alpha < 0.5.
    bool ColorIsRight(Rgba8 color) const;

    void Init() override;
    void Finish() override;
    using ImageChange::DisplayOriginColor;
    void DisplayOriginColor(Vec3 pos, GameObject* go, bool checkFinish) override;
    void DisplayOriginColor() override;
};

}  // namespace fl
