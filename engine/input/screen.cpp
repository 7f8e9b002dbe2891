/*
 * Keeps the screen's size and landscape side and tells subscribers when the size changes.
 * setSize() stores the new values before it calls anyone, so a listener that reads width() or
 * orientation() sees them already. Listeners are identified by id, and the live list decides
 * whether each one still gets its turn.
 */
#include "engine/input/screen.h"

#include "engine/core/log.h"

#include <algorithm>

namespace fl {

const char* orientationName(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait: return "portrait";
        case Orientation::LandscapeLeft: return "landscape left";
        case Orientation::LandscapeRight: return "landscape right";
    }
    return "unknown";
}

Orientation Screen::orientation() const { return height_ >= width_ ? Orientation::Portrait : landscapeSide_; }

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        log::warn("screen: size {}x{} refused, keeping {}x{}", width, height, width_, height_);
        return;
    }
    // Stops repeated reports of one size, and also a listener that sets the current size again,
    // from starting another round.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    log::info("screen: {}x{} ({})", width_, height_, orientationName(orientation()));
    // Called from a copy, so that listeners may subscribe and unsubscribe.
    const std::vector<Entry> round = listeners_;
    for (const Entry& e : round) {
        // The copied entry shares ownership of the function, so a listener that unsubscribes
        // itself stays alive until its call returns.
        if (subscribed(e.id)) (*e.listener)(width_, height_);
    }
}

void Screen::setLandscapeSide(Orientation side) {
    if (side == Orientation::Portrait) {
        log::warn("screen: portrait is not a landscape side");
        return;
    }
    // No listener hears of this, and orientation() shows it only while width exceeds height.
    landscapeSide_ = side;
}

Screen::ListenerId Screen::subscribeResize(ResizeListener listener) {
    if (!listener) {
        log::warn("screen: empty resize listener refused");
        return 0;
    }
    const ListenerId id = nextId_++;
    listeners_.push_back(Entry{id, std::make_shared<ResizeListener>(std::move(listener))});
    return id;
}

void Screen::unsubscribeResize(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool Screen::subscribed(ListenerId id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
}

void Screen::reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    landscapeSide_ = Orientation::LandscapeLeft;
    // nextId_ keeps counting, so an id from before the reset cannot match a later listener.
    listeners_.clear();
}

Screen& screen() {
    static Screen s;
    return s;
}

}  // namespace fl
