#pragma once
// The tube machine of the watermelon house: it sucks the red flesh out of the
// melon through its tube into a jar.
//
// ShowGuanZi shows the machine; a second later its lever's arrows fade in
// and wait to be traced (the guide's hand slides along them), and tracing them runs the machine (Run): the lever
// turns on with "机器开", four chunks of flesh travel through the tube 1.5 s
// apart (GuanZiItemMove, each with "吸管" and "冰箱运行"), the progress bar
// fills in 6 s, and 6.5 s after the trace the bar goes and GuanZiFinish
// celebrates, hides the machine and, a second later, sends `finMsg`. The
// machine's time line is its own: nothing the child does meanwhile changes
// it, and it runs once however often it is asked to run.
//
// Lv1_2GuanZiCtrl marks the machine's object for the scene; it does nothing.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

namespace fl {

namespace kit {
struct MachinePanel;
}

class ArrowOrbitBtn;
class GameObject;
class ViewItemDisplay;

class GuanZiCtrl : public Component {
    FL_COMPONENT(GuanZiCtrl, Component)

    static constexpr float kSwitchDelay = 1.0f;
    static constexpr float kSwitchFade = 0.5f;
    static constexpr float kLeverFade = 0.2f;
    static constexpr int kDeliveries = 4;
    static constexpr float kDeliveryInterval = 1.5f;
    static constexpr float kFillSeconds = 6.0f;
    static constexpr float kRunSeconds = 6.5f;
    static constexpr float kItemStartScale = 0.5f;
    static constexpr float kItemGrowSeconds = 0.2f;
    static constexpr float kItemTravelSeconds = 1.3f;
    static constexpr float kFinMsgDelay = 1.0f;

    Handle<ViewItemDisplay> guanZiView;  // the machine
    Handle<GameObject> guanZiItem;       // the chunk that travels through the tube
    Handle<GameObject> guanZiItemStartPos;
    Handle<GameObject> guanZiItemEndPos;
    Handle<GameObject> offImg;
    Handle<GameObject> onImg;
    Handle<ArrowOrbitBtn> switchBtn;
    // Optional: the jar's flesh, a filled picture that rises a quarter with
    // every chunk that arrives.
    Handle<GameObject> jarFill;
    MyMessage finMsg;

    // How many chunks have been sent through the tube.
    int deliveries = 0;
    bool isRunning = false;
    bool isFinished = false;

    // Takes the parts of a machine panel built by the level kit.
    void usePanel(const kit::MachinePanel& panel);

    void ShowGuanZi();
    // The lever's arrows appear (a second after ShowGuanZi).
    void ShowSwitch();
    void Run();
    void GuanZiItemMove();
    void GuanZiFinish();
    void SendFinMsg();

    void remapAfterClone(const CloneMap& map) override;

private:
    void arrive();
};

class Lv1_2GuanZiCtrl : public Component {
    FL_COMPONENT(Lv1_2GuanZiCtrl, Component)
};

}  // namespace fl
