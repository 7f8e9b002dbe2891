#pragma once
// A picture (a captured screenshot, a picture made at run time) stretched over
// its rectangle; uvRect picks the part shown (0..1, from the top-left).
#include "engine/render/picture.h"
#include "engine/render/types.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace fl::ui {

class RawImage : public Graphic {
    FL_COMPONENT(RawImage, Graphic)

    std::shared_ptr<const Picture> texture;  // none: nothing drawn
    RectF uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the picture's pixels.
    void setNativeSize();

    void draw(const DrawArgs& args) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
};

}  // namespace fl::ui
