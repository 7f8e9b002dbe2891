#pragma once
// The step driver of the chestnut level ("Lv4"): a spirit arrives and talks;
// the child hooks the prickly chestnut so the spirit pulls it into the
// workshop, saws the spiny shell open, saws a door out of the nut, digs the
// flesh out with the spoon, fits the door frame and picks a seat cushion.
// The cushion is stored as the chestnut house's decoration and the level is
// passed.
//
//   Play             the spirit flies in; 2.6 s later the opening dialogue
//   Plot1Finish      the tool strip shows and the hook can be picked up
//   GouZiGameOver    (the chestnut is pulled in) the hook's tick; the first saw
//                    can be picked up, the shell's dotted line fades in, the
//                    spirit leaves
//   JuGameOver       (the door is sawn) the second saw is done; the spoon's turn
//   ShaoZiGameOver   (the flesh is dug out) the flesh goes; the spoon's tick;
//                    the frame's turn
//   JiaZiGameOver    (the frame is fitted) the frame's tick, the frame shows;
//                    1 s later the strip hides, 2 s later the seat choice
//   ZuoDianFinish    (done pressed) the choice goes, the spirit comes back;
//                    1 s later the closing dialogue
//   Finish           (end of the dialogue) the cushion shown then is stored,
//                    the level is passed (never lowering the progress), the
//                    victory
//
// Every step runs once, however many messages arrive: one closing dialogue,
// one save, one victory. The steps in between live on the chestnut
// (Lv2LiZiCtrl) and the digging game (Lv2WaGame).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/Singleton.h"

#include "levels/kit/StepsRun.h"

#include <string>

namespace fl {

class DragItem;
class Lv2LiZiCtrl;
class PlotDialogueDisplayCreater;
class ViewDisplay;

class Lv2GameManager : public Singleton<Lv2GameManager> {
    FL_COMPONENT(Lv2GameManager, Singleton<Lv2GameManager>)

    static constexpr float kPlot1Delay = 2.6f;
    static constexpr float kSpiritOutSeconds = 1.0f;
    static constexpr float kStripHideDelay = 1.0f;
    static constexpr float kSeatsDelay = 2.0f;
    static constexpr float kSpiritInSeconds = 1.0f;
    static constexpr float kPlotEndDelay = 1.0f;
    static constexpr int kPassedLevel = 3;
    static constexpr const char* kSeatLog = "Lv4 seat stored:";

    // The spirit; it carries the path mover that brings it in.
    Handle<GameObject> jingLing;
    Handle<GameObject> posOutScreen, posInScreen, jingLingInScreenPos;
    Handle<PlotDialogueDisplayCreater> plot1, plotEnd;
    Handle<GameObject> mainCanvas;
    Handle<Lv2LiZiCtrl> liZiCtrl;
    Handle<ViewDisplay> UIView;      // the tool strip
    Handle<ViewDisplay> Class2View;  // the seat choice
    Handle<DragItem> gouZiUI;        // the hook
    // The tools of the first saw, the second saw, the spoon and the frame:
    // they answer "Play" (their turn) and "PlayNext" (done).
    Handle<GameObject> ju1, ju2, shaoZi, JiaZi;
    Handle<GameObject> zuoDianParent;  // the cushions on the house

    void start() override;

    void Play();
    void Plot1Finish();
    void GouZiGameOver();
    void JuGameOver();
    void ShaoZiGameOver();
    void JiaZiGameOver();
    void ZuoDianFinish();
    void Finish();

    // The cushion the child sees: the first active child of `parent` whose
    // fade group shows at more than half; "" when there is none.
    static std::string GetActiveTranName(GameObject* parent);

    bool hasRun(const std::string& step) const { return m_steps.hasRun(step); }

    void remapAfterClone(const CloneMap& map) override;

private:
    bool once(const char* step) { return m_steps.first(step); }
    kit::StepsRun m_steps{"Lv4", kit::StepsRun::Wording::Numbered};
};

}  // namespace fl
