/*
 * Plays a pour as a chain: Play() cross-fades the inside pictures and fills the stream, the end of
 * the fill calls streamFull(), and the end of the drain sends finMsg. The timing hangs on the
 * stream image's tweens; if that image is not set, the steps run straight through. start() puts
 * everything at rest and tells the enclosing fly-in item how long the pour lasts.
 */
#include "levels/tools/DaoYeTi.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "engine/ui/image.h"
#include "levels/tools/PourParts.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(DaoYeTi) {
    t.op("Play", &DaoYeTi::Play);
    t.op("Finish", &DaoYeTi::Finish);
    t.op("EditorInit", &DaoYeTi::EditorInit);
}

void DaoYeTi::start() {
    if (ui::Image* stream = waterOutsideImage.get()) stream->fillAmount = 0;
    pour::setPlayingTime(*this, pourTotalTime);
    pour::rest(waterInsideIdleImage.get(), waterInsidePouringImage.get());
}

void DaoYeTi::EditorInit() {
    if (ui::Image* stream = waterOutsideImage.get()) {
        stream->imageType = ui::ImageType::Filled;
        stream->fillMethod = FillMethod::Vertical;
        stream->fillOrigin = FillOrigin::Top;
        stream->fillAmount = 0;
    }
}

float DaoYeTi::PouringTime() const { return std::max(0.0f, pourTotalTime - 1.0f); }

void DaoYeTi::Play() {
    MyPlaySound::Play(soundName);
    pour::tilt(waterInsideIdleImage.get(), waterInsidePouringImage.get());
    ui::Image* stream = waterOutsideImage.get();
    if (!stream) {
        streamFull();
        return;
    }
    // A drain still running from an earlier Play() would work against the new fill, and that drain
    // also left the fill origin at the bottom.
    tween::kill(stream);
    stream->fillOrigin = FillOrigin::Top;
    tween::fillTo(stream, 1, 0.5f).onComplete([self = Handle<DaoYeTi>(this)] {
        if (DaoYeTi* d = self.get()) d->streamFull();
    });
}

void DaoYeTi::streamFull() {
    const float pouring = PouringTime();
    if (GameObject* inside = waterInsidePouringImage.get()) MyUGUI::Fade(inside, 1 - waterAlphaChange, pouring);
    startMsg.SendMessage();
    ui::Image* stream = waterOutsideImage.get();
    // Without a stream there is no drain to wait for, so finMsg directly follows startMsg.
    if (!stream) {
        finMsg.SendMessage();
        return;
    }
    // Cut off from the top: what is left runs out at the bottom.
    stream->fillOrigin = FillOrigin::Bottom;
    // With the default 2 s, the cut-off starts 0.5 + 1 = 1.5 s after Play() and finMsg goes out at
    // 2 s.
    tween::fillTo(stream, 0, 0.5f).setDelay(pouring).onComplete([self = Handle<DaoYeTi>(this)] {
        if (DaoYeTi* d = self.get()) d->finMsg.SendMessage();
    });
}

void DaoYeTi::Finish() { finMsg.SendMessage(); }

void DaoYeTi::remapAfterClone(const CloneMap& map) {
    waterInsideIdleImage = map.remap(waterInsideIdleImage);
    waterInsidePouringImage = map.remap(waterInsidePouringImage);
    waterOutsideImage = map.remap(waterOutsideImage);
    startMsg.TargetGO = map.remap(startMsg.TargetGO);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
