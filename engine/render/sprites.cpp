#include "engine/render/sprites.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture_cache.h"

#include <map>
#include <set>
#include <utility>

namespace fl {
namespace {

struct SpriteCache {
    std::map<std::pair<std::string, float>, Sprite> loaded;
    std::set<std::string> missing;  // paths already reported
};

SpriteCache& cache() {
    static SpriteCache c;
    return c;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Found {
    std::string file;
    bool svg = false;
};

// "start/title" -> sprites/start/title.svg, else .png; a path that names its
// extension is looked up as it is.
std::optional<Found> locate(const std::string& path) {
    std::string base = "sprites/" + path;
    bool svg = endsWith(path, ".svg"), png = endsWith(path, ".png");
    if (svg || png) {
        if (auto f = assets::find(base)) return Found{*f, svg};
        return std::nullopt;
    }
    if (auto f = assets::find(base + ".svg")) return Found{*f, true};
    if (auto f = assets::find(base + ".png")) return Found{*f, false};
    return std::nullopt;
}

}  // namespace

Sprite loadSprite(const std::string& path) { return loadSprite(path, 1.0f); }

Sprite loadSprite(const std::string& path, float scale) {
    if (!(scale > 0.0f)) scale = 1.0f;
    SpriteCache& c = cache();
    auto key = std::make_pair(path, scale);
    if (auto it = c.loaded.find(key); it != c.loaded.end()) return it->second;
    if (c.missing.count(path)) return Sprite();
    std::optional<Found> found = locate(path);
    if (!found) {
        log::warn("sprite \"{}\" not found (no sprites/{}.svg or .png): it draws nothing", path, path);
        c.missing.insert(path);
        return Sprite();
    }
    std::optional<Picture> picture = found->svg ? loadSvgCached(found->file, scale) : loadPng(found->file);
    if (!picture || picture->empty()) {
        log::warn("sprite \"{}\" cannot be read: it draws nothing", path);
        c.missing.insert(path);
        return Sprite();
    }
    float ppu = found->svg ? 100.0f * scale : 100.0f;
    Sprite sprite = Sprite::whole(std::make_shared<const Picture>(std::move(*picture)), ppu);
    c.loaded.emplace(key, sprite);
    return sprite;
}

void clearSpriteCache() {
    cache().loaded.clear();
    cache().missing.clear();
}

}  // namespace fl
