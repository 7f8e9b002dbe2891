#pragma once
// The game's font: one face with Chinese and English glyphs (WenQuanYi Micro
// Hei), found through fontconfig or at its usual Debian place, opened at each
// pixel size the texts ask for. A missing font is reported once; after that
// every request answers "no font" quietly.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace fl::fonts {

// The font at `pixels` size, with glyphs grown by `outline` pixels for an
// outline pass (0: plain). Null when there is no font.
TTF_Font* get(int pixels, int outline = 0);

// Uses this font file from now on; an empty path goes back to searching.
// Fonts opened before are closed.
void setFontFile(const std::string& file);

// The file in use (empty when none was found).
std::string fontFile();

}  // namespace fl::fonts
