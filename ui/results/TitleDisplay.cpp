/*
 * Reveals a picture by its fill while an object slides to a marker's x, and plays a sound. The
 * picture and the sparkle are handled separately, so either can be missing without stopping the
 * other or the sound.
 */
#include "ui/results/TitleDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(TitleDisplay) { t.op("Play", &TitleDisplay::Play); }

void TitleDisplay::awake() {
    // Keeps the title unseen until Play.
    if (ui::Image* img = title.get()) img->fillAmount = 0;
}

void TitleDisplay::Play() {
    if (ui::Image* img = title.get()) {
        // Lets Play be repeated: the old reveal must not write over the reset to 0.
        tween::kill(img, tween::Channel::Fill);
        img->fillAmount = 0;
        tween::fillTo(img, 1, kRevealSeconds).setDelay(kRevealDelay).setEase(tween::Ease::Linear);
    } else {
        log::warn("{}: the title has no picture to reveal", name());
    }
    GameObject* sparkle = effect.get();
    GameObject* end = movePos.get();
    if (sparkle && end) {
        tween::kill(sparkle, tween::Channel::Position);
        // Starts without the reveal's delay, so the sparkle arrives at 2.0 s and the fill
        // completes at 2.3 s.
        tween::moveXTo(sparkle, end->transform().position().x, kRevealSeconds).setEase(tween::Ease::Linear);
    } else if (sparkle || end) {
        log::warn("{}: the title's sparkle needs both the effect and where it ends", name());
    }
    MyPlaySound::Play(kSound);
}

void TitleDisplay::remapAfterClone(const CloneMap& map) {
    title = map.remap(title);
    effect = map.remap(effect);
    movePos = map.remap(movePos);
}

}  // namespace fl
