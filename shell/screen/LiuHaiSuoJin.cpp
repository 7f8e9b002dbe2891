/*
 * Records a rectangle's size and place once and lays it out from that record each time, so
 * repeated updates never narrow it twice.
 */
#include "shell/screen/LiuHaiSuoJin.h"

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "shell/screen/LongScreen.h"

namespace fl {

FL_REGISTER_COMPONENT(LiuHaiSuoJin) {
    t.op("UpdateHeight", &LiuHaiSuoJin::UpdateHeight);
    t.op("Finish", &LiuHaiSuoJin::Finish);
    t.op("Play", &LiuHaiSuoJin::Play);
}

void LiuHaiSuoJin::awake() {
    // A second call must not record an already narrowed size as the original.
    if (m_recorded) return;
    if (!transform().isRect()) transform().makeRect();
    sizeOld = transform().sizeDelta();
    anPosOld = transform().anchoredPosition();
    m_recorded = true;
}

void LiuHaiSuoJin::start() { UpdateHeight(); }

void LiuHaiSuoJin::UpdateHeight() {
    Transform& t = transform();
    Vec2 size = sizeOld;
    // A recorded width of 1000 becomes 872.
    if (IsLongScreen() && screen().width() >= screen().height()) size.x -= kNarrowing;
    t.setSizeDelta(size);
    t.setAnchoredPosition(anPosOld);
}

void LiuHaiSuoJin::Finish() { finEvent.invoke(); }

}  // namespace fl
