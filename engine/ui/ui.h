#pragma once
// The UI's place in the frame. The app and tests call install() once per
// engine, after the input's own Input-phase system (install adds that one
// when it is missing):
//
//   Input phase:  pointer events (EventSystem::process)
//   Render phase: root canvases follow the screen, layouts are redone where
//                 something changed, and the frame's draw list (canvases and
//                 world sprites in order) goes to the renderer.
//
// The app owns the renderer and its frames (beginFrame before Engine::step,
// endFrame after); the UI only adds the frame's draw list.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/draw_order.h"

#include <vector>

namespace fl {
class Engine;
class GameObject;
class Renderer;
}  // namespace fl

namespace fl::ui {

class EventSystem;

void install(Engine& engine);
bool installed();

// The renderer the frame's drawing goes to (null: the list is built, not drawn).
void setRenderer(Renderer* renderer);
Renderer* renderer();

// The event system of the installed UI (null before install).
EventSystem* eventSystem();

// The graphics under a screen point, top-most first.
std::vector<RaycastHit> raycastAll(Vec2 screen);
// The graphic under the pointer now (null when none).
GameObject* objectUnderPointer();

// The draw list the last frame drew.
const DrawList& frameDrawList();
// Builds the frame's draw list now, as the Render phase does, without drawing it.
const DrawList& buildDrawList();

// Root canvases take the current screen size (the Render and Input phases do
// this every frame, and a resize does it at once).
void refreshCanvases();

}  // namespace fl::ui
