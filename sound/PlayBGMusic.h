#pragma once
// A scene's background music: at start-up the audio manager switches to
// `BGMusic` (a music name such as "bgm_map").
#include "engine/core/component.h"

#include <string>

namespace fl {

class PlayBGMusic : public Component {
    FL_COMPONENT(PlayBGMusic, Component)

    std::string BGMusic;

    void start() override;
};

}  // namespace fl
