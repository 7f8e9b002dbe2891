#pragma once
// The renderer: takes a frame's draw lists and puts them on a window, or
// (headless) into a picture in memory. Both backends use SDL's renderer and
// draw everything as triangles, so a frame looks the same on either.
//
//   renderer->beginFrame(clearColour);
//   renderer->draw(list);            // any number of lists, in order
//   renderer->endFrame();            // shows the frame
//   Picture shot = renderer->readPixels();
//
// Main thread only, like the rest of the drawing layer.
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/types.h"

#include <memory>
#include <string>

namespace fl {

struct FrameStats {
    int commands = 0;   // draw commands drawn this frame
    int drawCalls = 0;  // geometry calls after joining neighbours that share texture and clip
    int triangles = 0;
    int unblended = 0;  // draw calls copied without blending (opaque pictures and colours)
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // "headless", or the window's SDL render driver ("opengl", "software", ...).
    virtual std::string name() const = 0;
    // Frame size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void beginFrame(Rgba8 clear) = 0;
    // Draws the list's commands in order. Outside a frame it is ignored with a warning.
    virtual void draw(const DrawList& list) = 0;
    virtual void endFrame() = 0;
    // Changes the frame size (the window follows). False, with a log line, when it cannot.
    virtual bool resize(int width, int height) = 0;
    // The last finished frame; an empty picture (and a warning) during a frame
    // or before the first one.
    virtual Picture readPixels() = 0;
    // readPixels() written as PNG.
    bool saveFrame(const std::string& file);

    // Makes and fills the picture's texture now, ahead of its first draw (a
    // loading screen does it for the next scene's pictures).
    virtual void prepare(const std::shared_ptr<const Picture>& picture) = 0;
    // Frees the textures of pictures that are gone. Every frame drawn ends
    // with it; a run that draws only some frames (headless) calls it between.
    virtual void releaseUnused() = 0;

    virtual FrameStats frameStats() const = 0;
    virtual TextureStats textureStats() const = 0;
};

// A frame in memory, on SDL's software renderer; needs no display.
// Null (with a log line) when it cannot be made.
std::unique_ptr<Renderer> createHeadlessRenderer(int width, int height);

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;         // tests: a window nobody sees
    bool forceSoftware = false;  // skip the GPU even when there is one
};

// A window; GPU accelerated when the system has it, otherwise SDL's software
// renderer. Null (with a log line) when no window can be opened.
std::unique_ptr<Renderer> createWindowRenderer(const WindowOptions& options);

}  // namespace fl
