#include "levels/lv1/Lv1FinishPlot.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/move.h"
#include "levels/lv1/Lv1GameManager.h"
#include "ui/tweens/UIMoveAnim.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv1FinishPlot) { t.op("Play", &Lv1FinishPlot::Play); }

void Lv1FinishPlot::Play() {
    if (m_played) return;
    m_played = true;
    for (GameObject* actor : {jingLing1.get(), jingLing2.get(), xiGua.get()})
        if (actor) actor->transform().setParent(&gameObject(), true);
    // The spirits stop bobbing to carry the pole (their hover sits on them
    // or on their body).
    for (GameObject* spirit : {jingLing1.get(), jingLing2.get()}) {
        if (!spirit) continue;
        for (UIMoveAnim* hover : spirit->getComponentsInChildren<UIMoveAnim>(true)) {
            hover->Stop();
            Engine::instance().destroy(hover);
        }
    }
    if (GameObject* s = jingLing1.get(); s && jingLing1MovePos)
        tween::moveTo(s, jingLing1MovePos.get()->transform().position(), kSpiritSeconds);
    GameObject* second = jingLing2.get();
    if (second && jingLing2MovePos)
        tween::moveTo(second, jingLing2MovePos.get()->transform().position(), kSpiritSeconds)
            .onComplete([self = Handle<Lv1FinishPlot>(this)] {
                if (Lv1FinishPlot* p = self.get()) p->carryAway();
            });
    else
        carryAway();
}

void Lv1FinishPlot::carryAway() {
    // The plot carries everyone: it moves by what takes the melon to its
    // place, so the melon lands there wherever the plot itself stands.
    if (GameObject* melon = xiGua.get(); melon && xiGuaMovePos) {
        const Vec3 shift = xiGuaMovePos.get()->transform().position() - melon->transform().position();
        tween::moveTo(&gameObject(), transform().position() + shift, kCarrySeconds);
    }
    if (Lv1GameManager* level = Lv1GameManager::Instance()) level->Finish();
}

void Lv1FinishPlot::remapAfterClone(const CloneMap& map) {
    xiGua = map.remap(xiGua);
    jingLing1 = map.remap(jingLing1);
    jingLing2 = map.remap(jingLing2);
    jingLing1MovePos = map.remap(jingLing1MovePos);
    jingLing2MovePos = map.remap(jingLing2MovePos);
    xiGuaMovePos = map.remap(xiGuaMovePos);
}

}  // namespace fl
