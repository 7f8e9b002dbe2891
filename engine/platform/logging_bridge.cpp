/*
 * Logs each outgoing call and then appends it to a list under a mutex; readers get a copy, so they
 * can go through it while other threads add calls.
 */
#include "engine/platform/logging_bridge.h"

#include "engine/core/log.h"

namespace fl {

void LoggingBridge::call(const std::string& method) {
    log::info("native call: {}", method);
    std::lock_guard lock(mutex_);
    calls_.push_back(Call{method, std::nullopt});
}

void LoggingBridge::call(const std::string& method, const std::string& text) {
    log::info("native call: {} {}", method, text);
    std::lock_guard lock(mutex_);
    calls_.push_back(Call{method, text});
}

std::vector<LoggingBridge::Call> LoggingBridge::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void LoggingBridge::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace fl
