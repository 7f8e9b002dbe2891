#pragma once
// For the publisher tests: the local publisher service on a free port of
// 127.0.0.1, the game's web pointed at it, and a way to let frames pass
// until the answers are in.
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "publisher/web/PublisherWeb.h"
#include "tools/publisher_service/PublisherService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace fltest {

// Runs the main queue as frames do until `done` holds (at most about 6 s of
// waiting for the service, so a lost answer fails instead of hanging).
inline bool framesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1200; ++i) {
        fl::main_queue::drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

struct PublisherServiceTest : ::testing::Test {
    fl::tools::PublisherService service{fixtures()};

    static fl::tools::ServiceSettings fixtures() {
        fl::tools::ServiceSettings s;
        s.fixtures = FAIRYLAND_PUBLISHER_FIXTURES;
        return s;
    }

    void SetUp() override {
        fl::main_queue::clear();
        fl::log::clear();
        fl::publisher::resetPublisherWeb();
        ASSERT_TRUE(service.start());
        fl::publisher::setServiceHosts({service.baseUrl(), service.baseUrl()});
    }
    void TearDown() override {
        service.stop();
        fl::publisher::resetPublisherWeb();
        fl::publisher::setServiceHosts({});
        fl::main_queue::clear();
    }

    void settings(std::function<void(fl::tools::ServiceSettings&)> change) {
        fl::tools::ServiceSettings s = fixtures();
        change(s);
        service.setSettings(s);
    }
};

}  // namespace fltest
