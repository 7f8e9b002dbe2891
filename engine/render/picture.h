#pragma once
// Pictures on the CPU: RGBA8 pixels (straight alpha), rows top to bottom.
// A picture can be edited after it has been drawn: every edit is remembered as
// a dirty rectangle, so the renderer re-uploads only that part of its texture.
// Pictures need no renderer; textures are made lazily by whoever draws them.
//
// A picture read from a file may be given its source: once a texture holds
// its pixels, the texture's maker lets them go (a picture drawn lives once in
// memory, as its texture), and a later read of its pixels reads them back
// from the source. Its value, size and version never change on the way; an
// edit ends the tie, as the picture is then no longer what the file holds.
#include "engine/render/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class Picture {
public:
    Picture() = default;
    // A width x height picture filled with `fill`. Negative or absurd sizes give an empty picture.
    Picture(int width, int height, Rgba8 fill = Rgba8::transparent());

    // Copies have their own identity: a texture made for one is never used for the other.
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    PixelRect bounds() const { return PixelRect{0, 0, width_, height_}; }

    // Transparent black outside the picture.
    Rgba8 pixel(int x, int y) const;
    // Ignored outside the picture.
    void setPixel(int x, int y, Rgba8 c);
    void fill(Rgba8 c);
    void fill(const PixelRect& r, Rgba8 c);
    // Paints `src` over this picture with its top-left corner at (x, y), its colours
    // multiplied by `tint`, blending by alpha ("source over").
    void blend(const Picture& src, int x, int y, Rgba8 tint = Rgba8::white());

    // Bulk read: the pixels of `r` (clipped to the picture), row by row.
    std::vector<Rgba8> pixels(const PixelRect& r) const;
    // All pixels as RGBA bytes, width*4 bytes per row.
    std::span<const std::uint8_t> bytes() const;
    // Direct writes into the pixels; call markDirty() with what changed, or the
    // next draw will not show it.
    std::span<std::uint8_t> mutableBytes();
    void markDirty(const PixelRect& r);

    // The source its pixels can be read back from (the same picture, read
    // again); pixels read back at another size are refused with a log line.
    void setSource(std::function<std::optional<Picture>()> reread);
    bool hasSource() const { return source_ != nullptr; }
    // Lets the pixels go when the picture has a source; false when it has none.
    bool releasePixels() const;
    bool holdsPixels() const { return empty() || !pixels_.empty(); }

    // Change tracking for texture uploads. version() changes with every edit.
    // pendingChanges() is the region edited since version `since`, the version at
    // which some texture last took the changes (0: none ever did).
    struct Changes {
        std::uint64_t since = 0;
        PixelRect rect;
    };
    std::uint64_t version() const { return version_; }
    Changes pendingChanges() const { return Changes{uploadedVersion_, dirty_}; }
    // Called by the uploader that has just taken the pending changes.
    void acknowledgeChanges() const;

private:
    struct Source;
    void touch(const PixelRect& r);
    // The pixels, read back first when they were let go.
    const std::vector<Rgba8>& held() const;
    // The same before an edit, which also ends the tie to the source.
    std::vector<Rgba8>& editable();

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Rgba8> pixels_;  // empty while let go
    std::shared_ptr<const Source> source_;
    std::uint64_t version_ = 0;
    // Upload bookkeeping; not part of the picture's visible value.
    mutable std::uint64_t uploadedVersion_ = 0;
    mutable PixelRect dirty_;
};

// PNG and SVG. Failures log an error and return nothing. `source` is the file
// the bytes come from, named in the log (else their size is).
std::optional<Picture> decodePng(std::span<const std::uint8_t> bytes, std::string_view source = {});
std::optional<Picture> loadPng(const std::string& file);
std::vector<std::uint8_t> encodePng(const Picture& picture);  // empty on failure
bool savePng(const Picture& picture, const std::string& file);

// SVG rasterised at its declared size times `scale` (a larger scale keeps big
// sprites crisp).
std::optional<Picture> rasteriseSvg(std::span<const std::uint8_t> bytes, float scale = 1.0f,
                                    std::string_view source = {});
std::optional<Picture> loadSvg(const std::string& file, float scale = 1.0f);

}  // namespace fl
