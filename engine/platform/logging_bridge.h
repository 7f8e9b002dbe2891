#pragma once
// The bridge used where there is no native plugin: every call is logged
// ("native call: <method> <text>") and kept in a list that tests read.
#include "engine/platform/native_bridge.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fl {

class LoggingBridge : public NativeBridge {
public:
    struct Call {
        std::string method;
        std::optional<std::string> text;  // empty for a call without an argument
        bool operator==(const Call&) const = default;
    };

    void call(const std::string& method) override;
    void call(const std::string& method, const std::string& text) override;

    std::vector<Call> calls() const;
    void clearCalls();

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

}  // namespace fl
