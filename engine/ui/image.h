#pragma once
// A sprite stretched over its rectangle and tinted by its colour. A filled
// image shows only part of itself (a bar that grows, a clock face that
// sweeps); its fill method, origin and amount may change at any time.
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace fl::ui {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
    FL_COMPONENT(Image, Graphic)

    Sprite sprite;  // an empty sprite draws nothing (touches still hit it)
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite inside the rectangle, centred

    // Sizes the rectangle to the sprite's pixel size.
    void setNativeSize();
    // Changes the sprite and lets layouts that depend on its size know.
    void setSprite(const Sprite& s);

    // The part of the rectangle the sprite covers (all of it unless the aspect is kept).
    Rect drawnRect() const;

    void draw(const DrawArgs& args) override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    // The fill's shape in the unit square, kept until the fill changes.
    std::vector<Vec2> m_fillShape;
    Fill m_shapeOf{FillMethod::Horizontal, FillOrigin::Left, -1.0f, true};
};

}  // namespace fl::ui
