#pragma once
// One renderer's textures for the pictures it draws. A picture is uploaded the
// first time it is drawn; later edits upload only their dirty rectangle, into
// the same texture. Textures of pictures that no longer exist are freed at the
// end of each frame, and all of them with the cache.
#include "engine/render/picture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace fl {

struct TextureStats {
    std::uint64_t created = 0;         // textures made
    std::uint64_t destroyed = 0;       // textures freed
    std::uint64_t fullUploads = 0;     // whole pictures sent
    std::uint64_t partialUploads = 0;  // dirty rectangles sent
    std::uint64_t pixelsUploaded = 0;
    std::size_t live = 0;              // textures held now
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture showing `picture` as it is now; null for an empty picture or
    // when the texture cannot be made (logged once per picture).
    SDL_Texture* textureFor(const std::shared_ptr<const Picture>& picture);
    // The same, telling also whether every pixel of the picture is opaque (found
    // at each upload), so that it can be drawn without blending.
    SDL_Texture* textureFor(const std::shared_ptr<const Picture>& picture, bool& opaque);
    // Frees the textures of pictures that are gone.
    void releaseUnused();
    // Frees every texture.
    void clear();

    const TextureStats& stats() const { return stats_; }

private:
    struct Entry {
        std::weak_ptr<const Picture> owner;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t version = 0;  // the picture's version the texture shows
        bool opaque = false;        // every pixel it shows has alpha 255
        bool failed = false;
    };

    bool ensureTexture(Entry& e, const Picture& p);
    void upload(Entry& e, const Picture& p);
    void destroy(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<const Picture*, Entry> entries_;
    TextureStats stats_;
};

}  // namespace fl
