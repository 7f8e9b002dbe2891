#pragma once
// Shortcuts for the UI toolkit's values, each bound to the component it
// drives and on its own channel, so that a panel's fade (its canvas group,
// Alpha) and its slide (the panel, AnchoredPosition) are killed separately:
//
//   fadeTo(group, 0, 0.3f)          canvas group alpha          Alpha
//   fadeTo(image, 0, 0.3f)          a graphic's colour alpha    Alpha
//   fadeTo(sprite, 0, 0.3f)         a world sprite's alpha      Alpha
//   colorTo(image, red, 0.3f)       a graphic's whole colour    Color
//   colorTo(sprite, red, 0.3f)      a world sprite's colour     Color
//   fillTo(bar, 1, 2)               an image's fill amount      Fill
//   sliderTo(slider, 5, 1)          a slider's value            Slider
//
// A fade changes alpha only; a colour tween changes all four components
// (alpha included). Slider values are clamped (and rounded for whole-number
// sliders) by the slider, which tells its listeners as the value changes.
#include "engine/tween/tween.h"

namespace fl::ui {
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class SpriteRenderer;
}  // namespace fl::ui

namespace fl::tween {

Tween fadeTo(ui::CanvasGroup* group, float alpha, float duration);
Tween fadeTo(ui::Graphic* graphic, float alpha, float duration);
Tween fadeTo(ui::SpriteRenderer* sprite, float alpha, float duration);
Tween colorTo(ui::Graphic* graphic, Color color, float duration);
Tween colorTo(ui::SpriteRenderer* sprite, Color color, float duration);
Tween fillTo(ui::Image* image, float amount, float duration);
Tween sliderTo(ui::Slider* slider, float value, float duration);

}  // namespace fl::tween
