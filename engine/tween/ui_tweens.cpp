/*
 * Builds fades, colour changes, fills and slider moves by handing a getter and a setter for one
 * component property to floatTo or colorTo. The component is passed as owner as well as captured
 * raw by the lambdas, so the tween is dropped with it and the pointer is not used after its death.
 * The getter runs when the tween starts, not here, so the start value is the one found after any
 * delay.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/tween/factory.h"
#include "engine/tween/value.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_renderer.h"

namespace fl::tween {

using detail::checkTarget;

Tween fadeTo(ui::CanvasGroup* group, float alpha, float duration) {
    // Must come before floatTo, which takes a null owner to mean an unbound tween and would then
    // run the lambdas on a null group.
    if (!checkTarget(group, "fadeTo (canvas group)")) return Tween{};
    return floatTo(group, Channel::Alpha, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                   alpha, duration);
}

Tween fadeTo(ui::Graphic* graphic, float alpha, float duration) {
    if (!checkTarget(graphic, "fadeTo (graphic)")) return Tween{};
    return floatTo(graphic, Channel::Alpha, [graphic] { return graphic->color.a; },
                   [graphic](float a) { graphic->color.a = a; }, alpha, duration);
}

Tween fadeTo(ui::SpriteRenderer* sprite, float alpha, float duration) {
    if (!checkTarget(sprite, "fadeTo (sprite renderer)")) return Tween{};
    return floatTo(sprite, Channel::Alpha, [sprite] { return sprite->color.a; },
                   [sprite](float a) { sprite->color.a = a; }, alpha, duration);
}

Tween colorTo(ui::Graphic* graphic, Color color, float duration) {
    if (!checkTarget(graphic, "colorTo (graphic)")) return Tween{};
    // The getter and setter arguments select the general colorTo, not this function again. The
    // setter writes alpha too, so a fade on the same graphic would compete for color.a.
    return colorTo(graphic, Channel::Color, [graphic] { return graphic->color; },
                   [graphic](Color c) { graphic->color = c; }, color, duration);
}

Tween colorTo(ui::SpriteRenderer* sprite, Color color, float duration) {
    if (!checkTarget(sprite, "colorTo (sprite renderer)")) return Tween{};
    return colorTo(sprite, Channel::Color, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; },
                   color, duration);
}

Tween fillTo(ui::Image* image, float amount, float duration) {
    if (!checkTarget(image, "fillTo")) return Tween{};
    return floatTo(image, Channel::Fill, [image] { return image->fillAmount; },
                   [image](float f) { image->fillAmount = f; }, amount, duration);
}

Tween sliderTo(ui::Slider* slider, float value, float duration) {
    if (!checkTarget(slider, "sliderTo")) return Tween{};
    return floatTo(slider, Channel::Slider, [slider] { return slider->value(); },
                   [slider](float v) { slider->setValue(v); }, value, duration);
}

}  // namespace fl::tween
