/*
 * Flattens the object trees into layers of drawable items, then replays those layers forwards to
 * draw and backwards to find what lies under a point. One recursive walk passes the inherited
 * canvas, alpha, clip and touch state down and appends items to the layers as it meets them.
 * Sorting works on a list of layer indices, so the layers themselves stay where the walk put them.
 * Items keep plain component pointers and clip indices, so drawing and hit testing must follow a
 * gather, and hold only while those components live.
 */
#include "engine/ui/draw_order.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particle_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/sprite_renderer.h"

#include <algorithm>

namespace fl::ui {

// The state a parent hands to its children. It is passed by value, so what one object changes
// reaches its own subtree but never its siblings.
struct DrawOrder::Walk {
    int layer = -1;          // -1: not under a canvas
    bool reachable = false;  // the canvas takes touches
    bool blocks = true;      // no group above lets touches through
    float alpha = 1.0f;
    int clip = -1;
    float pixelScale = 1.0f;
};

// Reuses a pooled layer when there is one, so the item buffers keep their memory from one gather
// to the next. It returns an index because growing the pool may move the layers, which would leave
// a reference dangling.
int DrawOrder::openLayer(int sortingOrder) {
    if (m_layerCount == static_cast<int>(m_layers.size())) m_layers.emplace_back();
    Layer& l = m_layers[static_cast<std::size_t>(m_layerCount)];
    l.sortingOrder = sortingOrder;
    l.sequence = m_sequence++;
    l.items.clear();
    return m_layerCount++;
}

void DrawOrder::gather(const View& view) {
    m_view = &view;
    m_layerCount = 0;
    m_sequence = 0;
    m_clips.clear();
    if (Engine::exists()) {
        Engine& e = Engine::instance();
        if (Scene* s = e.activeScene())
            for (GameObject* root : s->roots()) visit(*root, Walk{});
        // Walked after the active scene, so at an equal sorting order the persistent objects get
        // later sequence numbers and draw on top.
        for (GameObject* root : e.persistentScene().roots()) visit(*root, Walk{});
    }
    m_sorted.clear();
    for (int i = 0; i < m_layerCount; ++i) m_sorted.push_back(i);
    std::sort(m_sorted.begin(), m_sorted.end(), [this](int a, int b) {
        const Layer& la = m_layers[static_cast<std::size_t>(a)];
        const Layer& lb = m_layers[static_cast<std::size_t>(b)];
        if (la.sortingOrder != lb.sortingOrder) return la.sortingOrder < lb.sortingOrder;
        // std::sort does not keep equal elements in order, so the sequence number settles ties by
        // the order in which layers were opened.
        return la.sequence < lb.sequence;
    });
    m_view = nullptr;
}

void DrawOrder::visit(GameObject& object, Walk walk) {
    if (!object.activeInHierarchy()) return;
    const auto& components = object.components();
    Canvas* canvas = nullptr;
    bool disabledCanvas = false, raycaster = false, particlesHidden = false;
    const RectMask* mask = nullptr;
    // This first pass only collects what changes the inherited state. A canvas is tested before
    // the enabled check because a disabled one still matters: it can hide the subtree.
    for (const auto& c : components) {
        if (!c->alive()) continue;
        const TypeInfo& type = c->type();
        if (type.isA(Canvas::staticType())) {
            if (c->enabled())
                canvas = static_cast<Canvas*>(c.get());
            else
                disabledCanvas = true;
        } else if (!c->enabled()) {
            if (type.isA(ParticleRenderer::staticType())) particlesHidden = true;
            continue;
        } else if (type.isA(GraphicRaycaster::staticType())) {
            raycaster = true;
        } else if (type.isA(CanvasGroup::staticType())) {
            const auto& g = static_cast<const CanvasGroup&>(*c);
            if (g.ignoreParentGroups) {
                // Replaces the inherited values instead of combining with them. With 0.5 from
                // above and 0.8 here, the subtree gets 0.8, where an ordinary group would give
                // 0.4.
                walk.alpha = g.alpha;
                walk.blocks = g.blocksRaycasts;
            } else {
                walk.alpha *= g.alpha;
                walk.blocks = walk.blocks && g.blocksRaycasts;
            }
        } else if (type.isA(RectMask::staticType())) {
            mask = static_cast<const RectMask*>(c.get());
        }
    }
    if (disabledCanvas && !canvas) return;  // a hidden canvas hides everything below it
    if (canvas) {
        const bool root = walk.layer < 0;
        if (root || canvas->overrideSorting) {
            walk.layer = openLayer(canvas->sortingOrder);
            // An overriding canvas needs a raycaster of its own, since the reachability from above
            // is dropped here. Alpha, group blocking and the clip still carry over from its
            // parents.
            walk.reachable = raycaster;
        } else {
            walk.reachable = walk.reachable || raycaster;
        }
        // Nested canvases, overriding ones included, keep the scale of their root.
        if (root) walk.pixelScale = canvas->scaleFactor();
    }
    if (mask && walk.layer >= 0) {
        PixelRect r = mask->screenClip(*m_view);
        // Clips only ever narrow on the way down, so one stored rectangle stands for the whole
        // chain of masks. It is set before the items below are made, so it also cuts graphics on
        // the mask's own object.
        if (walk.clip >= 0) r = intersect(r, m_clips[static_cast<std::size_t>(walk.clip)]);
        m_clips.push_back(r);
        walk.clip = static_cast<int>(m_clips.size()) - 1;
    }
    // A second pass, because a canvas, group or mask may come later in the component list than the
    // graphic it affects.
    for (const auto& c : components) {
        if (!c->alive() || !c->enabled()) continue;
        const TypeInfo& type = c->type();
        if (type.isA(Graphic::staticType())) {
            if (walk.layer < 0) continue;  // a graphic draws only on a canvas
            Item item;
            item.kind = Item::Kind::Graphic;
            item.component = c.get();
            item.alpha = walk.alpha;
            item.clip = walk.clip;
            item.reachable = walk.reachable && walk.blocks;
            item.pixelScale = walk.pixelScale;
            m_layers[static_cast<std::size_t>(walk.layer)].items.push_back(item);
        } else if (type.isA(SpriteRenderer::staticType())) {
            // A sprite gets its own layer even below a canvas, and its item keeps the defaults:
            // alpha 1 and no clip from the walk. The current canvas layer stays open, so later
            // graphics still join it.
            const int l = openLayer(static_cast<const SpriteRenderer&>(*c).sortingOrder);
            Item item;
            item.kind = Item::Kind::WorldSprite;
            item.component = c.get();
            m_layers[static_cast<std::size_t>(l)].items.push_back(item);
        } else if (type.isA(ParticleSystem::staticType()) && !particlesHidden) {
            Item item;
            item.kind = Item::Kind::Particles;
            item.component = c.get();
            if (walk.layer >= 0) {
                // On a canvas: with it, in tree order.
                item.alpha = walk.alpha;
                item.clip = walk.clip;
                m_layers[static_cast<std::size_t>(walk.layer)].items.push_back(item);
            } else {
                const int l = openLayer(static_cast<const ParticleSystem&>(*c).sortingOrder);
                m_layers[static_cast<std::size_t>(l)].items.push_back(item);
            }
        }
    }
    // Children come after the object's own items, which puts them on top of it within a layer.
    for (GameObject* child : object.children()) visit(*child, walk);
}

std::size_t DrawOrder::itemCount() const {
    std::size_t n = 0;
    for (int i = 0; i < m_layerCount; ++i) n += m_layers[static_cast<std::size_t>(i)].items.size();
    return n;
}

// Each clip index is resolved again here, so the clips must come from the same gather as the
// items.
void DrawOrder::draw(DrawList& list, const View& view) const {
    for (int li : m_sorted) {
        for (const Item& item : m_layers[static_cast<std::size_t>(li)].items) {
            std::optional<PixelRect> clip;
            if (item.clip >= 0) clip = m_clips[static_cast<std::size_t>(item.clip)];
            const DrawArgs args{list, view, item.alpha, clip, item.pixelScale};
            switch (item.kind) {
                case Item::Kind::Graphic: static_cast<Graphic*>(item.component)->draw(args); break;
                case Item::Kind::WorldSprite: static_cast<const SpriteRenderer*>(item.component)->draw(args); break;
                case Item::Kind::Particles: drawParticles(*static_cast<const ParticleSystem*>(item.component), args); break;
            }
        }
    }
}

void DrawOrder::raycast(Vec2 screen, const View& view, std::vector<RaycastHit>& out) const {
    out.clear();
    // Counts down from the total, and before any item is skipped, so depth equals the position in
    // the drawing: with three items the top one gets 2 and the bottom one 0, whether or not those
    // between can be hit.
    int depth = static_cast<int>(itemCount());
    for (auto li = m_sorted.rbegin(); li != m_sorted.rend(); ++li) {
        const Layer& layer = m_layers[static_cast<std::size_t>(*li)];
        for (auto it = layer.items.rbegin(); it != layer.items.rend(); ++it) {
            --depth;
            if (it->kind != Item::Kind::Graphic || !it->reachable) continue;
            auto* g = static_cast<Graphic*>(it->component);
            if (!g->raycastTarget) continue;
            if (it->clip >= 0) {
                const PixelRect& clip = m_clips[static_cast<std::size_t>(it->clip)];
                // The starting edges count as inside and the far edges as outside, so a point on
                // the border shared by two adjoining clips belongs to just one of them.
                if (!(screen.x >= clip.x && screen.y >= clip.y && screen.x < clip.right() && screen.y < clip.bottom()))
                    continue;
            }
            if (!g->containsScreenPoint(screen, view)) continue;
            out.push_back(RaycastHit{Handle<GameObject>(&g->gameObject()), Handle<Graphic>(g), layer.sortingOrder, depth});
        }
    }
}

}  // namespace fl::ui
