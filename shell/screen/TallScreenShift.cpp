/*
 * Works out the offset from the home position afresh each time, not from the last placement, so
 * repeated resizes do not add up.
 */
#include "shell/screen/TallScreenShift.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(TallScreenShift) {}

namespace {

float parentHeight(const Transform& t) {
    const GameObject* parent = t.parent();
    return parent && parent->transform().isRect() ? parent->transform().rect().h : TallScreenShift::kStageHeight;
}

}  // namespace

void TallScreenShift::start() {
    if (!transform().isRect()) transform().makeRect();
    m_home = transform().anchoredPosition();
    place(parentHeight(transform()));
}

void TallScreenShift::lateUpdate() {
    const float h = parentHeight(transform());
    if (h != m_laidFor) place(h);
}

void TallScreenShift::place(float height) {
    m_laidFor = height;
    // A parent 1480 units high leaves (1480 - 1080) / 2 = 200 on each side, so a share of 0.5
    // lifts the element by 100.
    const float room = std::max(0.0f, height - kStageHeight) / 2;
    transform().setAnchoredPosition(m_home + Vec2{0, std::clamp(share, -1.0f, 1.0f) * room});
}

}  // namespace fl
