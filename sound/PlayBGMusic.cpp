/*
 * Hands one scene's music name to the shared audio manager at start; an empty name ends in a
 * warning instead.
 */
#include "sound/PlayBGMusic.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sound/AudioManager.h"

namespace fl {

FL_REGISTER_COMPONENT(PlayBGMusic) {}

void PlayBGMusic::start() {
    if (BGMusic.empty()) {
        log::warn("PlayBGMusic on \"{}\": no music is set; the music stays as it is", gameObject().name());
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(BGMusic);
}

}  // namespace fl
