/*
 * Tests the two-way link between the game and native code: calls go out through a bridge, and
 * answers come back through deliver(). An answer is not handed over directly; it waits in the main
 * queue until drain() runs it and passes it to the bridge's receiver. The fixture's receiver
 * records each answer and the thread it ran on, so the tests can check order, timing and thread.
 * The queue, the log and the installed bridge are shared by the whole process and are reset around
 * the tests.
 */
#include "engine/platform/native_bridge.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/platform/logging_bridge.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Answer = std::pair<std::string, std::string>;

class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An answer left over from an earlier test would be counted by drain() and upset the exact
        // numbers checked below.
        fl::main_queue::clear();
        fl::log::clear();
    }
    void TearDown() override {
        fl::main_queue::clear();
        // Passing nullptr brings back the logging bridge. A bridge left installed after listen()
        // would keep a receiver that points at this fixture, which is about to be destroyed.
        fl::setNativeBridge(nullptr);
    }
    // Replaces any receiver the bridge had. The two vectors are filled without a lock, which is
    // sound only because receivers run on the draining thread and not on the one that calls
    // deliver().
    void listen(fl::NativeBridge& b) {
        b.setReceiver([this](const std::string& method, const std::string& text) {
            answers.emplace_back(method, text);
            threads.push_back(std::this_thread::get_id());
        });
    }
    std::vector<Answer> answers;
    std::vector<std::thread::id> threads;
};

