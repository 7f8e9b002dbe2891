#pragma once
// The step driver of the mushroom level ("Lv2"): the first spirit flies in
// and talks; the child washes the mud off the mushroom with the watering can
// (ten sprinkles; a leaf falls on the 2nd, 4th, 6th and 8th), brews a potion
// from three ingredients, sprays it so the mushroom unfolds (door, windows
// and steps appear), picks the bugs off with the tweezers into the jar,
// paints a pattern on the cap and presses done, digs the mushroom free with
// the shovel (ten strokes), and the spirit ropes it and pulls it home. The
// painted pattern (the newest layer, the last child of huaWenPack) is stored
// as the mushroom house's decoration and the level is passed.
//
//   Play              the spirit flies in; 4.5 s later the opening dialogue
//   ShowUI            the strip shows, the watering can is live, the spirit leaves
//   HuaSaValueAdd     one sprinkle (from the can's rub); the tenth runs HuaSaFinish
//   HuaSaFinish       the washed mushroom cheers; the potion bottle opens
//   YaoShuiGameStart  the bottle is tapped: the potion game plays
//   YaoShuiGameOver   the brewed potion takes the bottle's place
//   YaoShuiUseStart   the potion is sprayed: ZhanKai and the mist
//   ZhanKai           the unfolding plays; ZhanKaiFinish when it ends
//   ZhanKaiFinish     door, windows and steps show; YaoShuiUseFinish
//   YaoShuiUseFinish  the potion's tick; the tweezers open
//   NieZiGameOver     the bugs are in the jar: the tweezers' tick; 2.8 s later
//                     the strip hides, 3.5 s later the pattern painting starts
//   HuaComplate       a pattern is painted: a burst; the first time the done button
//   HuaFinishBtnClick done: the choice and the brush go, the pattern shows whole;
//                     0.8 s later the strip and the shovel
//   ChanZiValueAdd    one shovel stroke (shaking at most every 0.5 s); the tenth
//                     runs ChanZiFinish
//   ChanZiFinish      the mushroom lifts; 1 s later PlotEndPlay
//   PlotEndPlay       the spirit comes back and talks
//   PlotEndFinish     the rope flies and ties; 1.5 s later everything leaves, Finish
//   Finish            the pattern stored, the level passed, the victory
//   Class2ViewShow    enters at the painting (ZhanKai, strip hidden, painting)
//
// Every one-off step runs once, however many messages arrive (a sprinkle or a
// stroke after the tenth adds nothing). Counters are 32-bit floats compared
// on the tenths grid (FillCounter), so ten tenths always reach one.
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "interaction/order/ItemDisplayInOrder.h"
#include "runtime/Singleton.h"

#include "levels/kit/StepsRun.h"

#include <string>
#include <vector>

namespace fl {

class Lv4YaoShuiAnim;
class Lv4YaoShuiGameCtrl;
class MulImageChangeCreater;
class ParticleSystem;
class PlotDialogueDisplayCreater;
class UIButtonChange;
class UIInteractiveManager;

class Lv4GameManager : public Singleton<Lv4GameManager> {
    FL_COMPONENT(Lv4GameManager, Singleton<Lv4GameManager>)

    static constexpr float kPlotStartDelay = 4.5f;
    static constexpr float kStep = 0.1f;
    static constexpr float kBarSeconds = 0.2f;
    static constexpr float kMudFadeSeconds = 0.1f;
    static constexpr float kLeafMatch = 0.01f;
    static constexpr float kLeafFallDistance = 300;  // UI units
    static constexpr float kLeafFallSeconds = 1.0f;
    static constexpr float kLeafFadeDelay = 0.5f;
    static constexpr float kLeafFadeSeconds = 0.5f;
    static constexpr int kLeaves = 4;
    static constexpr float kStripHideDelay = 2.8f;
    static constexpr float kPaintDelay = 3.5f;
    static constexpr float kShovelDelay = 0.8f;
    static constexpr float kShakeInterval = 0.5f;
    static constexpr float kShakeDegrees = 10;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr int kShakeVibrato = 2;
    static constexpr float kShakeElasticity = 1;  // springs back fully (the tween takes 0..1)
    static constexpr float kBarHideDelay = 0.5f;
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr float kPlotEndDelay = 1.0f;
    static constexpr float kSpiritInSeconds = 0.5f;
    static constexpr float kRopeFadeSeconds = 0.2f;
    static constexpr float kRopeFlySeconds = 1.0f;
    static constexpr float kLeaveDelay = 1.5f;
    static constexpr float kLeaveSeconds = 6.0f;
    static constexpr const char* kHuaWenLog = "HuaWenName:";

    Handle<GameObject> wuZi;
    Handle<GameObject> yeZiParent;
    std::vector<Handle<GameObject>> yeZis;
    ItemDisplayInOrderAuto zhanKaiOrder;
    std::vector<Handle<GameObject>> zhanKaiArray;
    Handle<GameObject> moGuTran, moGuSlot;
    Handle<GameObject> moGuMovePos1, moGuMovePos2, moGuOutPos;
    Handle<Lv4YaoShuiGameCtrl> yaoShuiGameCtrl;
    Handle<GameObject> uiView;  // the tool strip
    // The opening spirit (the watermelon level's first spirit, Lv1JingLing1Ctrl):
    // it hears "MoveIn" and "MoveOut".
    Handle<GameObject> jingLingPlotStart;
    Handle<PlotDialogueDisplayCreater> plotStart, plotEnd;
    Handle<UIInteractiveManager> huaSaUI, YaoShuiUI, YaoShuiNewUI, nieZiUI, ChanZiUI;
    Handle<UIButtonChange> YaoShuiPack;
    Handle<Lv4YaoShuiAnim> yaoShuiDragAnim;
    Handle<GameObject> huaFinishBtn;
    Handle<GameObject> huaParticlePos;
    Handle<MulImageChangeCreater> huaBiGame;
    Handle<GameObject> class2View;
    Handle<GameObject> shengZiDrag, shengZiInMoGu;
    Handle<GameObject> jingLing, jingLingInPos, jingLingOutPos;
    Handle<GameObject> huaWen;
    Handle<GameObject> huaWenPack;
    Handle<ParticleSystem> chanTuParticle;

    float huaSaValue = 0;
    bool huaFinishBtnShow = false;
    float chanZiValue = 0;
    float ChanZiLastTime = 0;

    void start() override;

    void Play();
    void ShowUI();
    void HuaSaValueAdd();
    void HuaSaFinish();
    void YaoShuiGameStart();
    void YaoShuiGameOver();
    void YaoShuiUseStart();
    void ZhanKai();
    void ZhanKaiFinish();
    void YaoShuiUseFinish();
    void NieZiGameOver();
    void Class2ViewShow();
    void HuaComplate();
    void HuaFinishBtnClick();
    void ChanZiValueAdd();
    void ChanZiFinish();
    void PlotEndPlay();
    void PlotEndFinish();
    void Finish();

    // The first active child of `parent` that has no fade group or shows at
    // more than half; "" when there is none.
    static std::string GetActiveTranName(GameObject* parent);
    // The newest pattern layer's name (the last child of huaWenPack); "".
    std::string newestPatternName() const;

    void remapAfterClone(const CloneMap& map) override;

private:
    bool once(const char* step) { return m_steps.first(step); }
    void showStrip(bool show);
    void leafFall(int index);
    void startPainting();
    kit::StepsRun m_steps{"Lv2", kit::StepsRun::Wording::Numbered};
    bool m_zhanKaiHeard = false;
    bool m_paintingHeard = false;
    ListenerId m_finishBtnListener = 0;
};

}  // namespace fl
