#pragma once
// The step driver of the watermelon level's first scene ("Lv1"): two spirits
// arrive and talk, the child plays the harp, snips the melon off its vine,
// clears its leaves onto a tray, hooks and knots two ropes, puts the pole
// through them, and the spirits carry the melon away; the victory panel's
// next button leads to "Lv1_part2".
//
// Every step is an operation reached by name from the scene's tools and kit
// components (see the scene's tree in Lv1Scene.cpp). Finish runs once.
#include "engine/core/object.h"
#include "runtime/Singleton.h"

namespace fl {

class Lv1BianDanGame;
class Lv1FinishPlot;
class Lv1JingLing1Ctrl;
class Lv1ShengZiGame;
class Lv1XiGuaCtrl;
class ParticleSystem;
class PlotDialogueDisplayCreater;
class UIInteractiveManager;
namespace ui {
class Canvas;
}

class Lv1GameManager : public Singleton<Lv1GameManager> {
    FL_COMPONENT(Lv1GameManager, Singleton<Lv1GameManager>)

    static constexpr const char* kNextScene = "Lv1_part2";
    static constexpr const char* kHarpSound = "琴";
    static constexpr float kRewireDelay = 0.1f;
    static constexpr float kPlot1Delay = 4.2f;
    static constexpr float kHarpTraceDelay = 2.0f;
    static constexpr int kHarpNotes = 3;
    static constexpr float kHarpNoteInterval = 1.0f;
    static constexpr float kMarkDelay = 3.0f;
    static constexpr float kSpiritMoveSeconds = 0.5f;
    static constexpr float kScissorsDelay = 3.5f;
    static constexpr float kRopeFadeSeconds = 0.5f;
    static constexpr float kFinishPlotDelay = 3.0f;

    Handle<Lv1JingLing1Ctrl> jingLing1Ctrl;
    Handle<GameObject> uiView;
    Handle<Lv1XiGuaCtrl> xiGuaCtrl;
    Handle<Lv1BianDanGame> bianDanGame;
    Handle<Lv1ShengZiGame> shengZiGame;
    Handle<PlotDialogueDisplayCreater> plot1;
    Handle<PlotDialogueDisplayCreater> plot2;
    Handle<GameObject> jingLing2;
    Handle<GameObject> jingLing2MovePos;
    Handle<Lv1FinishPlot> finishPlot;
    Handle<UIInteractiveManager> shuQinUI;
    Handle<UIInteractiveManager> jianDaoUI;
    Handle<UIInteractiveManager> panZiUI;
    Handle<UIInteractiveManager> shengZiUI;
    Handle<UIInteractiveManager> gunZiUI;
    Handle<ui::Canvas> mainCanvas;
    Handle<ParticleSystem> shuQinParticle;

    void start() override;

    void Play();
    void ShowUI();
    void ShowShuQin();
    void ShuQinBtnClick();
    void JianDaoGameOver();
    void ShowPanZi();
    void PanZiGameOver();
    void ShengZiGameStart();
    void ShengZiGameOver();
    void BianDanGameStart();
    void BianDanGameOver();
    void Finish();
    void ToNextPart();
    // A shortcut past the entrance and the opening dialogue.
    void PlayTest();

    void remapAfterClone(const CloneMap& map) override;

private:
    void rewireVictory();
    void showStrip(bool show);
    bool m_finished = false;
    bool m_leaving = false;
};

}  // namespace fl
