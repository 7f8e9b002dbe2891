/*
 * Finds one font file, keeps its bytes in memory and opens a TTF_Font over them for each pixel
 * size and outline asked for. Both get() and fontFile() go through ready(), which searches on the
 * first call and keeps the outcome, good or bad, until setFontFile() resets it. The open fonts
 * read from the shared byte buffer, so that buffer may change only after closeAll() has run.
 */
#include "engine/render/font.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace fl::fonts {
namespace {

constexpr const char* kDebianPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr FcChar32 kProbe = 0x4F60;  // 你: a font without it cannot show the game's Chinese

struct Found {
    std::string file;
    int index = 0;
};

bool hasChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, kProbe);
}

// The strings in a pattern belong to the pattern, so the path is copied into Found before the
// caller destroys it. A pattern without an index leaves 0, the first face in the file.
std::optional<Found> fromPattern(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return Found{reinterpret_cast<const char*>(file), index};
}

std::optional<Found> matchChinese() {
    std::optional<Found> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh"));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // FcFontMatch answers with the closest font even when the named family is not installed, so
    // the match counts only if it has the probe glyph.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        if (hasChinese(match)) found = fromPattern(match);
        FcPatternDestroy(match);
    }
    if (!found) {
        // The sorted set runs from the closest font to the farthest, and the loop stops at the
        // first one that has the probe glyph and a file.
        if (FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < set->nfont && !found; ++i)
                if (hasChinese(set->fonts[i])) found = fromPattern(set->fonts[i]);
            FcFontSetDestroy(set);
        }
    }
    FcPatternDestroy(pattern);
    return found;
}

// Our face by name, else any face fontconfig knows for Chinese. Asked once,
// so fontconfig is closed again afterwards.
std::optional<Found> askFontconfig() {
    if (!FcInit()) return std::nullopt;
    std::optional<Found> found = matchChinese();
    FcFini();
    return found;
}

struct Library {
    bool searched = false;
    bool reported = false;
    std::string overrideFile;
    Found found;
    std::vector<char> bytes;  // the font file, kept for every size opened from it
    // Keyed by (pixels, outline). A null value is a remembered failure to open.
    std::map<std::pair<int, int>, TTF_Font*> open;

    ~Library() {
        // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit().
        closeAll();
        if (TTF_WasInit()) TTF_Quit();
    }

    void closeAll() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        open.clear();
    }

    void reset() {
        closeAll();
        bytes.clear();
        found = {};
        searched = false;
        reported = false;
    }

    // Opening at the end makes tellg() give the size. `found` is set only after a full read, and a
    // failed read empties `bytes`, since ready() takes non-empty bytes to mean a usable font.
    bool load(const Found& f) {
        std::ifstream in(f.file, std::ios::binary | std::ios::ate);
        if (!in) return false;
        std::streamoff size = in.tellg();
        if (size <= 0) return false;
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(bytes.data(), size)) {
            bytes.clear();
            return false;
        }
        found = f;
        return true;
    }

    bool ready() {
        if (!searched) {
            // Set before the work, so a failed search is not repeated for each text drawn.
            searched = true;
            if (!TTF_WasInit() && TTF_Init() != 0) {
                log::error("text drawing unavailable: font engine start failed: {}", TTF_GetError());
                reported = true;
                return false;
            }
            bool ok = false;
            if (!overrideFile.empty()) {
                // A file set by hand has no fallback: if it cannot be read, there is no font.
                ok = load(Found{overrideFile, 0});
            } else {
                if (auto f = askFontconfig()) ok = load(*f);
                if (!ok) ok = load(Found{kDebianPath, 0});
            }
            if (ok) log::info("text font: {} (face {})", found.file, found.index);
            else bytes.clear();
        }
        if (bytes.empty() && !reported) {
            reported = true;
            log::error("text font not found ({}): texts draw nothing",
                       overrideFile.empty() ? std::string("WenQuanYi Micro Hei with Chinese glyphs") : overrideFile);
        }
        return !bytes.empty();
    }
};

Library& library() {
    static Library lib;
    return lib;
}

}  // namespace

// The library owns the returned font: callers must not close it, nor keep it past setFontFile(). A
// negative outline counts as 0, so get(20, -3) and get(20, 0) share the entry {20, 0}.
TTF_Font* get(int pixels, int outline) {
    Library& lib = library();
    if (!lib.ready() || pixels <= 0) return nullptr;
    auto key = std::make_pair(pixels, std::max(outline, 0));
    if (auto it = lib.open.find(key); it != lib.open.end()) return it->second;
    // This only views `bytes` without copying, and the font goes on reading from it for as long as
    // it is open. The 1 below hands the stream to SDL_ttf, which closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(lib.bytes.data(), static_cast<int>(lib.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixels, lib.found.index) : nullptr;
    if (!font) log::error("font {} at {} px cannot be opened: {}", lib.found.file, pixels, TTF_GetError());
    else if (key.second > 0) TTF_SetFontOutline(font, key.second);
    lib.open.emplace(key, font);  // a failure is remembered too, and reported once
    return font;
}

// Nothing is read here; the new file is loaded by the next get() or fontFile().
void setFontFile(const std::string& file) {
    Library& lib = library();
    lib.reset();
    lib.overrideFile = file;
}

std::string fontFile() {
    Library& lib = library();
    return lib.ready() ? lib.found.file : std::string();
}

}  // namespace fl::fonts
