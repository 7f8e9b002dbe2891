#include "engine/render/sprites.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_read.h"

#include <map>
#include <set>
#include <utility>

namespace fl {
namespace {

struct SpriteCache {
    std::map<std::pair<std::string, float>, Sprite> loaded;
    std::set<std::string> missing;  // paths with no readable file, read ahead or asked for
    std::set<std::string> askedMissing;  // those of them the game asked for (reported once)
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

// A miss the game asked for: reported once.
void reportMiss(const std::string& path, bool found) {
    SpriteCache& c = cache();
    if (!c.askedMissing.insert(path).second) return;
    if (!found)
        log::warn("sprite \"{}\" not found (no sprites/{}.svg or .png): it draws nothing", path, path);
    else
        log::warn("sprite \"{}\" cannot be read: it draws nothing", path);
}

// Into the cache, or into the list of misses. A miss only read ahead (a
// scene's remembered pictures, which may name one it no longer uses) is kept
// quiet until the game asks for it.
Sprite adopt(const std::string& path, float scale, sprite_read::Result&& r, bool asked) {
    SpriteCache& c = cache();
    if (!r.found || !r.picture || r.picture->empty()) {
        c.missing.insert(path);
        if (asked) reportMiss(path, r.found);
        return Sprite();
    }
    float ppu = r.svg ? 100.0f * scale : 100.0f;
    // Once its texture holds the pixels they may go: they are read again from the file.
    r.picture->setSource([path, scale]() { return sprite_read::read(path, scale).picture; });
    Sprite sprite = Sprite::whole(std::make_shared<const Picture>(std::move(*r.picture)), ppu);
    c.loaded.emplace(std::make_pair(path, scale), sprite);
    return sprite;
}

float usableScale(float scale) { return scale > 0.0f ? scale : 1.0f; }

}  // namespace

namespace sprite_read {

Result read(const std::string& path, float scale) {
    Result r;
    std::optional<Found> found = locate(path);
    if (!found) return r;
    r.found = true;
    r.svg = found->svg;
    r.picture = found->svg ? loadSvgCached(found->file, scale) : loadPng(found->file);
    return r;
}

bool loaded(const SpriteRequest& sprite) {
    return cache().loaded.count({sprite.path, usableScale(sprite.scale)}) > 0 || cache().missing.count(sprite.path) > 0;
}

}  // namespace sprite_read

Sprite loadSprite(const std::string& path) { return loadSprite(path, 1.0f); }

Sprite loadSprite(const std::string& path, float scale) {
    scale = usableScale(scale);
    sprite_read::record({path, scale});
    SpriteCache& c = cache();
    if (auto it = c.loaded.find({path, scale}); it != c.loaded.end()) return it->second;
    if (c.missing.count(path)) {
        // Missed before; read again once, to tell whether it is absent or unreadable.
        if (!c.askedMissing.count(path)) reportMiss(path, sprite_read::read(path, scale).found);
        return Sprite();
    }
    // Read ahead on a worker (waiting for it if it is still running), or now.
    std::optional<sprite_read::Result> r = sprite_read::take({path, scale});
    if (!r) r = sprite_read::read(path, scale);
    return adopt(path, scale, std::move(*r), true);
}

std::vector<std::shared_ptr<const Picture>> collectPrefetchedSprites() {
    std::vector<std::shared_ptr<const Picture>> pictures;
    for (auto& [request, result] : sprite_read::takeFinished()) {
        if (sprite_read::loaded(request)) continue;
        Sprite s = adopt(request.path, usableScale(request.scale), std::move(result), false);
        if (s.picture) pictures.push_back(s.picture);
    }
    return pictures;
}

std::vector<std::string> missingSprites() { return {cache().askedMissing.begin(), cache().askedMissing.end()}; }

std::size_t releaseUnusedSprites(const std::vector<SpriteRequest>& keep) {
    std::set<std::pair<std::string, float>> kept;
    for (const SpriteRequest& k : keep) kept.emplace(k.path, usableScale(k.scale));
    // Main thread only: no other thread copies a cached sprite while it counts.
    return std::erase_if(cache().loaded, [&](const auto& entry) {
        return entry.second.picture.use_count() == 1 && !kept.count(entry.first);
    });
}

void clearSpriteCache() {
    sprite_read::forget();
    cache().loaded.clear();
    cache().missing.clear();
    cache().askedMissing.clear();
}

}  // namespace fl
