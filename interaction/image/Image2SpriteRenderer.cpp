/*
 * Swaps each image for a sprite renderer on the same object when the Exec op runs.
 */
#include "interaction/image/Image2SpriteRenderer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"

namespace fl {

FL_REGISTER_COMPONENT(Image2SpriteRenderer) { t.op("Exec", &Image2SpriteRenderer::Exec); }

void Image2SpriteRenderer::Exec() {
    for (ui::Image* image : gameObject().getComponentsInChildren<ui::Image>(true)) {
        GameObject& go = image->gameObject();
        auto* sprite = go.getOrAddComponent<ui::SpriteRenderer>();
        sprite->sprite = image->sprite;
        sprite->color = image->color;
        // The image goes last because its sprite and colour are read first; a sprite renderer
        // already there is reused.
        Engine::instance().destroyImmediate(image);
    }
}

}  // namespace fl
