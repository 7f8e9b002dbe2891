#pragma once
// The steps of the watermelon house's second scene ("Lv1_part2"): the melon
// brought home is made into a house.
//
//   MuTouGameStart   (scene start) the left board's outline fades in, its tool opens
//   ShowZuoMu        the left board is placed; the right board's tool and outline follow
//   ShowYouMu        the right board is placed; the machine's tool opens a second later
//   ShowGuanZi       the machine's tool is used: the strip hides, the machine shows
//   GuanZiFinish     the machine is done: the strip comes back, the machine's tick,
//                    and 3.3 s later RightJuStart
//   RightJuStart     the right opening's cut marks; the first saw can be picked up
//   RightJuFinish    the right opening is sawn; the centre marks a second later
//   CenterJuFinish   the centre opening is sawn; the left marks a second later
//   LeftJuFinish     the left opening is sawn; the last saw's tick, and 3.5 s later
//   MenChuangStart   the strip hides and the door-and-window list opens
//   MenChuangSelect  its done button: the chosen style fades in, MenChuangFinish
//                    cheers and opens the chimney list
//   YanTongSelect    its done button: the chimney fades in, YanTongFinish cheers,
//                    and a second later
//   Finish           the choice is stored (SaveData.SaveXiGua), the level is passed
//                    (never lowering the progress) and the victory view shows
//
// CenterJuStart, LeftJuStart and YanTongStart enter the chain part-way.
//
// Every named step runs once: a second message for a step that has run (a
// second tap on a done button, a late delayed call) is ignored, so the
// choice is stored once and the victory shows once.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include "levels/kit/StepsRun.h"

#include <string>

namespace fl {

class DragItem;
class GameObject;
class GuanZiCtrl;
class ScrollViewWithDressUpBtn;
class UIButtonChange;
class UIInteractiveManager;
class ViewDisplay;

class Lv1_2XiGuaCtrl : public Component {
    FL_COMPONENT(Lv1_2XiGuaCtrl, Component)

    static constexpr float kOutlineFade = 0.5f;
    static constexpr float kNextBoardDelay = 1.0f;
    static constexpr float kMachineToolDelay = 1.0f;
    static constexpr float kMachineMarkDelay = 0.8f;
    static constexpr float kFirstSawDelay = 2.5f;  // after the machine's tick
    static constexpr float kNextMarksDelay = 1.0f;
    static constexpr float kLastSawMarkDelay = 1.0f;
    static constexpr float kListsDelay = 3.5f;
    static constexpr float kListOpenDelay = 1.0f;
    static constexpr float kStyleFade = 2.0f;
    static constexpr float kFinishDelay = 1.0f;

    Handle<ViewDisplay> UIView;  // the tool strip
    Handle<GuanZiCtrl> guanZiCtrl;
    Handle<GameObject> muZuo, muYou;
    Handle<GameObject> xianZuo, xianYou;
    Handle<UIButtonChange> muUIPack;
    Handle<UIInteractiveManager> muUI1, muUI2;
    Handle<UIInteractiveManager> guanZiUI;
    Handle<GameObject> qieGeTran;
    Handle<UIButtonChange> juUIPack;
    Handle<DragItem> juUI1, juUI3;
    Handle<GameObject> leftDi, rightDi, CenterDi;
    Handle<GameObject> leftDing, rightDing, centerDing;
    Handle<ScrollViewWithDressUpBtn> menChuangView, yanTongView;
    Handle<GameObject> menChuang, yanTong;

    void start() override;

    void MuTouGameStart();
    void ShowZuoMu();
    void ShowYouMu();
    void ShowGuanZi();
    void GuanZiFinish();
    void RightJuStart();
    void RightJuFinish();
    void CenterJuStart();
    void CenterJuFinish();
    void LeftJuStart();
    void LeftJuFinish();
    void MenChuangStart();
    void MenChuangSelect();
    void MenChuangFinish();
    void YanTongStart();
    void YanTongSelect();
    void YanTongFinish();
    void Finish();

    // The name of the first direct child of `parent` that is active and whose
    // fade group is more than half opaque (a child without a fade group counts
    // as opaque); "" when there is none.
    static std::string GetActiveTranName(GameObject* parent);

    // Whether the named step has run.
    bool hasRun(const std::string& step) const { return m_steps.hasRun(step); }

    void remapAfterClone(const CloneMap& map) override;

private:
    // True the first time a step is asked for; false (with a log line) after.
    bool first(const std::string& step) { return m_steps.first(step); }
    // `action` on this controller after `seconds` of game time, through the
    // game's delayed calls; nothing when the controller is gone by then.
    void later(float seconds, std::function<void(Lv1_2XiGuaCtrl&)> action);
    void placeBoard(GameObject* board, GameObject* outline);
    void openingSawn(GameObject* mark);
    void showMarks(GameObject* di, GameObject* ding);
    void showStyles(GameObject* styles, void (Lv1_2XiGuaCtrl::*next)());
    void celebrate(GameObject* styles);

    kit::StepsRun m_steps{"Lv1_2XiGuaCtrl"};
    bool m_guideListening = false;
};

}  // namespace fl
