#pragma once
// Rasterised pictures kept on disk, so that an SVG is rasterised once on a
// machine and every later start only reads its pixels back.
//
// An entry is keyed by the SVG's bytes and the scale it is rasterised at (the
// size follows from the two); a changed file or another size is another entry.
// Each file holds a header with its key, its size and a checksum of its
// pixels: a damaged, truncated or foreign file is detected, logged, ignored
// and replaced by the next store. Files are written under a temporary name
// and renamed into place, so two copies of the game filling the same folder at
// once never see each other's half-written files.
//
// Safe to use from any thread: the cache keeps no state but its folder.
#include "engine/render/picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace fl {

struct PictureKey {
    std::uint64_t content = 0;  // hash of the source file's bytes
    float scale = 1.0f;

    // The file name of the entry ("<content>-<scale>.pic").
    std::string fileName() const;
};

// The key of `source` rasterised at `scale`. It also covers the rasteriser's
// version, so an upgraded rasteriser does not reuse older pixels.
PictureKey pictureKey(std::span<const std::uint8_t> source, float scale);

// A fast 64-bit hash of bytes (not for security).
std::uint64_t hashBytes(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0);

class PictureCache {
public:
    // An empty folder: a cache that keeps nothing.
    explicit PictureCache(std::string folder = {});

    const std::string& folder() const { return folder_; }
    bool enabled() const { return !folder_.empty(); }

    // The stored picture, or nothing when there is none or it is damaged
    // (logged once here; the damaged file is removed).
    std::optional<Picture> find(const PictureKey& key) const;
    // Stores the picture under the key, replacing whatever was there. False
    // (and a log line) when it cannot be written.
    bool store(const PictureKey& key, const Picture& picture) const;
    // The path of the key's file.
    std::string pathOf(const PictureKey& key) const;

private:
    std::string folder_;
};

// The process-wide cache that sprites use; keeps nothing until a folder is
// set. The folder is created when the first picture is stored.
void setPictureCacheFolder(const std::string& folder);
PictureCache pictureCache();

// An SVG file rasterised at `scale` through the process-wide cache: read back
// when stored, otherwise rasterised and stored. Failures log and give nothing.
std::optional<Picture> loadSvgCached(const std::string& file, float scale = 1.0f);

}  // namespace fl
