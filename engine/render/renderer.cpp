/*
 * Passes the last finished frame to savePng(); an empty one gives false.
 */
#include "engine/render/renderer.h"

namespace fl {

bool Renderer::saveFrame(const std::string& file) {
    Picture frame = readPixels();
    if (frame.empty()) return false;
    return savePng(frame, file);
}

}  // namespace fl
