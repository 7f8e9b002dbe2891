#pragma once
// The steps of the pumpkin level ("Lv3"): the pumpkin becomes a carriage.
//
//   Play             (level start) the tool strip shows
//   ShowGuanZi       the machine's tool is used: the strip hides, the machine
//                    runs and answers GuanZiFinish
//   GuanZiFinish     the strip comes back; RightJuStandy; the machine's tick 0.8 s later
//   RightJuStandy    the first saw can be picked up, the right dotted line fades in
//   RightJuFinish    the right opening is sawn: its line fades out, its hole in;
//                    the next saw shows and can be picked up, the centre line fades in
//   CenterJuFinish   the same for the centre; the left line fades in
//   LeftJuFinish     the left opening is sawn (its line and piece go with the
//                    left saw's animation): the last saw is done, the balloon's tool plays
//   ShowQiQiu        the balloon is tied on; the pump's tool plays
//   ShowChongQiJi    the pump is set down; the strip hides; DaQiGameStart
//   DaQiGameStart    the balloon's first stage shows; presses on the pump handle
//                    run DaQiBtnClick; the guide taps the handle
//   DaQiBtnClick     an accepted press shows the next stage half a second later
//   DaQiGameOver     the last stage is shown: the handle stops listening, the
//                    pump slides away, the pumpkin flies up and hovers, the
//                    view zooms, the shadow shrinks and fades; the frame list 2 s later
//   Class2_1Finish   the frame is chosen: the window list 0.5 s later
//   Class2_2Finish   the windows are chosen: the hammer knocks them in, the window
//                    layer fades in (2 s), the wheel list 2 s later
//   Class2_3Finish   the wheels are chosen: the chosen wheels fade in (2 s), then
//                    the plain ones go and the needle shows
//   QiQiuPo          the needle pops the balloon: "撒气", five steps back through
//                    the stages, the pumpkin floats home, the closing dialogue
//   Finish           (end of the dialogue) the frame, windows and wheels are stored
//                    (SaveData.SaveNanGua), the level is passed (never lowering the
//                    progress) and the victory view shows
//
// ShowClass2_1View, ShowClass2_2View and ShowClass2_3View open a list at once,
// ShowDefCheLun shows the chosen wheels, HideDefMenChuang hides the plain
// pumpkin and shows the chosen wheels, PlotEndPlay plays the closing dialogue.
//
// Every named step runs once (the pump's presses aside): a second message
// for a step that has run is ignored, so the choice is stored once and the
// victory shows once. A stage still due from a press when the balloon is
// full is dropped, so the balloon never steps past its last stage.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "interaction/order/ItemDisplayInOrder.h"

#include "levels/kit/StepsRun.h"

#include <string>
#include <vector>

namespace fl {

class GameObject;
class GuanZiCtrl;
class Lv3ChongQiJiCtrl;
class Lv3KnockAnim;
class PlotDialogueDisplayCreater;
class ScaleController;
class ScrollViewWithDressUpBtn;
class UIButtonChange;
class UIInteractiveManager;
class ViewDisplay;
class ViewItemDisplay;

class Lv3NanGuaCtrl : public Component {
    FL_COMPONENT(Lv3NanGuaCtrl, Component)

    static constexpr float kLineFade = 0.5f;
    static constexpr float kMachineMarkDelay = 0.8f;
    static constexpr float kPartFade = 0.5f;
    static constexpr float kStageDelay = 0.5f;
    static constexpr float kFlyDelay = 0.6f;
    static constexpr float kFlySeconds = 2.0f;
    static constexpr float kShadowShrink = 1.5f;
    static constexpr float kShadowScale = 0.1f;
    static constexpr float kShadowFade = 0.5f;
    static constexpr float kFrameListDelay = 2.0f;
    static constexpr float kWindowListDelay = 0.5f;
    static constexpr float kStyleFade = 2.0f;
    static constexpr float kOldWheelFade = 0.1f;
    static constexpr int kDeflateSteps = 5;
    static constexpr float kDeflateInterval = 0.5f;
    static constexpr float kFloatDownAt = 0.75f;
    static constexpr float kFloatDownSeconds = 2.0f;
    static constexpr float kDialogueAt = 3.75f;
    static constexpr float kBalloonFade = 0.5f;
    static constexpr const char* kDeflateSound = "撒气";

    Handle<ViewDisplay> UIView;  // the tool strip
    Handle<PlotDialogueDisplayCreater> plotEnd;
    Handle<UIInteractiveManager> guanZiUI;
    // The tube machine; ShowGuanZi points its finish message at GuanZiFinish here.
    Handle<GuanZiCtrl> guanZiCtrl;
    Handle<UIButtonChange> juPack;
    Handle<GameObject> xuXian1, xuXian2, xuXian3;  // dotted lines: right, centre, left
    // The sawn holes: right, centre (the door); faded in when their cut is done.
    Handle<GameObject> kongRight, kongCenter;
    // The saws (they answer "Play" and "PlayNext"); the second one is played
    // when it comes up, like the others, or it could never be picked up.
    Handle<GameObject> ju1UI, ju2UI, ju3UI;
    Handle<GameObject> qiQiu, chongQiJi;
    Handle<GameObject> qiQiuUI, chongQiJiUI;
    ItemDisplayInOrder itemDisplayInOrder;  // the balloon's stages
    Handle<GameObject> DaQiBtn;             // the pump handle
    Handle<Lv3ChongQiJiCtrl> chongQiJiCtrl;
    Handle<GameObject> nanGuaHeQiQiu;  // the pumpkin with the balloon; hovers (UIMoveAnim)
    Handle<GameObject> flyMovePos;
    Handle<ScaleController> cameraMove;
    Handle<GameObject> nanGuaYingZi;  // the shadow
    Handle<GameObject> nanGuaOld;     // the plain pumpkin
    Handle<ScrollViewWithDressUpBtn> class2_1, class2_2, class2_3;
    Handle<ViewItemDisplay> ciView;  // the needle
    Handle<GameObject> cheChuang;    // the window layer
    Handle<Lv3KnockAnim> knock;      // the hammer knocking the windows in
    std::vector<Handle<GameObject>> cheLunOlds, cheLunNews;
    Handle<GameObject> cheJiaParent, cheChuangParent, cheLunParent;

    void start() override;

    void Play();
    void ShowGuanZi();
    void GuanZiFinish();
    void RightJuStandy();
    void RightJuFinish();
    void CenterJuFinish();
    void LeftJuFinish();
    void ShowQiQiu();
    void ShowChongQiJi();
    void DaQiGameStart();
    void DaQiBtnClick();
    void DaQiGameOver();
    void ShowClass2_1View();
    void Class2_1Finish();
    void ShowClass2_2View();
    void Class2_2Finish();
    void ShowClass2_3View();
    void Class2_3Finish();
    void ShowDefCheLun();
    void HideDefMenChuang();
    void QiQiuPo();
    void PlotEndPlay();
    void Finish();

    static std::string GetActiveTranName(GameObject* parent);

    bool hasRun(const std::string& step) const { return m_steps.hasRun(step); }
    bool isPumping() const { return m_pumping; }

    void remapAfterClone(const CloneMap& map) override;

private:
    bool first(const std::string& step) { return m_steps.first(step); }
    void showNextStage();
    void openingSawn(GameObject* line, GameObject* hole, GameObject* nextLine, GameObject* nextSaw);
    void floatHome();

    kit::StepsRun m_steps{"Lv3NanGuaCtrl"};
    bool m_pumping = false;
    ListenerId m_overListener = 0;
};

}  // namespace fl
