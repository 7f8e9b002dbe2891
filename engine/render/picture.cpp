/*
 * Keeps a picture's pixels together with the version and dirty rectangle that texture uploads rely
 * on. Reads go through held(), which fetches released pixels back from the source; edits go
 * through editable(), which does the same and then drops the source, and end in touch(), which
 * takes a new version and widens the dirty rectangle. Direct writes through mutableBytes() are the
 * exception, as their touch() comes from markDirty(). Releasing, reading back and acknowledging
 * work on const pictures because they change only mutable members.
 */
#include "engine/render/picture.h"

#include "engine/core/log.h"

#include <atomic>

namespace fl {
namespace {

static_assert(sizeof(Rgba8) == 4, "pictures hand their pixels to SDL as RGBA bytes");

constexpr int kMaxSide = 16384;

// Versions are unique across all pictures, so a texture can never mistake one
// picture's state for another's.
std::uint64_t nextVersion() {
    // The first version given out is 1, which leaves 0 free to mean "no texture has taken this
    // yet".
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Rounds to the nearest whole value: 127 gives 254 / 255 = 0, and 128 gives 255 / 255 = 1.
std::uint8_t div255(int v) { return static_cast<std::uint8_t>((v + 127) / 255); }

}  // namespace

struct Picture::Source {
    std::function<std::optional<Picture>()> reread;
};

Picture::Picture(int width, int height, Rgba8 fill) : version_(nextVersion()) {
    if (width <= 0 || height <= 0) return;
    if (width > kMaxSide || height > kMaxSide) {
        log::error("picture of {}x{} refused: sides are limited to {}", width, height, kMaxSide);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
    dirty_ = bounds();
}

// Copying a released picture first reads its pixels back, into the original too. The copy shares
// the source, but uploadedVersion_ stays 0, so its first upload takes everything.
Picture::Picture(const Picture& other)
    : width_(other.width_), height_(other.height_), pixels_(other.held()), source_(other.source_),
      version_(nextVersion()), dirty_(bounds()) {}

Picture& Picture::operator=(const Picture& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.held();
    source_ = other.source_;
    version_ = nextVersion();
    uploadedVersion_ = 0;
    dirty_ = bounds();
    return *this;
}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)),
      source_(std::move(other.source_)), version_(nextVersion()), dirty_(bounds()) {
    // The size must go along with the pixels: a picture with a size but no pixels counts as
    // released, and held() would try to read it back.
    other = Picture();
}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    // These may be empty if `other` was released; the source moves along, so a later read still
    // finds them.
    pixels_ = std::move(other.pixels_);
    source_ = std::move(other.source_);
    version_ = nextVersion();
    uploadedVersion_ = 0;
    dirty_ = bounds();
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.source_.reset();
    other.version_ = nextVersion();
    other.uploadedVersion_ = 0;
    other.dirty_ = {};
    return *this;
}

