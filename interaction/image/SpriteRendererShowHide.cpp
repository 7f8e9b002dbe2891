/*
 * Four registered operations share fade(), which takes the alpha of each sprite renderer it finds
 * to 1 or 0. A positive duration starts a tween; zero or less writes the alpha directly.
 */
#include "interaction/image/SpriteRendererShowHide.h"

#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/sprite_renderer.h"

namespace fl {

FL_REGISTER_COMPONENT(SpriteRendererShowHide) {
    t.op("Show", &SpriteRendererShowHide::Show);
    t.op("Hide", &SpriteRendererShowHide::Hide);
    t.op("ShowImmediately", &SpriteRendererShowHide::ShowImmediately);
    t.op("HideImmediately", &SpriteRendererShowHide::HideImmediately);
}

void SpriteRendererShowHide::fade(float alpha, float seconds) {
    for (ui::SpriteRenderer* sprite : gameObject().getComponentsInChildren<ui::SpriteRenderer>(true)) {
        // Ends a running fade first; otherwise a Hide soon after a Show would leave two tweens
        // working on the same alpha.
        tween::kill(sprite);
        if (seconds > 0) {
            tween::fadeTo(sprite, alpha, seconds);
        } else {
            sprite->color.a = alpha;
        }
    }
}

void SpriteRendererShowHide::Show() { fade(1, time); }
void SpriteRendererShowHide::Hide() { fade(0, time); }
void SpriteRendererShowHide::ShowImmediately() { fade(1, 0); }
void SpriteRendererShowHide::HideImmediately() { fade(0, 0); }

}  // namespace fl
