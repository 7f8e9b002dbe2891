/*
 * Keeps one SDL texture per picture, keyed by the picture's address, with a weak pointer to tell a
 * living picture from a reused address. A lookup makes or remakes the texture when needed, uploads
 * if the picture's version has changed, and returns it. The cache keeps no picture alive, so
 * releaseUnused() sweeps out the entries left behind.
 */
#include "engine/render/texture_cache.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace fl {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() { clear(); }

namespace {

bool everyPixelOpaque(const Picture& p) {
    auto bytes = p.bytes();
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 255) return false;
    return true;
}

}  // namespace

SDL_Texture* TextureCache::textureFor(const std::shared_ptr<const Picture>& picture) {
    bool opaque = false;
    return textureFor(picture, opaque);
}

SDL_Texture* TextureCache::textureFor(const std::shared_ptr<const Picture>& picture, bool& opaque) {
    opaque = false;
    if (!picture || picture->empty()) return nullptr;
    Entry& e = entries_[picture.get()];
    if (e.owner.expired()) {
        // New here, or a new picture where a freed one used to live.
        e.owner = picture;
        // Version 0 rules out a partial upload: a texture kept from the old picture, when the
        // sizes match, is overwritten whole.
        e.version = 0;
        e.failed = false;
    }
    if (!ensureTexture(e, *picture)) return nullptr;
    if (e.version != picture->version()) upload(e, *picture);
    opaque = e.opaque;
    return e.texture;
}

bool TextureCache::ensureTexture(Entry& e, const Picture& p) {
    if (e.texture && e.width == p.width() && e.height == p.height()) return true;
    // A failure stands while the picture lives, so drawing it every frame neither retries nor logs
    // again.
    if (e.failed) return false;
    destroy(e);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width(), p.height());
    if (!e.texture) {
        log::error("texture of {}x{} cannot be made: {}", p.width(), p.height(), SDL_GetError());
        e.failed = true;
        return false;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    e.width = p.width();
    e.height = p.height();
    e.version = 0;
    ++stats_.created;
    ++stats_.live;
    return true;
}

void TextureCache::upload(Entry& e, const Picture& p) {
    Picture::Changes changes = p.pendingChanges();
    const std::uint8_t* bytes = p.bytes().data();
    int pitch = p.width() * 4;
    // The dirty rectangle covers only edits made since `changes.since`; a texture showing another
    // version would keep stale pixels outside it, so it gets the whole picture.
    bool partial = e.version != 0 && e.version == changes.since && !changes.rect.empty();
    int rc = 0;
    if (partial) {
        const PixelRect& r = changes.rect;
        SDL_Rect area{r.x, r.y, r.w, r.h};
        // The rectangle's rows lie a full picture row apart, hence the same pitch. At width 100, x
        // 10 and y 2 start at byte 2 * 400 + 40 = 840.
        rc = SDL_UpdateTexture(e.texture, &area, bytes + static_cast<std::size_t>(r.y) * pitch + r.x * 4, pitch);
        ++stats_.partialUploads;
        stats_.pixelsUploaded += static_cast<std::uint64_t>(r.w) * r.h;
    } else {
        rc = SDL_UpdateTexture(e.texture, nullptr, bytes, pitch);
        ++stats_.fullUploads;
        stats_.pixelsUploaded += static_cast<std::uint64_t>(p.width()) * p.height();
    }
    if (rc != 0) log::error("texture upload failed: {}", SDL_GetError());
    // Scans the whole picture even after a partial upload, as one edit can change the answer;
    // needs the pixels, so it precedes their release.
    e.opaque = everyPixelOpaque(p);
    p.acknowledgeChanges();
    e.version = p.version();
    // The texture holds them now; a picture that can read them back lets them go.
    p.releasePixels();
}

void TextureCache::destroy(Entry& e) {
    // Keeps `destroyed` and `live` right for entries whose texture was never made.
    if (!e.texture) return;
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    ++stats_.destroyed;
    --stats_.live;
}

void TextureCache::releaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (auto& [picture, e] : entries_) destroy(e);
    entries_.clear();
}

}  // namespace fl
