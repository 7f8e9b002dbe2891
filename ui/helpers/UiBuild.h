#pragma once
// Small helpers for scene builders, so that a scene file reads top to bottom
// as its tree: a root canvas, UI nodes placed in the parent's rectangle,
// pictures by sprite path, texts.
//
// Every screen of the game fits every screen shape by one rule, which these
// helpers carry out:
//
// - A scene is laid out on the 1920 x 1080 stage (kStage), UI units from the
//   middle. On a landscape screen the canvas is always 1080 units high and
//   as wide as the screen's shape makes it: 1440 at 4:3, 1920 at 16:9, 2400
//   at 20:9, 2520 at 21:9.
// - What a child must see and touch (landmarks, the thought bubble, tools,
//   targets, dialogue, the big buttons of a panel) stays inside the 4:3
//   middle, kSafeArea: 1440 x 1080, x from -720 to 720. Every shape shows it
//   whole; a portrait window shows it fitted to its width, in the middle.
// - The background covers the whole screen: build::background() draws the
//   picture at its own size in the middle and carries its edges on to the
//   screen's edges wherever the screen is larger. Background pictures are
//   drawn kBackgroundSize wide (2520 x 1080, 21:9) with the picture's main
//   part in the middle 1440, so that the sides add scenery and no landscape
//   shape from 4:3 to 21:9 needs the edges carried on at all.
// - Buttons that belong to a corner or an edge (home, music, close) are
//   anchored there with build::anchored(), keeping kEdgeMargin from the
//   screen's edges, so they follow the screen's corners at every shape and
//   never land on the scene's middle. On a 4:3 screen they stand in the
//   corners of the safe area, so what a child must see and touch keeps out
//   of the corners that hold a button (200 x 200 units each: x beyond +-520
//   with y beyond +-340). Play-throughs under tests/play/shapes check a
//   scene at every shape (expect-covered, expect-on-screen, expect-apart).
//
//   GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
//   build::background("BG", canvas, "lv1/bg");                  // covers every shape
//   GameObject* title  = build::picture("Title", canvas, "lv1/title", {0, 300});  // in the middle
//   GameObject* home   = build::picture("HomeBtn", canvas, "common/btn_home", {}, {120, 120});
//   build::anchored(home, build::kTopLeft);                     // the top-left corner, with the margin
//   build::stretched("Dim", canvas);                            // a veil over the whole screen
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

#include <string>

namespace fl::ui {
class Image;
class Text;
}  // namespace fl::ui

namespace fl::build {

// The stage every scene is laid out on, in UI units.
inline constexpr Vec2 kStage{1920, 1080};
// The middle part every screen shape shows whole: the 4:3 middle of the stage.
inline constexpr Vec2 kSafeArea{1440, 1080};
// How wide background pictures are drawn: the 21:9 screen's canvas.
inline constexpr Vec2 kBackgroundSize{2520, 1080};
// The room corner and edge buttons keep from the screen's edges, in UI units.
inline constexpr float kEdgeMargin = 40;

// Corners and edge middles of the screen, as anchors (0..1, from the bottom-left).
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// A root canvas with a scaler (reference resolution, match width 0 / height 1)
// and touch testing. `safeArea` always shows whole: a screen narrower than
// it shrinks the canvas to fit it (a portrait window shows the 4:3 middle
// fitted to its width); {0, 0} keeps the plain match.
GameObject* rootCanvas(const std::string& name, int sortingOrder, Vec2 reference = kStage, float match = 1.0f,
                       Vec2 safeArea = kSafeArea);
// The scene's background: the picture at `size` (its own size when not
// given) in the middle of `canvas`, covering the whole screen at every shape
// (see BackgroundCover). It takes touches unless told otherwise.
GameObject* background(const std::string& name, GameObject* canvas, const std::string& spritePath,
                       Vec2 size = {0, 0}, Color tint = Color::white());
// Anchors `obj` to a corner or edge of its parent (one of kTopLeft ... kBottomRight)
// with its outer edges `margin` in from the edges it touches (at its size
// now), `offset` further from there. Its pivot stays as it is.
void anchored(GameObject* obj, Vec2 anchor, float margin = kEdgeMargin, Vec2 offset = {});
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
// A text of the game's texts table (localization/GameTexts.h) by its key, in
// the player's language and redrawn whenever the language changes.
ui::Text* localizedText(const std::string& name, GameObject* parent, const std::string& textKey, float fontSize,
                        Vec2 pos, Vec2 size, Color color = Color::white(),
                        ui::Alignment alignment = ui::Alignment::MiddleCenter);

}  // namespace fl::build
