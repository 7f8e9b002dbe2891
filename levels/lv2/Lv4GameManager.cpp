/*
 * Runs the mushroom level as a chain of steps, where each step starts its tweens, sounds or panels
 * and hands over in one of three ways: a direct call, a kit::after delay, or a message sent back
 * by name when a tool or dialogue is done. One-off steps pass through once(), so a repeated
 * message ends at the step's first line. The two strokes that repeat, watering and digging,
 * instead keep a running value in huaSaValue and chanZiValue, and the tenth stroke calls the
 * matching finish step. Objects are held as handles and tested before use, so a missing prop is
 * skipped.
 */
#include "levels/lv2/Lv4GameManager.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/punch.h"
#include "engine/ui/canvas_group.h"
#include "interaction/image/ImageChange2.h"
#include "interaction/image/MulImageChangeCreater.h"
#include "interaction/info/FillCounter.h"
#include "levels/kit/ActiveStyle.h"
#include "levels/kit/After.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/ShowView.h"
#include "levels/kit/ToolCalls.h"
#include "levels/lv2/Lv4YaoShuiAnim.h"
#include "levels/lv2/Lv4YaoShuiGameCtrl.h"
#include "runtime/MyMessage.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "runtime/touch/PointerDown.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/CoordinateConversion.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/results/ProgressBar.h"
#include "ui/results/VictoryView.h"

#include <cmath>

