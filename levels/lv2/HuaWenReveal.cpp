/*
 * Polls the paint layer each frame and turns its progress into this object's opacity, starting
 * from invisible.
 */
#include "levels/lv2/HuaWenReveal.h"

#include "engine/core/game_object.h"
#include "interaction/image/ImageChange2.h"
#include "ui/helpers/MyUGUI.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(HuaWenReveal) {}

void HuaWenReveal::start() { MyUGUI::FadeImmediate(&gameObject(), 0); }

void HuaWenReveal::update() {
    const ImageChange2* l = layer.get();
    if (!l) return;
    // With a standard of 0.8, a completion of 0.4 gives 0.5; a standard of zero shows nothing
    // until isFinish, avoiding a division by zero.
    const float done = l->isFinish ? 1.0f
                       : l->completionStandard > 0 ? std::clamp(l->completion / l->completionStandard, 0.0f, 1.0f)
                                                    : 0.0f;
    if (done <= m_shown) return;
    m_shown = done;
    MyUGUI::FadeImmediate(&gameObject(), m_shown);
}

void HuaWenReveal::remapAfterClone(const CloneMap& map) { layer = map.remap(layer); }

}  // namespace fl
