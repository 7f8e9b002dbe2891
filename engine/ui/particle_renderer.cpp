#include "engine/ui/particle_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprites.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace fl::ui {
namespace {

// Sprites by path, looked up without making a new string every frame.
const Sprite& spriteFor(const std::string& path) {
    static std::unordered_map<std::string, Sprite> sprites;
    auto it = sprites.find(path);
    if (it == sprites.end()) it = sprites.emplace(path, loadSprite(path)).first;
    return it->second;
}

std::vector<ParticleView>& scratch() {
    static std::vector<ParticleView> views;
    return views;
}

}  // namespace

FL_REGISTER_COMPONENT(ParticleRenderer) {}

void drawParticles(const ParticleSystem& system, const DrawArgs& args) {
    if (system.particleCount() == 0 || system.sprite.empty()) return;
    const Sprite& sprite = spriteFor(system.sprite);
    if (sprite.empty()) return;
    auto& views = scratch();
    system.readParticles(views);
    const float ppu = args.view.pixelsPerWorldUnit();
    const RectF uv = sprite.uv();
    for (const ParticleView& p : views) {
        if (invisible(p.color.a * args.alpha) || !(p.size > 0)) continue;
        const Vec2 c = args.view.worldToScreen(p.position);
        const float half = p.size * ppu * 0.5f;
        // Counter-clockwise on the screen, whose y points down.
        const float rad = p.rotation * kDeg2Rad;
        const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        const Vec2 right{cs, -sn}, up{-sn, -cs};  // half-extents along the turned x and y (screen y down)
        const Quad q{c - right + up, c + right + up, c + right - up, c - right - up};
        args.list.addQuad(sprite.picture, q, uv, toRgba8(p.color, args.alpha), args.clip);
    }
}

}  // namespace fl::ui
