/*
 * Turns one finished frame into a set of pictures and keeps them for reading or export.
 * requestCapture() only records the sizes and raises a flag; the next onFrameFinished() sees the
 * flag, reads the frame back and lets takeFrom() scale it, store the results and tell the
 * listeners. exportAll() writes whatever the last capture left and can be called repeatedly.
 */
#include "engine/render/screenshot.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fl {

ScreenshotService& screenshots() {
    static ScreenshotService s;
    return s;
}

void ScreenshotService::requestCapture(std::vector<CaptureSize> sizes) {
    m_sizes = std::move(sizes);
    // The default entry is 0 x 0, which takeFrom() reads as the frame's own size.
    if (m_sizes.empty()) m_sizes.push_back({});
    m_pending = true;
}

void ScreenshotService::onFrameFinished(Renderer& renderer) {
    // Checked first so that frames nobody asked for are not read back.
    if (!m_pending) return;
    takeFrom(renderer.readPixels());
}

void ScreenshotService::takeFrom(const Picture& frame) {
    // Cleared before the listeners run, so a request made from inside captureEnded stays pending
    // for a later frame.
    m_pending = false;
    m_pictures.clear();
    if (frame.empty()) {
        log::warn("screenshot: the frame could not be read");
    } else {
        for (const CaptureSize& s : m_sizes) {
            // Each side defaults separately: 640 x 0 from a 1280 x 720 frame gives 640 x 720,
            // without keeping the proportions.
            int w = s.width > 0 ? s.width : frame.width();
            int h = s.height > 0 ? s.height : frame.height();
            m_pictures.push_back(w == frame.width() && h == frame.height() ? frame : scalePicture(frame, w, h));
        }
        log::info("screenshot: {} picture(s) taken", m_pictures.size());
    }
    // Also raised when the frame could not be read; listeners then find pictures() empty.
    captureEnded.invoke();
}

const Picture& ScreenshotService::lastPicture() const {
    // Static, because a reference to it is returned.
    static const Picture none;
    return m_pictures.empty() ? none : m_pictures.front();
}

std::vector<std::string> ScreenshotService::exportAll(const std::string& folder, const std::string& prefix) const {
    std::vector<std::string> written;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be made does not throw; the failure shows
    // when savePng() cannot open the file.
    std::filesystem::create_directories(folder, ec);
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        std::string file = (std::filesystem::path(folder) / (prefix + std::to_string(i + 1) + ".png")).string();
        if (savePng(m_pictures[i], file)) {
            written.push_back(file);
            log::info("screenshot saved to {}", file);
        } else {
            log::error("screenshot could not be saved to {}", file);
        }
    }
    return written;
}

Picture scalePicture(const Picture& src, int width, int height) {
    if (src.empty() || width <= 0 || height <= 0) return Picture{};
    Picture out(width, height);
    const float sx = static_cast<float>(src.width()) / width;
    const float sy = static_cast<float>(src.height()) / height;
    for (int y = 0; y < height; ++y) {
        // Maps pixel centres, not corners. Shrinking 4 rows to 2, row 0 lands at 0.5 * 2 - 0.5 =
        // 0.5, halfway between source rows 0 and 1. Enlarging 2 rows to 4, row 0 would land at
        // -0.25 and is held at 0.
        float fy = std::max(0.0f, (y + 0.5f) * sy - 0.5f);
        int y0 = std::min(static_cast<int>(fy), src.height() - 1);
        // At the last row both neighbours are the same row, so nothing beyond the picture is read.
        int y1 = std::min(y0 + 1, src.height() - 1);
        float ty = fy - y0;
        for (int x = 0; x < width; ++x) {
            float fx = std::max(0.0f, (x + 0.5f) * sx - 0.5f);
            int x0 = std::min(static_cast<int>(fx), src.width() - 1);
            int x1 = std::min(x0 + 1, src.width() - 1);
            float tx = fx - x0;
            Rgba8 a = src.pixel(x0, y0), b = src.pixel(x1, y0), c = src.pixel(x0, y1), d = src.pixel(x1, y1);
            // Blends along x in the upper and lower row, then between the two along y, rounding
            // only once at the end.
            auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t s) {
                float top = p + (q - p) * tx, bottom = r + (s - r) * tx;
                return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
            };
            out.setPixel(x, y, Rgba8{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                                     mix(a.a, b.a, c.a, d.a)});
        }
    }
    return out;
}

}  // namespace fl
