/*
 * Plays the chopping of one stalk, from the tool's arrival until a pile lies in its place.
 * AnimPlay moves the tool into the hold and sets two timers: one starts AnimPlayT, which spaces
 * out the chops and the fall, the other sends the tool home. m_chopped admits one tool per stalk,
 * and m_chopping keeps the sequence from starting twice. In chop() it is the hold that turns, and
 * the tool follows as its child.
 */
#include "levels/lv5/Lv5ZhuZiCanCtrl.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/rotate.h"
#include "engine/tween/scale.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/After.h"
#include "levels/kit/SceneEmitter.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv5ZhuZiCanCtrl) {
    t.op("StandBy", &Lv5ZhuZiCanCtrl::StandBy);
    t.op("AnimPlay", &Lv5ZhuZiCanCtrl::AnimPlay);
    t.op("AnimPlayT", &Lv5ZhuZiCanCtrl::AnimPlayT);
}

namespace lv5_stalk {

// The axe back to its slot, at the size it has there.
void sendHome(const Handle<GameObject>& tool, Vec3 homeScale) {
    GameObject* t = tool.get();
    if (!t) return;
    if (auto* item = t->getComponent<DragItem>()) item->BackHome();
    // At once: a press on the tool as it glides home stops its tweens.
    t->transform().setLocalScale(homeScale);
}

}  // namespace lv5_stalk

using namespace lv5_stalk;

void Lv5ZhuZiCanCtrl::start() { itemDisplayInOrder.Init(); }

void Lv5ZhuZiCanCtrl::StandBy() {
    if (m_chopped) return;  // its ring has gone for good
    if (GameObject* ring = tiShiQuan.get()) MyUGUI::Fade(ring, 1.0f, kHintFadeSeconds);
}

void Lv5ZhuZiCanCtrl::AnimPlay(GameObject* go) {
    const Handle<GameObject> tool(go);
    // Read before setParent, while the scale is still relative to the tool's own slot; sendHome
    // restores this value.
    const Vec3 homeScale = go ? go->transform().localScale() : Vec3{1, 1, 1};
    if (m_chopped) {
        log::info("Lv5 stalk {} is chopped already", gameObject().name());
        sendHome(tool, homeScale);
        return;
    }
    m_chopped = true;
    log::info("Lv5 stalk {} chopped", gameObject().name());
    if (go) {
        // In the hold the axe takes the hold's size, turn and place.
        if (GameObject* hold = itemSlot.get()) go->transform().setParent(hold);
        tween::kill(go);
        tween::localMoveTo(go, {}, kTakeSeconds);
        tween::localRotateTo(go, {}, kTakeSeconds);
        // The hold's scale multiplies this one: with homeScale 1 and the scene's hold at 1.7, the
        // axe is drawn 1.7 times as large.
        tween::scaleTo(go, homeScale, kTakeSeconds);
    }
    kit::after(this, kChopStartDelay, [](Lv5ZhuZiCanCtrl& c) { c.AnimPlayT(); });
    // Counted from now, not from AnimPlayT, so this delay has to outlast kChopStartDelay plus all
    // the chops, or the axe leaves too early.
    kit::after(this, kToolHomeDelay, [tool, homeScale](Lv5ZhuZiCanCtrl& c) {
        sendHome(tool, homeScale);
        if (GameObject* ring = c.tiShiQuan.get())
            if (ParticleManager* fx = ParticleManager::Instance()) fx->SmallSuccess(ring);
        MyPlaySound::SmallSuccess();
    });
}

void Lv5ZhuZiCanCtrl::AnimPlayT() {
    // Tests m_chopping because AnimPlay has already set m_chopped by the time its timer gets here.
    if (m_chopping) return;
    m_chopping = true;
    m_chopped = true;
    if (GameObject* ring = tiShiQuan.get()) MyUGUI::Fade(ring, 0.0f, kHintFadeSeconds);
    kit::playEmitter(particle.get());
    // With the scene's time of 0.35 s and three chops, they start at 0, 0.35 and 0.70 s, and the
    // fall at 1.05 s.
    for (int i = 0; i < kChops; ++i)
        kit::after(this, time * static_cast<float>(i), [](Lv5ZhuZiCanCtrl& c) { c.chop(); });
    kit::after(this, time * kChops, [](Lv5ZhuZiCanCtrl& c) { c.fall(); });
}

void Lv5ZhuZiCanCtrl::chop() {
    GameObject* hold = itemSlot.get();
    auto landed = [self = Handle<Lv5ZhuZiCanCtrl>(this)] {
        Lv5ZhuZiCanCtrl* c = self.get();
        if (!c) return;
        MyPlaySound::Play(kChopSound);
        if (GameObject* h = c->itemSlot.get()) tween::localRotateTo(h, {}, c->time * kChopBackShare);
        c->itemDisplayInOrder.ShowNext();
    };
    if (!hold) {
        landed();
        return;
    }
    // Stops a return swing left from the chop before, which happens if the down and back shares
    // add up to more than 1.
    tween::kill(hold);
    tween::localRotateTo(hold, {0, 0, kChopAngle}, time * kChopDownShare).onComplete(landed);
}

// The upper stalk turns about the cut, by -100 degrees for the middle stalk and 100 for the
// others. The pile replaces it once the turn completes, or at once without a rotateSlot.
void Lv5ZhuZiCanCtrl::fall() {
    auto down = [self = Handle<Lv5ZhuZiCanCtrl>(this)] {
        Lv5ZhuZiCanCtrl* c = self.get();
        if (!c) return;
        c->m_down = true;
        if (GameObject* b = c->before.get()) MyUGUI::Fade(b, 0.0f, kSwapSeconds);
        if (GameObject* pile = c->zhuZiDui.get()) MyUGUI::Fade(pile, 1.0f, kSwapSeconds);
    };
    GameObject* top = rotateSlot.get();
    if (!top) {
        down();
        return;
    }
    // A falling stalk gathers speed.
    tween::localRotateTo(top, rotateAngle, kFallSeconds).setEase(tween::Ease::InQuad).onComplete(down);
}

void Lv5ZhuZiCanCtrl::remapAfterClone(const CloneMap& map) {
    itemDisplayInOrder.remap(map);
    rotateSlot = map.remap(rotateSlot);
    tiShiQuan = map.remap(tiShiQuan);
    zhuZiDui = map.remap(zhuZiDui);
    before = map.remap(before);
    itemSlot = map.remap(itemSlot);
    particle = map.remap(particle);
}

}  // namespace fl