namespace fl {

// These strings are the step names that messages use. "ShowUI" and "PlotEndFinish" are also
// spelled out below as dialogue end messages, so renaming one here means renaming it there, or the
// level stops after that dialogue.
FL_REGISTER_COMPONENT(Lv4GameManager) {
    t.op("Play", &Lv4GameManager::Play);
    t.op("ShowUI", &Lv4GameManager::ShowUI);
    t.op("HuaSaValueAdd", &Lv4GameManager::HuaSaValueAdd);
    t.op("HuaSaFinish", &Lv4GameManager::HuaSaFinish);
    t.op("YaoShuiGameStart", &Lv4GameManager::YaoShuiGameStart);
    t.op("YaoShuiGameOver", &Lv4GameManager::YaoShuiGameOver);
    t.op("YaoShuiUseStart", &Lv4GameManager::YaoShuiUseStart);
    t.op("ZhanKai", &Lv4GameManager::ZhanKai);
    t.op("ZhanKaiFinish", &Lv4GameManager::ZhanKaiFinish);
    t.op("YaoShuiUseFinish", &Lv4GameManager::YaoShuiUseFinish);
    t.op("NieZiGameOver", &Lv4GameManager::NieZiGameOver);
    t.op("Class2ViewShow", &Lv4GameManager::Class2ViewShow);
    t.op("HuaComplate", &Lv4GameManager::HuaComplate);
    t.op("HuaFinishBtnClick", &Lv4GameManager::HuaFinishBtnClick);
    t.op("ChanZiValueAdd", &Lv4GameManager::ChanZiValueAdd);
    t.op("ChanZiFinish", &Lv4GameManager::ChanZiFinish);
    t.op("PlotEndPlay", &Lv4GameManager::PlotEndPlay);
    t.op("PlotEndFinish", &Lv4GameManager::PlotEndFinish);
    t.op("Finish", &Lv4GameManager::Finish);
}

namespace {

using kit::play;
using kit::playNext;
using kit::showMark;
// Accepts null because callers pass a handle's get() straight in; a missing object just gets no
// burst.
void success(GameObject* at) {
    if (!at) return;
    if (ParticleManager* fx = ParticleManager::Instance()) fx->Success(at);
}
void bigSuccess() {
    if (ParticleManager* fx = ParticleManager::Instance()) fx->BigSuccess();
}
// An empty handle gives the origin, so callers test the marker first; otherwise a missing marker
// would send the object to (0, 0, 0).
Vec3 positionOf(const Handle<GameObject>& o) { return o ? o.get()->transform().position() : Vec3{}; }
bool full(float value) { return fill::reached(value); }

}  // namespace

void Lv4GameManager::start() {
    // The list is rebuilt from the parent's children, and their order decides which leaf drops
    // first: child 0 falls at 0.2, child 3 at 0.8.
    yeZis.clear();
    if (GameObject* parent = yeZiParent.get())
        for (GameObject* leaf : parent->children()) yeZis.emplace_back(leaf);
    zhanKaiOrder.Init();
    // The parts stay in the scene at alpha 0 until ZhanKaiFinish sets them to 1.
    for (const Handle<GameObject>& h : zhanKaiArray)
        if (GameObject* o = h.get()) MyUGUI::FadeImmediate(o, 0);
}

void Lv4GameManager::showStrip(bool show) { kit::showView(uiView.get(), show); }

void Lv4GameManager::Play() {
    if (!once("Play")) return;
    if (GameObject* spirit = jingLingPlotStart.get()) MyMessage::SendMessageOneTime(spirit, "MoveIn");
    kit::after(this, kPlotStartDelay, [](Lv4GameManager& l) {
        if (PlotDialogueDisplayCreater* plot = l.plotStart.get()) {
            // The end message is set before the dialogue plays, because it is what leads on to
            // ShowUI; without it the tool strip would not open.
            plot->finMsg = MyMessage(&l.gameObject(), "ShowUI");
            plot->Play();
        }
    });
}

void Lv4GameManager::ShowUI() {
    if (!once("ShowUI")) return;
    showStrip(true);
    // Nothing else starts the watering can: it is live once the strip shows.
    if (UIInteractiveManager* can = huaSaUI.get(); can && !can->isPlaying() && huaSaValue == 0) can->Play();
    if (GameObject* spirit = jingLingPlotStart.get()) MyMessage::SendMessageOneTime(spirit, "MoveOut");
}

// Adds one tenth per sprinkle and derives the bar, the mud and the leaves from the new total.
// After the third sprinkle the value is 0.3: the bar moves to 0.3, the mud fades to alpha 0.7 and
// no leaf drops.
void Lv4GameManager::HuaSaValueAdd() {
    if (full(huaSaValue)) return;  // washed: late sprinkles add nothing
    // Tested before the add, so it holds for the first sprinkle alone and the bar opens from zero
    // once.
    if (huaSaValue == 0)
        if (ProgressBar* bar = ProgressBar::Instance()) bar->ShowWithZero();
    huaSaValue = fill::add(huaSaValue, kStep);
    if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateValue(std::fmin(huaSaValue, 1.0f), kBarSeconds);
    if (GameObject* mud = wuZi.get()) MyUGUI::Fade(mud, std::fmax(0.0f, 1.0f - huaSaValue), kMudFadeSeconds);
    // Leaf i belongs to 0.2 * (i + 1), so a total of 0.4 drops leaf 1. The match allows 0.01 for
    // float rounding, far less than the 0.1 step, so a neighbouring sprinkle can't drop the same
    // leaf.
    for (int i = 0; i < kLeaves; ++i)
        if (std::fabs(huaSaValue - 0.2f * static_cast<float>(i + 1)) < kLeafMatch) leafFall(i);
    if (full(huaSaValue)) {
        if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
        HuaSaFinish();
    }
}

void Lv4GameManager::leafFall(int index) {
    // A scene with fewer leaves just has fewer to drop.
    if (index < 0 || index >= static_cast<int>(yeZis.size())) return;
    GameObject* leaf = yeZis[static_cast<std::size_t>(index)].get();
    if (!leaf) return;
    // The fall is given in UI units and scaled to world units, since the tween moves the leaf's
    // transform.
    const float drop = kLeafFallDistance * CoordinateConversion::UIDistance2World;
    tween::moveBy(leaf, Vec3{0, -drop, 0}, kLeafFallSeconds);
    // The fade starts halfway through the one-second fall and takes the other half, so the leaf
    // vanishes as it stops. The handle is looked up again because the leaf may be gone by then.
    MySuperInvoke::RunOwned(this, kLeafFadeDelay, [h = Handle<GameObject>(leaf)] {
        if (GameObject* l = h.get()) MyUGUI::Fade(l, 0.0f, kLeafFadeSeconds);
    });
}

// Reached from the tenth sprinkle and also registered as a message, so once() keeps the cheer and
// the handover to the bottle from happening twice.
void Lv4GameManager::HuaSaFinish() {
    if (!once("HuaSaFinish")) return;
    success(wuZi.get());
    MyPlaySound::SmallSuccess();
    playNext(huaSaUI);
    play(YaoShuiUI);
}

void Lv4GameManager::YaoShuiGameStart() {
    if (!once("YaoShuiGameStart")) return;
    if (Lv4YaoShuiGameCtrl* game = yaoShuiGameCtrl.get()) game->Play();
}

// Called by Lv4YaoShuiGameCtrl::putAway once the potion panel is hidden.
void Lv4GameManager::YaoShuiGameOver() {
    if (!once("YaoShuiGameOver")) return;
    if (UIButtonChange* pack = YaoShuiPack.get()) pack->Play();
}

void Lv4GameManager::YaoShuiUseStart() {
    if (!once("YaoShuiUseStart")) return;
    ZhanKai();
    if (Lv4YaoShuiAnim* spray = yaoShuiDragAnim.get()) spray->AnimPlay();
}

// Not guarded by once(), as both YaoShuiUseStart and Class2ViewShow call it. Each call plays the
// order again, while the guard in ZhanKaiFinish keeps the result to a single run.
void Lv4GameManager::ZhanKai() {
    log::info("Lv2 step ZhanKai");
    // One listener however often the unfolding is asked for.
    if (!m_zhanKaiHeard) {
        m_zhanKaiHeard = true;
        // The listener holds a handle instead of a raw pointer, so an event that arrives after
        // this object is destroyed does nothing.
        zhanKaiOrder.finishEvent.addListener([self = Handle<Lv4GameManager>(this)] {
            if (Lv4GameManager* l = self.get()) l->ZhanKaiFinish();
        });
    }
    zhanKaiOrder.Play();
}

void Lv4GameManager::ZhanKaiFinish() {
    if (!once("ZhanKaiFinish")) return;
    for (const Handle<GameObject>& h : zhanKaiArray)
        if (GameObject* o = h.get()) {
            MyUGUI::FadeImmediate(o, 1);
            success(o);
        }
    YaoShuiUseFinish();
}

void Lv4GameManager::YaoShuiUseFinish() {
    if (!once("YaoShuiUseFinish")) return;
    playNext(YaoShuiNewUI);
    showMark(YaoShuiNewUI);
    play(nieZiUI);
}

void Lv4GameManager::NieZiGameOver() {
    if (!once("NieZiGameOver")) return;
    showMark(nieZiUI);
    // Both delays count from the same moment, not one after the other: the strip hides at 2.8 s
    // and painting starts at 3.5 s, leaving 0.7 s between them.
    kit::after(this, kStripHideDelay, [](Lv4GameManager& l) { l.showStrip(false); });
    kit::after(this, kPaintDelay, [](Lv4GameManager& l) { l.startPainting(); });
}

void Lv4GameManager::startPainting() {
    MulImageChangeCreater* game = huaBiGame.get();
    if (!game) return;
    game->Play();
    // Painting can be started from NieZiGameOver and from Class2ViewShow. A second listener would
    // double the burst and the sound for each finished pattern, so it is added on the first start
    // only.
    if (m_paintingHeard) return;
    m_paintingHeard = true;
    game->completionEvent.addListener([self = Handle<Lv4GameManager>(this)] {
        Lv4GameManager* l = self.get();
        if (!l) return;
        bigSuccess();
        MyPlaySound::SmallSuccess();
        l->HuaComplate();
    });
}

void Lv4GameManager::Class2ViewShow() {
    if (!once("Class2ViewShow")) return;
    ZhanKai();
    showStrip(false);
    startPainting();
}

// Runs for each completed pattern, so the burst repeats while the button is set up once. The
// hasRun test keeps a pattern that completes after the done press from bringing the button back.
void Lv4GameManager::HuaComplate() {
    log::info("Lv2 step HuaComplate");
    if (GameObject* at = huaParticlePos.get()) success(at);
    if (huaFinishBtnShow || m_steps.hasRun("HuaFinishBtnClick")) return;
    huaFinishBtnShow = true;
    GameObject* button = huaFinishBtn.get();
    if (!button) return;
    kit::showView(button, true);
    // The id is kept so that HuaFinishBtnClick can remove exactly this listener.
    m_finishBtnListener = button->getOrAddComponent<PointerDown>()->trigger.addListener(
        [self = Handle<Lv4GameManager>(this)] {
            if (Lv4GameManager* l = self.get()) l->HuaFinishBtnClick();
        });
}

void Lv4GameManager::HuaFinishBtnClick() {
    if (!once("HuaFinishBtnClick")) return;
    if (GameObject* button = huaFinishBtn.get()) {
        if (auto* press = button->getComponent<PointerDown>()) press->trigger.removeListener(m_finishBtnListener);
        kit::showView(button, false);
    }
    kit::showView(class2View.get(), false);
    // The last child is the newest layer, the same one newestPatternName reads for saving, so the
    // pattern shown whole is the one stored. The empty test must come first, as back() on an empty
    // list is undefined.
    if (GameObject* pack = huaWenPack.get(); pack && !pack->children().empty())
        if (auto* newest = pack->children().back()->getComponent<ImageChange2>()) newest->DisplayOriginColor();
    // The choice is made: the brush stops and the pattern buttons go.
    if (MulImageChangeCreater* game = huaBiGame.get()) game->Finish();
    bigSuccess();
    MyPlaySound::SmallSuccess();
    kit::after(this, kShovelDelay, [](Lv4GameManager& l) {
        l.showStrip(true);
        play(l.ChanZiUI);
    });
}

void Lv4GameManager::ChanZiValueAdd() {
    if (full(chanZiValue)) return;  // dug free: late strokes add nothing
    if (chanZiValue <= kStep + 0.0001f)
        if (ProgressBar* bar = ProgressBar::Instance()) bar->ShowWithZero();
    // Limits the shake and the soil, not the digging. With strokes at 10.0, 10.3 and 10.6 s, where
    // the first one shakes, the second doesn't and the third does, yet all three add a tenth.
    if (Time::time() - ChanZiLastTime > kShakeInterval) {
        ChanZiLastTime = Time::time();
        if (GameObject* slot = moGuSlot.get()) {
            // A shake lasts as long as the interval, so the last one may be just ending; it is
            // killed first so that two rotations don't pile up on the slot.
            tween::kill(slot, true);
            tween::punchRotation(slot, Vec3{0, 0, kShakeDegrees}, kShakeSeconds, kShakeVibrato, kShakeElasticity)
                .setEase(tween::Ease::Linear);
        }
        kit::playEmitter(chanTuParticle.get());
    }
    chanZiValue = fill::add(chanZiValue, kStep);
    if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateValue(std::fmin(chanZiValue, 1.0f), kBarSeconds);
    if (full(chanZiValue)) {
        // The bar needs 0.2 s to fill, so it is hidden after 0.5 s and the child sees it full.
        // ChanZiFinish doesn't wait for this.
        MySuperInvoke::RunOwned(this, kBarHideDelay, [] {
            if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
        });
        ChanZiFinish();
    }
}

void Lv4GameManager::ChanZiFinish() {
    if (!once("ChanZiFinish")) return;
    success(moGuTran.get());
    MyPlaySound::PlayDef(SoundName::Cheer);
    if (GameObject* mushroom = moGuTran.get(); mushroom && moGuMovePos1)
        tween::moveTo(mushroom, positionOf(moGuMovePos1), kLiftSeconds);
    // The lift takes 0.5 s, so the mushroom has been at rest for half a second when the spirit
    // enters.
    kit::after(this, kPlotEndDelay, [](Lv4GameManager& l) { l.PlotEndPlay(); });
}

void Lv4GameManager::PlotEndPlay() {
    if (!once("PlotEndPlay")) return;
    showStrip(false);
    GameObject* spirit = jingLing.get();
    if (spirit) {
        MyUGUI::FadeImmediate(spirit, 1);
        // The spirit is put at its outside marker before the tween starts, so it flies in from
        // there and not from wherever it stood.
        if (jingLingOutPos) spirit->transform().setPosition(positionOf(jingLingOutPos));
        if (jingLingInPos) tween::moveTo(spirit, positionOf(jingLingInPos), kSpiritInSeconds);
    }
    // Waits exactly as long as the flight, so the talk begins on arrival. It stands outside the
    // spirit test, so the level goes on without a spirit.
    kit::after(this, kSpiritInSeconds, [](Lv4GameManager& l) {
        if (PlotDialogueDisplayCreater* plot = l.plotEnd.get()) {
            plot->finMsg = MyMessage(&l.gameObject(), "PlotEndFinish");
            plot->Play();
        }
    });
}

void Lv4GameManager::PlotEndFinish() {
    if (!once("PlotEndFinish")) return;
    if (GameObject* rope = shengZiDrag.get()) {
        if (jingLing) rope->transform().setPosition(positionOf(jingLing));
        MyUGUI::Fade(rope, 1.0f, kRopeFadeSeconds);
        // On landing, at 1.0 s, the loose rope fades out while the tied one fades in. Both are
        // done at 1.2 s, before the mushroom leaves at 1.5 s.
        if (moGuTran) tween::moveTo(rope, positionOf(moGuTran), kRopeFlySeconds).onComplete([h = Handle<Lv4GameManager>(this)] {
            Lv4GameManager* l = h.get();
            if (!l) return;
            if (GameObject* r = l->shengZiDrag.get()) MyUGUI::Fade(r, 0.0f, kRopeFadeSeconds);
            if (GameObject* tied = l->shengZiInMoGu.get()) MyUGUI::Fade(tied, 1.0f, kRopeFadeSeconds);
        });
    }
    kit::after(this, kLeaveDelay, [](Lv4GameManager& l) {
        if (GameObject* mushroom = l.moGuTran.get(); mushroom && l.moGuOutPos)
            tween::moveTo(mushroom, positionOf(l.moGuOutPos), kLeaveSeconds);
        if (GameObject* spirit = l.jingLing.get(); spirit && l.jingLingOutPos)
            tween::moveTo(spirit, positionOf(l.jingLingOutPos), kLeaveSeconds);
        // Called as the six-second exit begins, not when it ends, so the victory comes while both
        // are still moving.
        l.Finish();
    });
}

std::string Lv4GameManager::newestPatternName() const {
    GameObject* pack = huaWenPack.get();
    if (!pack || pack->children().empty()) return {};
    return pack->children().back()->name();
}

void Lv4GameManager::Finish() {
    if (!once("Finish")) return;
    const std::string name = newestPatternName();
    log::info("{}{}", kHuaWenLog, name);
    // The pattern and the passed level are stored before the victory view is asked to show. With
    // no pattern layer the name saved is empty.
    SaveData::SaveMoGu(name);
    PlayerSaveData::SetPassedLevel(1);
    if (VictoryView* view = VictoryView::Instance.get()) view->Victory();
}

std::string Lv4GameManager::GetActiveTranName(GameObject* parent) { return kit::ActiveStyleName(parent); }

// Points the handles of a cloned level at the cloned objects. A new handle field must be added
// here too, or the copy would go on driving the source's object.
void Lv4GameManager::remapAfterClone(const CloneMap& map) {
    wuZi = map.remap(wuZi);
    yeZiParent = map.remap(yeZiParent);
    for (auto& h : yeZis) h = map.remap(h);
    // The order helper holds its own references, so it remaps them itself.
    zhanKaiOrder.remap(map);
    for (auto& h : zhanKaiArray) h = map.remap(h);
    moGuTran = map.remap(moGuTran);
    moGuSlot = map.remap(moGuSlot);
    moGuMovePos1 = map.remap(moGuMovePos1);
    moGuMovePos2 = map.remap(moGuMovePos2);
    moGuOutPos = map.remap(moGuOutPos);
    yaoShuiGameCtrl = map.remap(yaoShuiGameCtrl);
    uiView = map.remap(uiView);
    jingLingPlotStart = map.remap(jingLingPlotStart);
    plotStart = map.remap(plotStart);
    plotEnd = map.remap(plotEnd);
    huaSaUI = map.remap(huaSaUI);
    YaoShuiUI = map.remap(YaoShuiUI);
    YaoShuiNewUI = map.remap(YaoShuiNewUI);
    nieZiUI = map.remap(nieZiUI);
    ChanZiUI = map.remap(ChanZiUI);
    YaoShuiPack = map.remap(YaoShuiPack);
    yaoShuiDragAnim = map.remap(yaoShuiDragAnim);
    huaFinishBtn = map.remap(huaFinishBtn);
    huaParticlePos = map.remap(huaParticlePos);
    huaBiGame = map.remap(huaBiGame);
    class2View = map.remap(class2View);
    shengZiDrag = map.remap(shengZiDrag);
    shengZiInMoGu = map.remap(shengZiInMoGu);
    jingLing = map.remap(jingLing);
    jingLingInPos = map.remap(jingLingInPos);
    jingLingOutPos = map.remap(jingLingOutPos);
    huaWen = map.remap(huaWen);
    huaWenPack = map.remap(huaWenPack);
    chanTuParticle = map.remap(chanTuParticle);
}

}  // namespace fl