Rgba8 Picture::pixel(int x, int y) const {
    if (!bounds().contains(x, y)) return Rgba8::transparent();
    return held()[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::setPixel(int x, int y, Rgba8 c) {
    if (!bounds().contains(x, y)) return;
    editable()[static_cast<std::size_t>(y) * width_ + x] = c;
    touch(PixelRect{x, y, 1, 1});
}

void Picture::fill(Rgba8 c) { fill(bounds(), c); }

void Picture::fill(const PixelRect& r, Rgba8 c) {
    PixelRect area = intersect(r, bounds());
    if (area.empty()) return;
    std::vector<Rgba8>& px = editable();
    for (int y = area.y; y < area.bottom(); ++y) {
        Rgba8* row = px.data() + static_cast<std::size_t>(y) * width_;
        std::fill(row + area.x, row + area.right(), c);
    }
    touch(area);
}

void Picture::blend(const Picture& src, int x, int y, Rgba8 tint) {
    // Clipping happens in this picture's coordinates, and (px - x, py - y) leads back into `src`.
    // With x = -3 the area starts at column 0, which reads source column 3.
    PixelRect area = intersect(PixelRect{x, y, src.width_, src.height_}, bounds());
    if (area.empty()) return;
    const std::vector<Rgba8>& from = src.held();
    std::vector<Rgba8>& to = editable();
    for (int py = area.y; py < area.bottom(); ++py) {
        for (int px = area.x; px < area.right(); ++px) {
            Rgba8 s = from[static_cast<std::size_t>(py - y) * src.width_ + (px - x)] * tint;
            // Skipping these also keeps oa at 1 or more, so mix() never divides by zero.
            if (s.a == 0) continue;
            Rgba8& d = to[static_cast<std::size_t>(py) * width_ + px];
            // Straight-alpha "over": out = s + d * (1 - sa), weighted by alpha.
            int sa = s.a, da = d.a * (255 - sa) / 255;
            int oa = sa + da;
            auto mix = [&](int sc, int dc) { return static_cast<std::uint8_t>((sc * sa + dc * da + oa / 2) / oa); };
            d = Rgba8{mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), div255(oa * 255)};
        }
    }
    touch(area);
}

std::vector<Rgba8> Picture::pixels(const PixelRect& r) const {
    PixelRect area = intersect(r, bounds());
    std::vector<Rgba8> out;
    // A negative side turned into size_t would ask for an enormous reserve, hence the max().
    out.reserve(static_cast<std::size_t>(std::max(area.w, 0)) * std::max(area.h, 0));
    const std::vector<Rgba8>& px = held();
    for (int y = area.y; y < area.bottom(); ++y) {
        const Rgba8* row = px.data() + static_cast<std::size_t>(y) * width_;
        out.insert(out.end(), row + area.x, row + area.right());
    }
    return out;
}

// The view points into pixels_, so it ends when the pixels are released, even through a const
// picture, or when the picture is assigned to.
std::span<const std::uint8_t> Picture::bytes() const {
    const std::vector<Rgba8>& px = held();
    return {reinterpret_cast<const std::uint8_t*>(px.data()), px.size() * sizeof(Rgba8)};
}

// Merely asking for this view ends the tie to the source, while the version stays as it was until
// markDirty().
std::span<std::uint8_t> Picture::mutableBytes() {
    std::vector<Rgba8>& px = editable();
    return {reinterpret_cast<std::uint8_t*>(px.data()), px.size() * sizeof(Rgba8)};
}

// An empty function removes the source. The version is untouched, since the pixels are meant to be
// the same.
void Picture::setSource(std::function<std::optional<Picture>()> reread) {
    source_ = reread ? std::make_shared<const Source>(Source{std::move(reread)}) : nullptr;
}

bool Picture::releasePixels() const {
    if (!source_) return false;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<Rgba8>().swap(pixels_);
    return true;
}

const std::vector<Rgba8>& Picture::held() const {
    if (!pixels_.empty() || empty()) return pixels_;
    std::optional<Picture> again = source_ ? source_->reread() : std::nullopt;
    // Other methods index pixels_ by width_ and height_, so pixels of another size cannot be taken
    // over.
    if (again && again->width_ == width_ && again->height_ == height_) {
        pixels_ = std::move(again->pixels_);
    } else {
        // Never a crash for it: the picture reads as transparent.
        log::error("a {}x{} picture's pixels cannot be read back from their source: it shows nothing", width_, height_);
        // Filling the vector also stops later reads from asking the source and logging again,
        // until the pixels are released once more.
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Rgba8::transparent());
    }
    return pixels_;
}

std::vector<Rgba8>& Picture::editable() {
    // Must come before the reset, as released pixels can be read back only while the source is
    // there.
    held();
    source_.reset();
    return pixels_;
}

void Picture::markDirty(const PixelRect& r) {
    PixelRect area = intersect(r, bounds());
    if (!area.empty()) touch(area);
}

void Picture::acknowledgeChanges() const {
    uploadedVersion_ = version_;
    dirty_ = {};
}

// There is a single rectangle for all pending edits, so setting just the corners (0, 0) and (9, 9)
// makes at least 10x10 pixels pending.
void Picture::touch(const PixelRect& r) {
    version_ = nextVersion();
    dirty_ = unite(dirty_, r);
}

}  // namespace fl
