#pragma once
// Fades the world pictures (sprite renderers) below this object in or out
// together, over `time`, or at once; their colours are kept.
#include "engine/core/component.h"

namespace fl {

class SpriteRendererShowHide : public Component {
    FL_COMPONENT(SpriteRendererShowHide, Component)

    float time = 0.5f;

    void Show();
    void Hide();
    void ShowImmediately();
    void HideImmediately();

private:
    void fade(float alpha, float seconds);
};

}  // namespace fl
