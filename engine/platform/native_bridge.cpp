/*
 * Carries plugin answers to the game's receiver through the main queue, and owns the process's
 * current bridge. A queued answer holds only a weak reference to the shared state, so it does not
 * prolong that state's life once the bridge is destroyed. The receiver is looked up when the
 * answer runs, so setReceiver() also affects answers already waiting.
 */
#include "engine/platform/native_bridge.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/platform/logging_bridge.h"

namespace fl {

NativeBridge::NativeBridge() : shared_(std::make_shared<Shared>()) {}

NativeBridge::~NativeBridge() = default;

void NativeBridge::setReceiver(Receiver receiver) {
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = std::move(receiver);
}

void NativeBridge::deliver(const std::string& method, const std::string& text) {
    std::weak_ptr<Shared> weak = shared_;
    main_queue::post([weak, method, text] {
        const std::shared_ptr<Shared> shared = weak.lock();
        if (!shared) {
            log::warn("native answer {} dropped: the bridge is gone", method);
            return;
        }
        Receiver receiver;
        {
            std::lock_guard lock(shared->mutex);
            receiver = shared->receiver;
        }
        if (!receiver) {
            log::warn("native answer {} dropped: nothing is listening", method);
            return;
        }
        // Called without the lock held, so the receiver may replace itself.
        receiver(method, text);
    });
}

namespace {

std::mutex g_bridgeMutex;

// The static is built on first use, so no start-up order matters. Callers hold g_bridgeMutex,
// because setNativeBridge() replaces the pointer in place.
std::unique_ptr<NativeBridge>& currentBridge() {
    static std::unique_ptr<NativeBridge> bridge = std::make_unique<LoggingBridge>();
    return bridge;
}

}  // namespace

NativeBridge& nativeBridge() {
    std::lock_guard lock(g_bridgeMutex);
    return *currentBridge();
}

void setNativeBridge(std::unique_ptr<NativeBridge> bridge) {
    std::lock_guard lock(g_bridgeMutex);
    currentBridge() = bridge ? std::move(bridge) : std::make_unique<LoggingBridge>();
}

}  // namespace fl
