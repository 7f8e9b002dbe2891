#pragma once
// Pictures and labels as the game's scenes draw them: a picture rasterised
// sharp for the size it is drawn at, a white label with the warm brown
// outline of the game's titles, in the player's language, and the small
// touches the level scenes share (faded out, touch-free, a hovering spirit).
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

#include <string>

namespace fl::ui {
class Text;
}

namespace fl::kit {

// The dark brown of the words on the levels' light panels and pills.
inline constexpr Color kPanelInk = Color::hex(0x4A2E1F);

// A picture drawn at `size` units, rasterised `sharpness` times its own size;
// it takes no touches.
GameObject* art(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                float sharpness = 1.0f);
// A white outlined label of the texts table (by key), redrawn on a language change.
ui::Text* outlinedLabel(const std::string& name, GameObject* parent, const std::string& key, float size, Vec2 pos,
                        Vec2 box, ui::Alignment alignment = ui::Alignment::MiddleCenter);

// `o`, faded out from the start (its canvas group at alpha 0).
GameObject* hidden(GameObject* o);
// `o`, its picture taking no touches.
GameObject* still(GameObject* o);
// A spirit as the levels show one: the object the level moves, with its
// picture on a hovering child "Body", so the hover never fights the moves.
GameObject* spirit(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, float bob);

}  // namespace fl::kit
