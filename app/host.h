#pragma once
// Runs the game: makes the engine and its modules, a window or a headless
// frame, registers the game's scenes and steps frames until asked to stop.
#include "app/options.h"
#include "app/play_script.h"

#include <memory>

namespace fl {
class Engine;
class Renderer;
}  // namespace fl

namespace fl::app {

class Host {
public:
    explicit Host(const Options& options);
    ~Host();
    // Runs until the window closes, the game quits, or --frames/--seconds
    // run out; with a script, until the script ends. Returns the exit status.
    int run();
    // One frame (input, update, drawing).
    void frame();
    ScriptHost scriptHost();

    // What the screen is cleared to before a frame is drawn: a scene that
    // covers the whole screen leaves none of it.
    static constexpr Rgba8 kClearColour{0, 0, 0, 255};
    // Quits the game and starts it again on the same data folder.
    bool restart();
    Engine& engine() { return *m_engine; }

private:
    void startEngine();
    bool pumpWindowEvents();
    bool writeShot(const std::string& file);
    // Draws the frame when it was not drawn yet (without moving time on).
    void drawIfNeeded();
    Options m_options;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Renderer> m_renderer;
    float m_step = 1.0f / 60.0f;
    std::uint64_t m_lastTicks = 0;
    bool m_startFailed = false;
    bool m_frameDrawn = false;  // the renderer holds a picture of the current state
    std::uint64_t m_frames = 0;  // frames stepped so far
};

}  // namespace fl::app
