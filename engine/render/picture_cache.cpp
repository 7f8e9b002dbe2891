/*
 * Stores rasterised SVG pixels as files and reads them back after checking them. loadSvgCached()
 * hashes the SVG's bytes into a key, tries find(), and on a miss rasterises and calls store(). The
 * process-wide cache is copied out under a lock, so the slow file work runs without holding it. A
 * failed store costs only a new rasterisation next time, as the picture is still returned.
 */
#include "engine/render/picture_cache.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/picture_size.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace fl {
namespace {

// "FLPIC" and the layout's version; a new layout is a new version.
constexpr std::uint8_t kMagic[8] = {'F', 'L', 'P', 'I', 'C', 0, 0, 1};

// Fields are written in the machine's own byte order. `reserved` fills the four bytes before
// pixelHash, at offset 32, so the struct has no padding, and store() writes it as zero.
struct Header {
    std::uint8_t magic[8];
    std::uint64_t content;
    float scale;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t reserved;
    std::uint64_t pixelHash;
};
static_assert(sizeof(Header) == 40, "the header is written as it is laid out");

// Copied because `p` need not be aligned for a 64-bit read.
std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Each step can be undone (the multipliers are odd), so two different inputs never come out the
// same.
std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// One read() may return fewer bytes than asked or be interrupted by a signal, so it loops.
// Reaching the end of the file early is a failure.
bool readExactly(int fd, void* to, std::size_t size) {
    auto* p = static_cast<std::uint8_t*>(to);
    while (size > 0) {
        ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Our own way of rasterising (rasteriseSvg): raise it whenever that code
// changes what pixels it makes, so that stored pictures are made again.
constexpr std::uint64_t kOwnRasterVersion = 1;

// Our own version sits above the library's: a library version 1.2.3 gives 0x010203, and with our 1
// the whole is 0x100010203.
std::uint64_t rasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    std::uint64_t library = v ? (static_cast<std::uint64_t>(v->major) << 16) | (v->minor << 8) | v->patch : 0;
    return library | kOwnRasterVersion << 32;
}

}  // namespace

// Whole 32-byte blocks feed the lanes and the rest goes in byte by byte: of 70 bytes, 64 take two
// rounds and six follow singly. A change to this function changes the keys, so entries already on
// disk are no longer found.
std::uint64_t hashBytes(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
    constexpr std::uint64_t k1 = 0x9e3779b97f4a7c15ULL, k2 = 0xc2b2ae3d27d4eb4fULL;
    std::uint64_t lane[4] = {seed ^ k1, seed ^ k2, seed + k1, seed - k2};
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size(), i = 0;
    // Four independent lanes keep the multiplier busy: several GB a second.
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) lane[k] = std::rotl(lane[k] ^ (load64(p + i + 8 * k) * k2), 31) * k1;
    std::uint64_t h = mix(lane[0]) ^ std::rotl(mix(lane[1]), 17) ^ std::rotl(mix(lane[2]), 31) ^
                      std::rotl(mix(lane[3]), 47) ^ n;
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
    return mix(h);
}

// The hash is padded to 16 hex digits: content 0x2a at scale 1.5 is "000000000000002a-1.5.pic".
std::string PictureKey::fileName() const {
    return fmt::format("{:016x}-{}.pic", content, scale);
}

PictureKey pictureKey(std::span<const std::uint8_t> source, float scale) {
    // The version is the hash's seed, so a new rasteriser gives the same SVG another file name.
    return PictureKey{hashBytes(source, rasteriserVersion()), scale};
}

PictureCache::PictureCache(std::string folder) : folder_(std::move(folder)) {}

std::string PictureCache::pathOf(const PictureKey& key) const {
    return (std::filesystem::path(folder_) / key.fileName()).string();
}

