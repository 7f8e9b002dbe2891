#pragma once
// Reward events on the game's event bus: "RefreshAll" (every reward lock
// looks again whether a video is loaded).
#include <string>

namespace fl {

struct RewardEvent {
    std::string EventName;
};

}  // namespace fl
