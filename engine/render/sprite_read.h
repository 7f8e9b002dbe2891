#pragma once
// Inside the sprite loader: what reading one sprite's file gives, shared by
// loadSprite (main thread) and the prefetch workers.
#include "engine/render/picture.h"
#include "engine/render/sprite_prefetch.h"

#include <optional>
#include <string>

namespace fl::sprite_read {

struct Result {
    bool found = false;  // a file is behind the path
    bool svg = false;
    std::optional<Picture> picture;  // empty: the file could not be read
};

// Locates and reads the sprite's file. Safe on any thread.
Result read(const std::string& path, float scale);

// The prefetched read of the sprite, waiting for it when it is still running;
// nothing when it was never asked for (or was already collected).
std::optional<Result> take(const SpriteRequest& sprite);
// Every finished read, taken out of the prefetcher.
std::vector<std::pair<SpriteRequest, Result>> takeFinished();
// Whether loadSprite already holds the sprite (so prefetching it is pointless).
bool loaded(const SpriteRequest& sprite);
// Tells the recording, if one runs, that the sprite was asked for.
void record(const SpriteRequest& sprite);
// Drops every prefetched read: those not started at once, the running ones
// once they end.
void forget();

}  // namespace fl::sprite_read
