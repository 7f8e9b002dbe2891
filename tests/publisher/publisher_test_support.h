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

// The service running and the game's web pointed at it, for as long as
// this lives; the consent gate starts closed.
struct LocalPublisherService {
    fl::tools::PublisherService service{fixtures()};

    static fl::tools::ServiceSettings fixtures() {
        fl::tools::ServiceSettings s;
        s.fixtures = FAIRYLAND_PUBLISHER_FIXTURES;
        return s;
    }

    LocalPublisherService() {
        fl::main_queue::clear();
        fl::publisher::resetPublisherWeb();
        started = service.start();
        EXPECT_TRUE(started) << "the local publisher service did not start";
        fl::publisher::setServiceHosts({service.baseUrl(), service.baseUrl()});
    }
    ~LocalPublisherService() {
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

    bool started = false;
};

struct PublisherServiceTest : ::testing::Test {
    LocalPublisherService local;
    fl::tools::PublisherService& service = local.service;

    void SetUp() override {
        fl::log::clear();
        ASSERT_TRUE(local.started);
    }
    void settings(std::function<void(fl::tools::ServiceSettings&)> change) { local.settings(std::move(change)); }
};

}  // namespace fltest
