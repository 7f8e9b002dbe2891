#pragma once
// Screenshots: a capture asked for now is taken from the next finished frame,
// scaled to each requested size, and announced to the listeners of
// captureEnded. The pictures stay until the next capture and can be written
// out as PNG files.
#include "engine/core/event_list.h"
#include "engine/render/picture.h"

#include <string>
#include <vector>

namespace fl {

class Renderer;

struct CaptureSize {
    int width = 0;   // 0: the frame's own size
    int height = 0;
};

class ScreenshotService {
public:
    // Asks for a capture of the next finished frame at each size (an empty
    // list: one picture at the frame's size). A second request before the
    // capture is taken replaces the first.
    void requestCapture(std::vector<CaptureSize> sizes = {});
    bool capturePending() const { return m_pending; }
    // Called by the frame loop once a frame has been drawn.
    void onFrameFinished(Renderer& renderer);
    // Takes the capture from a picture of the frame (tests, and the loop above).
    void takeFrom(const Picture& frame);

    // The pictures of the last capture, in the order of the requested sizes.
    const std::vector<Picture>& pictures() const { return m_pictures; }
    // The first picture of the last capture (empty before any).
    const Picture& lastPicture() const;
    // Writes every picture of the last capture as "<prefix><n>.png" in `folder`
    // (n from 1); returns the files written.
    std::vector<std::string> exportAll(const std::string& folder, const std::string& prefix = "Photo") const;

    EventList<> captureEnded;

private:
    bool m_pending = false;
    std::vector<CaptureSize> m_sizes;
    std::vector<Picture> m_pictures;
};

// The process-wide screenshot service.
ScreenshotService& screenshots();

// A picture scaled to another size (bilinear).
Picture scalePicture(const Picture& src, int width, int height);

}  // namespace fl