TEST_F(NativeBridgeTest, LoggingBridgeLogsAndRecordsCalls) {
    fl::LoggingBridge bridge;
    bridge.call("showBanner");
    bridge.call("setUserId", "42");
    bridge.call("setUserId", "");
    using Call = fl::LoggingBridge::Call;
    // A call without text is recorded as nullopt and so stays distinct from a call with empty
    // text.
    EXPECT_EQ(bridge.calls(), (std::vector<Call>{{"showBanner", std::nullopt}, {"setUserId", "42"}, {"setUserId", ""}}));
    EXPECT_TRUE(fl::log::contains("native call: showBanner"));
    EXPECT_TRUE(fl::log::contains("native call: setUserId 42"));
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(NativeBridgeTest, AnswersArriveOnlyWhenTheQueueIsDrainedAndInOrder) {
    fl::LoggingBridge bridge;
    listen(bridge);
    bridge.deliver("onAdLoaded", "banner");
    bridge.deliver("onAdShown", "");
    bridge.deliver("onReward", "奖励");
    EXPECT_TRUE(answers.empty()) << "answers must wait for the frame loop";
    EXPECT_EQ(fl::main_queue::drain(), 3);
    EXPECT_EQ(answers, (std::vector<Answer>{{"onAdLoaded", "banner"}, {"onAdShown", ""}, {"onReward", "奖励"}}));
    // Draining removes what it ran, so a second drain finds nothing and no answer arrives twice.
    EXPECT_EQ(fl::main_queue::drain(), 0);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(NativeBridgeTest, AnswersFromOtherThreadsRunOnTheDrainingThread) {
    fl::LoggingBridge bridge;
    listen(bridge);
    constexpr int kEach = 200;
    auto deliverMany = [&](const std::string& who) {
        for (int i = 0; i < kEach; ++i) bridge.deliver(who, std::to_string(i));
    };
    std::thread a(deliverMany, "a");
    std::thread b(deliverMany, "b");
    // Both threads have to finish before the checks, so that all 400 answers are queued and the
    // empty list below shows that none ran on the delivering threads.
    a.join();
    b.join();
    EXPECT_TRUE(answers.empty());
    fl::main_queue::drain();
    ASSERT_EQ(answers.size(), 2u * kEach);
    int nextA = 0, nextB = 0;
    for (const auto& [who, text] : answers) {
        // The reference picks the counter of the sending thread, and next++ advances that one. The
        // two streams may interleave freely (a0, b0, b1, a1), but within each the numbers have to
        // run 0, 1, 2 and so on.
        int& next = who == "a" ? nextA : nextB;
        EXPECT_EQ(text, std::to_string(next++)) << "each thread's answers keep their order";
    }
    for (const auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(NativeBridgeTest, AnswerDeliveredByTheReceiverWaitsForTheNextDrain) {
    fl::LoggingBridge bridge;
    bridge.setReceiver([&](const std::string& method, const std::string& text) {
        answers.emplace_back(method, text);
        // Delivers while the queue is being drained. A drain runs only what was waiting when it
        // began; otherwise a receiver that answers every answer would keep a single drain going
        // forever.
        if (method == "first") bridge.deliver("second", "");
    });
    bridge.deliver("first", "");
    fl::main_queue::drain();
    EXPECT_EQ(answers, (std::vector<Answer>{{"first", ""}}));
    fl::main_queue::drain();
    EXPECT_EQ(answers, (std::vector<Answer>{{"first", ""}, {"second", ""}}));
}

TEST_F(NativeBridgeTest, TheReceiverSetAtDrainTimeHearsTheAnswer) {
    fl::LoggingBridge bridge;
    std::vector<Answer> old;
    bridge.setReceiver([&](const std::string& m, const std::string& t) { old.emplace_back(m, t); });
    bridge.deliver("onClosed", "x");
    // Swapped while the answer is already queued: the receiver is looked up when the answer runs,
    // not when it is delivered.
    listen(bridge);
    fl::main_queue::drain();
    EXPECT_TRUE(old.empty());
    EXPECT_EQ(answers, (std::vector<Answer>{{"onClosed", "x"}}));
}

TEST_F(NativeBridgeTest, AnswersWithNobodyListeningAreDroppedWithAWarning) {
    fl::LoggingBridge bridge;
    bridge.deliver("onAdLoaded", "");
    fl::main_queue::drain();
    EXPECT_TRUE(fl::log::contains("native answer onAdLoaded dropped: nothing is listening"));

    listen(bridge);
    // An empty function removes the receiver, which then counts the same as never having set one.
    bridge.setReceiver({});
    bridge.deliver("onAdShown", "");
    fl::main_queue::drain();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(fl::log::contains("native answer onAdShown dropped"));
}

TEST_F(NativeBridgeTest, AnswersForABridgeThatIsGoneAreDropped) {
    auto bridge = std::make_unique<fl::LoggingBridge>();
    listen(*bridge);
    bridge->deliver("onReward", "1");
    bridge.reset();
    // The queued entry outlives its bridge. It still runs and is counted, but it has to notice
    // that the bridge is gone and not reach into the destroyed object.
    EXPECT_EQ(fl::main_queue::drain(), 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(fl::log::contains("native answer onReward dropped: the bridge is gone"));
}

// A stand-in plugin that answers every call, as the desktop simulator will.
class EchoBridge : public fl::NativeBridge {
public:
    // Answers from inside call(), yet the receiver hears nothing until the next drain, because
    // deliver() only queues.
    void call(const std::string& method) override { deliver(method + "Done", ""); }
    void call(const std::string& method, const std::string& text) override { deliver(method + "Done", text); }
};

TEST_F(NativeBridgeTest, ProcessBridgeCanBeReplacedAndRestored) {
    EXPECT_NE(dynamic_cast<fl::LoggingBridge*>(&fl::nativeBridge()), nullptr);
    fl::setNativeBridge(std::make_unique<EchoBridge>());
    // The receiver belongs to the bridge object, so it has to be set after the new bridge is
    // installed.
    listen(fl::nativeBridge());
    fl::nativeBridge().call("loadAd", "banner");
    fl::nativeBridge().call("showAd");
    EXPECT_TRUE(answers.empty());
    fl::main_queue::drain();
    EXPECT_EQ(answers, (std::vector<Answer>{{"loadAdDone", "banner"}, {"showAdDone", ""}}));
    fl::setNativeBridge(nullptr);
    EXPECT_NE(dynamic_cast<fl::LoggingBridge*>(&fl::nativeBridge()), nullptr);
}

}  // namespace
