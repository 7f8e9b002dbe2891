#pragma once
// The frame's UI and world sprites in draw order, gathered in one walk over
// the loaded scenes.
//
// Root canvases and nested canvases that override sorting each open a layer
// at their sorting order; a nested canvas that does not override draws inside
// the layer of the canvas above it. World sprite renderers are layers of their
// own at their sorting order. Layers draw by sorting order, then tree order;
// inside a layer, graphics draw in tree order (later siblings on top).
//
// Skipped: inactive objects, disabled components, and the whole subtree of a
// disabled canvas. Every graphic carries its effective alpha (canvas groups
// multiplied), the clip rectangle of the masks above it, and whether touches
// may reach it (a canvas with a raycaster, no group letting touches through).
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/camera.h"

#include <cstdint>
#include <vector>

namespace fl {
class Component;
class GameObject;
}  // namespace fl

namespace fl::ui {

class Graphic;

struct RaycastHit {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;  // position in the frame's drawing: higher is on top
};

class DrawOrder {
public:
    struct Item {
        enum class Kind : std::uint8_t { Graphic, WorldSprite, Particles };
        Kind kind = Kind::Graphic;
        Component* component = nullptr;
        float alpha = 1.0f;
        int clip = -1;  // index into clips(); -1: none
        bool reachable = false;  // touches may reach it (its own raycastTarget aside)
        float pixelScale = 1.0f;
    };
    struct Layer {
        int sortingOrder = 0;
        int sequence = 0;
        std::vector<Item> items;
    };

    // Gathers everything for this view (clip rectangles depend on it).
    void gather(const View& view);

    // Layers back to front.
    int layerCount() const { return static_cast<int>(m_sorted.size()); }
    const Layer& layer(int i) const { return m_layers[static_cast<std::size_t>(m_sorted[static_cast<std::size_t>(i)])]; }
    const std::vector<PixelRect>& clips() const { return m_clips; }
    std::size_t itemCount() const;

    // Adds everything, back to front, to `list`.
    void draw(DrawList& list, const View& view) const;
    // The graphics under a screen point, top-most first.
    void raycast(Vec2 screen, const View& view, std::vector<RaycastHit>& out) const;

private:
    struct Walk;
    int openLayer(int sortingOrder);
    void visit(GameObject& object, Walk walk);

    std::vector<Layer> m_layers;  // a pool: only the first m_layerCount are in use
    int m_layerCount = 0;
    std::vector<int> m_sorted;
    std::vector<PixelRect> m_clips;
    int m_sequence = 0;
    const View* m_view = nullptr;
};

}  // namespace fl::ui
