#pragma once
// How a drag begins: AutoStart as soon as its step is switched on, wherever
// the finger is; ClickStart when the finger goes down on the moved object.
#include <cstdint>

namespace fl {

enum class FollowStartType : std::int32_t {
    AutoStart = 0,
    ClickStart = 1,
};

}  // namespace fl
