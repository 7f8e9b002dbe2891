#include "shell/screen/LongScreen.h"

#include "engine/input/screen.h"

namespace fl {

bool IsLongScreen(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // In integers, so that exactly 2 (2160 x 1080) and exactly 0.5 are not long.
    return width > 2 * height || 2 * width < height;
}

bool IsLongScreen() { return IsLongScreen(screen().width(), screen().height()); }

}  // namespace fl
