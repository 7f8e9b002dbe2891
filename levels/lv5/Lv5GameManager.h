#pragma once
// The step driver of the bamboo level's first scene ("Lv5"): the two spirits
// fly into the bamboo grove and talk, the child chops three stalks with the
// axe (brought to each stalk's hint ring: Lv5ZhuZiCanCtrl), taps the basket,
// gathers the cut pieces into it, the spirits come back and talk, and the
// game goes on to the decoration of the bamboo house, "Lv5_part2". This
// scene stores nothing: the bamboo house is stored once it is decorated.
//
//   Play                the spirits fly in; 4.5 s later the opening dialogue
//   JingLingMoveOut     the spirits fly off, the strip shows, the hint rings
//                       fade in (ShowTiShiQuan) and the axe can be picked up
//   ShowTiShiQuan       every hint ring fades in (0.5 s)
//   JuAllFinish         the third stalk is reached: the axe is done (its tick
//                       once it is home); 2 s later the big burst, the cheer
//                       and the basket is live
//   JianZhuZiGameStart  the basket is tapped: its tick, the chopping stage
//                       gives way to the gathering stage, the gathering plays
//   JianZhuZiGameOver   every piece is in the basket: the strip hides, the
//                       spirits come back; 1 s later the closing dialogue
//   ChangeScene         on to "Lv5_part2"
//
// Each step runs once, however many messages arrive (a double tap, a late
// message), and is logged "Lv5 step NAME"; the gathering cannot start before
// every stalk is chopped.
#include "engine/core/object.h"
#include "runtime/Singleton.h"

#include "levels/kit/StepsRun.h"

#include <string>
#include <vector>

namespace fl {

class DragItem;
class PlotDialogueDisplayCreater;
class RepeatedlyDragItemToChange;
class UIInteractiveManager;
class UIMovePath;

class Lv5GameManager : public Singleton<Lv5GameManager> {
    FL_COMPONENT(Lv5GameManager, Singleton<Lv5GameManager>)

    static constexpr const char* kNextScene = "Lv5_part2";
    static constexpr float kPlot1Delay = 4.5f;
    static constexpr float kHintFadeSeconds = 0.5f;
    static constexpr float kBasketDelay = 2.0f;
    static constexpr float kPlot2Delay = 1.0f;

    Handle<UIMovePath> jingLingMoveIn, jingLingMoveIn2, jingLingMoveOut;
    Handle<PlotDialogueDisplayCreater> plot1, plot2;
    Handle<GameObject> UIView;  // the tool strip
    Handle<UIInteractiveManager> lanZiUI;
    Handle<DragItem> juUI;
    Handle<GameObject> kanZhuZi, jianZhuZi;
    std::vector<Handle<GameObject>> tiShiQuanArray;
    Handle<RepeatedlyDragItemToChange> jianZhuZiGame;
    bool isJuAllFinish = false;

    void start() override;

    void Play();
    void JingLingMoveOut();
    void ShowTiShiQuan();
    void JuAllFinish();
    void JianZhuZiGameStart();
    void JianZhuZiGameOver();
    void ChangeScene();

    // Whether the step has run.
    bool hasRun(const std::string& step) const { return m_steps.hasRun(step); }

    void remapAfterClone(const CloneMap& map) override;

private:
    bool once(const char* step) { return m_steps.first(step); }
    void showStrip(bool show);
    kit::StepsRun m_steps{"Lv5", kit::StepsRun::Wording::Numbered};
};

}  // namespace fl
