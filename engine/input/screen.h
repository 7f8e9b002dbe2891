#pragma once
// The screen the game is drawn on: its size in pixels and which way it is
// held. The window (or the headless runner) sets the size when it is created
// and whenever it changes; whoever lays things out listens for resizes.
//
// Screen pixels have their origin at the top-left corner, x to the right and
// y down (the UI converts to its own coordinates).
#include <functional>
#include <memory>
#include <vector>

namespace fl {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

const char* orientationName(Orientation orientation);

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    using ResizeListener = std::function<void(int width, int height)>;
    using ListenerId = int;

    int width() const { return width_; }
    int height() const { return height_; }

    // Portrait when height >= width (a square counts as portrait); otherwise
    // the landscape side last reported (landscape left until told otherwise).
    Orientation orientation() const;
    bool isPortrait() const { return orientation() == Orientation::Portrait; }

    // Sets the size in pixels. Sizes below 1 are refused with a warning. When
    // the size changes, every resize listener is called with the new size.
    void setSize(int width, int height);

    // Which way round a landscape screen is held (reported by the device).
    // Portrait is not a landscape side and is refused with a warning.
    void setLandscapeSide(Orientation side);

    // Listeners are called in the order they subscribed. A listener may
    // unsubscribe itself or any other one while being called; one that is
    // unsubscribed before its turn is not called, and one that subscribes
    // during a call is first called on the next resize. An empty listener is
    // refused (id 0, which unsubscribing ignores).
    ListenerId subscribeResize(ResizeListener listener);
    void unsubscribeResize(ListenerId id);

    // Back to 1280x720, landscape left, no listeners (between tests).
    void reset();

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<ResizeListener> listener;
    };
    bool subscribed(ListenerId id) const;

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    Orientation landscapeSide_ = Orientation::LandscapeLeft;
    ListenerId nextId_ = 1;
    std::vector<Entry> listeners_;
};

// The game's screen.
Screen& screen();

}  // namespace fl
