#pragma once
// Small helpers for scene builders, so that a scene file reads top to bottom
// as its tree: a root canvas, UI nodes placed in the parent's rectangle,
// pictures by sprite path, texts.
//
//   GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
//   GameObject* title  = build::picture("Title", canvas, "start/title", {0, 300});
//   build::stretched("Dim", canvas);
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

#include <string>

namespace fl::ui {
class Image;
class Text;
}  // namespace fl::ui

namespace fl::build {

// A root canvas with a scaler (reference resolution, match width 0 / height 1)
// and touch testing.
GameObject* rootCanvas(const std::string& name, int sortingOrder, Vec2 reference = {1920, 1080}, float match = 1.0f);
// A UI node centred in its parent at `pos` (UI units from the parent's centre).
GameObject* node(const std::string& name, GameObject* parent, Vec2 pos = {}, Vec2 size = {100, 100});
// A UI node stretched over its parent.
GameObject* stretched(const std::string& name, GameObject* parent);
// An image on `obj` showing the sprite at `spritePath` (see loadSprite).
ui::Image* image(GameObject* obj, const std::string& spritePath, Color tint = Color::white());
// A node with a picture: sized to the sprite's own size unless `size` is given.
GameObject* picture(const std::string& name, GameObject* parent, const std::string& spritePath, Vec2 pos = {},
                    Vec2 size = {0, 0}, Color tint = Color::white());
// A node with a text.
ui::Text* text(const std::string& name, GameObject* parent, const std::string& content, float fontSize, Vec2 pos,
               Vec2 size, Color color = Color::white(), ui::Alignment alignment = ui::Alignment::MiddleCenter);

}  // namespace fl::build
