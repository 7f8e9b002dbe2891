/*
 * Shows a new item by starting a fade, a spin and, if there is a picture, a hop, which run side by
 * side. A single timer then calls done to stop the spin and play the closing sound.
 */
#include "interaction/motion/ItemShowAnim.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/move.h"
#include "engine/tween/sequence.h"
#include "runtime/MySuperInvoke.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemShowAnim) { t.op("Show", &ItemShowAnim::Show); }

void ItemShowAnim::Show() {
    MyUGUI::Fade(&gameObject(), 1.0f, kFadeSeconds);
    spin(true);
    if (GameObject* picture = image.get()) {
        tween::sequence()
            .append(tween::localMoveTo(picture, {0, kHopHeight, 0}, kUpSeconds))
            .append(tween::localMoveTo(picture, {0, 0, 0}, kDownSeconds))
            .setTarget(picture, tween::Channel::LocalPosition);
    } else {
        log::warn("ItemShowAnim \"{}\": no image to hop", name());
    }
    // The 2 s match the hop's 0.5 s up and 1.5 s down, so change these constants together. The
    // timer also runs without a picture.
    MySuperInvoke::Run(kSpinSeconds, [self = Handle<ItemShowAnim>(this)] {
        if (ItemShowAnim* anim = self.get()) anim->done();
    });
}

void ItemShowAnim::done() {
    spin(false);
    MyPlaySound::Play(kDoneSound);
}

void ItemShowAnim::spin(bool on) {
    const int heard = Engine::instance().sendMessage(&gameObject(), on ? "Play" : "Stop", {}, "UIRotate");
    // A missing UIRotate is reported at the start and not again at the stop.
    if (heard == 0 && on) log::debug("ItemShowAnim \"{}\": no UIRotate to spin", name());
}

void ItemShowAnim::remapAfterClone(const CloneMap& map) { image = map.remap(image); }

}  // namespace fl
