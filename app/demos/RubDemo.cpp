// Rubbing in the playroom: a dusty window cleaned with a cloth, then a
// picture brought out from under the mud with a sponge. The bar at the top
// fills as the player rubs; at 95 % the picture snaps clean, "小成功" plays
// and the tool's tick flies to its place.
//
//   Canvas_Main
//     BG
//     Window / Dust        rub to clean (the dust layer starts shown); DustTop and
//                          DustBottom mark its upper and lower bands for the play script
//     Frame / Mud, Picture rub to reveal (the picture starts hidden; PictureTop,
//                          PictureBottom likewise)
//     Progress             the progress bar (ProgressBar2)
//     Tray / Cloth, Sponge the tools, each a step sequence: rub, home, done;
//                          the sponge's turn comes when the window is clean
//   Canvas_Top             the guide: a hand slides from the cloth to the window, and
//                          taps on the picture when the sponge's turn comes
#include "app/demo_scenes.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/image/ImageChange.h"
#include "interaction/image/ImageChangeCompletion.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/helpers/UiBuild.h"
#include "levels/kit/LevelProgressBar.h"
#include "ui/results/ProgressBar.h"
#include "ui/tweens/UIPosReset.h"

namespace fl::app {

// Shows the way to each tool's work when its turn comes: the hand slides
// from the tool onto the picture it cleans.
class RubGuide : public Component {
    FL_COMPONENT(RubGuide, Component)

    Handle<GameObject> tool;
    Handle<GameObject> work;
    bool showAtStart = true;
    // A hand tapping on the work rather than sliding to it.
    bool tap = false;

    void start() override {
        if (showAtStart) invoke("Show", 0.3f);
    }
    void Show() {
        Guide* guide = Guide::Instance();
        if (!guide || !tool || !work) return;
        if (tap)
            guide->CreateAt(work.get());
        else
            guide->CreateAt(tool.get(), work.get());
    }
};

FL_REGISTER_COMPONENT(RubGuide) { t.op("Show", &RubGuide::Show); }

namespace {

// A rubbing picture: the ImageChange on a trigger area of its own size, with
// the bar following it.
ImageChange* rubbable(GameObject* o, int w, int h, bool reveal) {
    o->addComponent<TriggerActivation>();
    triggers::addArea(o, {static_cast<float>(w), static_cast<float>(h)});
    auto* change = o->addComponent<ImageChange>();
    change->width = w;
    change->height = h;
    change->Hide2Display = reveal;
    change->drawRange = 50;
    o->addComponent<ImageChangeCompletion>();
    return change;
}

// A tool in the tray: rub the work, go home, tell the next one.
UIInteractiveManager* rubTool(const std::string& name, GameObject* tray, Vec2 pos, const std::string& sprite, Vec2 size,
                              GameObject* work, GameObject* tick) {
    GameObject* slot = build::node(name + "Slot", tray, pos, {220, 200});
    GameObject* tool = build::picture(name, slot, sprite, {}, size);
    auto* sequence = tool->addComponent<UIInteractiveManager>();
    sequence->MarkWhenFinish = true;
    sequence->mark = tick;
    auto* rub = GameObject::createUI("Rub", tool)->addComponent<FollowMouse>();
    rub->followStartType = FollowStartType::AutoStart;
    rub->isTriggerCheck = true;
    rub->NotCancel = true;
    rub->positionResetWhenUntouch = true;
    rub->checkDistance = 12;
    rub->targetTriggers = {Handle<GameObject>(work)};
    rub->triggerSound = "shua";
    GameObject::createUI("Home", tool)->addComponent<UIPosReset>();
    return sequence;
}

}  // namespace

FL_DEMO_SCENE("Demo_Rub") {
    registerParticleTemplates(Engine::instance());
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "rub/bg");

    GameObject* window = build::picture("Window", canvas, "rub/window", {-400, 90}, {600, 500});
    GameObject* dust = build::picture("Dust", window, "rub/dust", {}, {520, 420});
    ImageChange* cleaning = rubbable(dust, 520, 420, false);
    build::node("DustTop", dust, {0, 140}, {520, 140});
    build::node("DustBottom", dust, {0, -140}, {520, 140});

    GameObject* frame = build::picture("Frame", canvas, "rub/frame", {420, 90}, {500, 400});
    build::picture("Mud", frame, "rub/mud", {}, {420, 320});
    GameObject* picture = build::picture("Picture", frame, "rub/picture", {}, {420, 320});
    ImageChange* revealing = rubbable(picture, 420, 320, true);
    build::node("PictureTop", picture, {0, 105}, {420, 110});
    build::node("PictureBottom", picture, {0, -105}, {420, 110});

    // The bar at the top.
    kit::buildProgressBar(canvas, {0, 440}, "Progress");

    GameObject* tray = build::node("Tray", canvas, {0, -390}, {1000, 240});
    GameObject* clothTick = build::picture("ClothTick", window, "common/tick", {260, 210}, {90, 90});
    GameObject* spongeTick = build::picture("SpongeTick", frame, "common/tick", {210, 160}, {90, 90});
    UIInteractiveManager* cloth = rubTool("Cloth", tray, {-260, 0}, "rub/cloth", {180, 150}, dust, clothTick);
    UIInteractiveManager* sponge = rubTool("Sponge", tray, {260, 0}, "rub/sponge", {170, 130}, picture, spongeTick);
    sponge->AutoPlayFirst = false;

    // Clean: the cloth goes home and finishes; then the sponge's turn, shown by the guide.
    cleaning->finishMessage = MyMessage(&cloth->gameObject(), "PlayNext", "UIInteractiveManager");
    revealing->finishMessage = MyMessage(&sponge->gameObject(), "PlayNext", "UIInteractiveManager");
    GameObject* next = GameObject::createUI("Next", &cloth->gameObject());
    next->addComponent<SendMessageOneTime>()->myMessage =
        MyMessage(&sponge->gameObject(), "Play", "UIInteractiveManager");
    GameObject* hint = GameObject::createUI("HintSponge", &cloth->gameObject());

    GameObject* top = build::rootCanvas("Canvas_Top", 50);
    buildGuide(top);
    auto* first = canvas->addComponent<RubGuide>();
    first->tool = &cloth->gameObject();
    first->work = dust;
    auto* second = tray->addComponent<RubGuide>();
    second->tool = &sponge->gameObject();
    second->work = picture;
    second->showAtStart = false;
    second->tap = true;
    hint->addComponent<SendMessageOneTime>()->myMessage = MyMessage(tray, "Show", "RubGuide");
}

}  // namespace fl::app
