/*
 * Checks the screen's size, the orientation derived from it and the listeners told of a resize.
 * Orientation is not set directly: it follows from the size, with a remembered landscape side used
 * whenever the screen is wider than tall. Sizes that are refused or unchanged must reach no
 * listener, and listeners may change the list while it is being called.
 */
#include "engine/input/screen.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fl::Orientation;
using fl::Screen;

TEST(InputScreen, StartsAt1280x720LandscapeLeft) {
    Screen s;
    EXPECT_EQ(s.width(), 1280);
    EXPECT_EQ(s.height(), 720);
    EXPECT_EQ(s.orientation(), Orientation::LandscapeLeft);
}

TEST(InputScreen, OrientationFollowsTheSize) {
    struct Case {
        int width, height;
        Orientation side;
        Orientation expected;
    };
    // Landscape needs a width strictly greater than the height: 1001 by 1000 is landscape, while
    // the square 1000 by 1000 counts as portrait whatever the side.
    const Case cases[] = {
        {1280, 720, Orientation::LandscapeLeft, Orientation::LandscapeLeft},
        {1280, 720, Orientation::LandscapeRight, Orientation::LandscapeRight},
        {720, 1280, Orientation::LandscapeLeft, Orientation::Portrait},
        {720, 1280, Orientation::LandscapeRight, Orientation::Portrait},
        {1000, 1000, Orientation::LandscapeLeft, Orientation::Portrait},
        {1001, 1000, Orientation::LandscapeLeft, Orientation::LandscapeLeft},
        {1, 1, Orientation::LandscapeRight, Orientation::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << fl::orientationName(c.side));
        Screen s;
        s.setLandscapeSide(c.side);
        s.setSize(c.width, c.height);
        EXPECT_EQ(s.orientation(), c.expected);
        EXPECT_EQ(s.isPortrait(), c.expected == Orientation::Portrait);
    }
}

TEST(InputScreen, PortraitIsNotALandscapeSide) {
    fl::log::clear();
    Screen s;
    s.setLandscapeSide(Orientation::Portrait);
    // The refused call leaves the earlier side in place.
    EXPECT_EQ(s.orientation(), Orientation::LandscapeLeft);
    EXPECT_TRUE(fl::log::contains("screen: portrait is not a landscape side"));
}

TEST(InputScreen, BadSizesAreRefused) {
    // Either dimension at zero or below is enough to refuse the whole size; the old 1280 by 720
    // stays and no listener is called.
    const int bad[][2] = {{0, 720}, {1280, 0}, {-5, 100}, {100, -1}};
    for (const auto& size : bad) {
        fl::log::clear();
        Screen s;
        int calls = 0;
        s.subscribeResize([&](int, int) { ++calls; });
        s.setSize(size[0], size[1]);
        EXPECT_EQ(s.width(), 1280);
        EXPECT_EQ(s.height(), 720);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(fl::log::contains("refused"));
    }
}

TEST(InputScreen, ResizeListenersHearOnlyRealChanges) {
    Screen s;
    std::vector<std::string> heard;
    const auto a = s.subscribeResize([&](int w, int h) { heard.push_back("a" + std::to_string(w) + "x" + std::to_string(h)); });
    s.subscribeResize([&](int w, int h) { heard.push_back("b" + std::to_string(w) + "x" + std::to_string(h)); });
    s.setSize(1280, 720);
    EXPECT_TRUE(heard.empty()) << "same size, no call";
    s.setSize(720, 1280);
    // Listeners are called in the order they subscribed.
    EXPECT_EQ(heard, (std::vector<std::string>{"a720x1280", "b720x1280"}));
    EXPECT_EQ(s.orientation(), Orientation::Portrait);

    s.unsubscribeResize(a);
    s.unsubscribeResize(a);     // twice is harmless
    s.unsubscribeResize(12345);  // never subscribed
    heard.clear();
    s.setSize(800, 600);
    EXPECT_EQ(heard, (std::vector<std::string>{"b800x600"}));
}

TEST(InputScreen, ListenersMayUnsubscribeDuringACall) {
    Screen s;
    std::vector<std::string> heard;
    Screen::ListenerId self = 0, later = 0;
    // The lambda captures self by reference, because the id is known only once subscribeResize has
    // returned. Both ids must outlive the calls.
    self = s.subscribeResize([&](int, int) {
        heard.push_back("self");
        s.unsubscribeResize(self);
        s.unsubscribeResize(later);
    });
    s.subscribeResize([&](int, int) {
        heard.push_back("middle");
        s.subscribeResize([&](int, int) { heard.push_back("new"); });
    });
    later = s.subscribeResize([&](int, int) { heard.push_back("later"); });

    s.setSize(640, 480);
    // A listener removed during a round is skipped even if its turn had not come, and one added
    // during a round waits for the next.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "middle"}));
    heard.clear();
    s.setSize(320, 240);
    // Middle subscribes another "new" in this round too, but only the one from the first round is
    // heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"middle", "new"}));
}

TEST(InputScreen, EmptyListenerIsRefused) {
    Screen s;
    // The empty braces make an empty std::function; the id 0 tells the caller that nothing was
    // subscribed.
    EXPECT_EQ(s.subscribeResize({}), 0);
    s.setSize(10, 10);  // nothing to call, nothing breaks
    EXPECT_EQ(s.width(), 10);
}

}  // namespace
