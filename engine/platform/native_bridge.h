#pragma once
// The way the game talks to its native (Android) plugin.
//
// Calls go out by method name, fire and forget: call("showBanner"),
// call("setUserId", "42"). Answers come back as (receiverMethod, text) pairs:
// the platform side calls deliver() from any thread, and the answer reaches
// the one registered receiver on the main thread when the frame loop next
// drains the main queue (engine/core/main_queue.h), in the order delivered.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace fl {

class NativeBridge {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    NativeBridge();
    virtual ~NativeBridge();
    NativeBridge(const NativeBridge&) = delete;
    NativeBridge& operator=(const NativeBridge&) = delete;

    // A plugin method without an argument, and one taking a text.
    virtual void call(const std::string& method) = 0;
    virtual void call(const std::string& method, const std::string& text) = 0;

    // The one function that hears the answers; replaces the previous one.
    // An empty function stops listening.
    void setReceiver(Receiver receiver);

    // Hands an answer to the receiver on the main thread, on a later drain of
    // the main queue. Safe from any thread. An answer that arrives when no
    // receiver is set, or after the bridge is gone, is dropped with a warning.
    void deliver(const std::string& method, const std::string& text);

private:
    struct Shared {
        std::mutex mutex;
        Receiver receiver;
    };
    std::shared_ptr<Shared> shared_;
};

// The process's bridge (a LoggingBridge unless replaced).
NativeBridge& nativeBridge();
// Replaces it (the desktop simulator, tests); nullptr restores a LoggingBridge.
// References to the previous bridge must not be used afterwards.
void setNativeBridge(std::unique_ptr<NativeBridge> bridge);

}  // namespace fl