std::optional<Picture> PictureCache::find(const PictureKey& key) const {
    if (!enabled()) return std::nullopt;
    const std::string path = pathOf(key);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;  // not stored yet
    // Each failed check after the open must leave through here, since this closes the descriptor
    // and removes the file.
    auto damaged = [&](const char* why) -> std::optional<Picture> {
        ::close(fd);
        log::warn("picture cache: {} is damaged ({}): it is rasterised again", path, why);
        ::unlink(path.c_str());
        return std::nullopt;
    };
    struct stat st {};
    Header h{};
    if (::fstat(fd, &st) != 0 || !readExactly(fd, &h, sizeof h)) return damaged("too short");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return damaged("not a cached picture");
    // The name alone proves nothing, as a file can be copied or renamed.
    if (h.content != key.content || h.scale != key.scale) return damaged("another picture's key");
    // Checked before the picture is allocated, so a damaged header cannot ask for huge memory. The
    // product is taken in 64 bits because two 32-bit sides could overflow.
    if (h.width == 0 || h.height == 0 || h.width > kMaxPictureSide || h.height > kMaxPictureSide ||
        std::int64_t{h.width} * h.height > kMaxPicturePixels)
        return damaged("bad size");
    const std::uint64_t payload = static_cast<std::uint64_t>(h.width) * h.height * 4;
    // The length must fit exactly: 100x50 pixels take 20000 bytes, so the file has 20040.
    if (static_cast<std::uint64_t>(st.st_size) != sizeof h + payload) return damaged("truncated");
    Picture picture(static_cast<int>(h.width), static_cast<int>(h.height));
    auto bytes = picture.mutableBytes();
    // The sizes differ if Picture refused the dimensions and stayed empty.
    if (bytes.size() != payload || !readExactly(fd, bytes.data(), bytes.size())) return damaged("truncated");
    if (hashBytes(bytes) != h.pixelHash) return damaged("checksum");
    ::close(fd);
    picture.markDirty(picture.bounds());
    return picture;
}

bool PictureCache::store(const PictureKey& key, const Picture& picture) const {
    if (!enabled() || picture.empty()) return false;
    if (!files::makeFolders(folder_)) return false;
    // A released picture is read back from its source here.
    auto pixels = picture.bytes();
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.content = key.content;
    h.scale = key.scale;
    h.width = static_cast<std::uint32_t>(picture.width());
    h.height = static_cast<std::uint32_t>(picture.height());
    // Uses the default seed, as the check in find() does; the two must agree.
    h.pixelHash = hashBytes(pixels);
    std::vector<std::uint8_t> file(sizeof h + pixels.size());
    std::memcpy(file.data(), &h, sizeof h);
    std::memcpy(file.data() + sizeof h, pixels.data(), pixels.size());
    // Written beside the target and renamed over it: readers see a whole file.
    return files::writeBytes(pathOf(key), file);
}

namespace {

std::mutex& folderLock() {
    static std::mutex m;
    return m;
}

PictureCache& processCache() {
    static PictureCache c;
    return c;
}

}  // namespace

// Copies handed out earlier keep their old folder.
void setPictureCacheFolder(const std::string& folder) {
    std::lock_guard lock(folderLock());
    processCache() = PictureCache(folder);
}

PictureCache pictureCache() {
    std::lock_guard lock(folderLock());
    return processCache();
}

std::optional<Picture> loadSvgCached(const std::string& file, float scale) {
    auto source = files::readBytes(file);
    if (!source) {
        log::error("SVG \"{}\" cannot be read", file);
        return std::nullopt;
    }
    // One copy serves both find() and store(), so a folder change in between cannot split them.
    const PictureCache cache = pictureCache();
    const PictureKey key = pictureKey(*source, scale);
    if (auto cached = cache.find(key)) return cached;
    auto picture = rasteriseSvg(*source, scale, file);
    if (!picture) {
        log::error("SVG \"{}\" is damaged", file);
        return std::nullopt;
    }
    cache.store(key, *picture);
    return picture;
}

}  // namespace fl
