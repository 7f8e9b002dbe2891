// The tool strip: three tools wait in a wooden strip at the bottom of the
// garden, each a step sequence that ends with its tick-mark.
//
//   Canvas_Main
//     BG, Title
//     Pot          the thirsty flower (a target: Droopy, then Bloom), and
//     PourSpot     where the can glides to pour
//     Cottage      its wall with three mud spots Spot1..Spot3 (trigger areas:
//                  Mud, then Clean), the scrub counter ScrubBar / ScrubFill
//     Strip        BellSlot / CanSlot / BrushSlot, each with its tool and tick
//       Bell       tap it: it rings, sparkles, done
//       Can        drag it onto the flower: it glides on, the flower blooms,
//                  stars, a gurgle, and it leaves the screen; let go anywhere
//                  else and it glides home to wait for the next try
//       Brush      rub the mud spots: every contact cleans a spot and fills
//                  the counter; full, the brush goes home, done
//     Finished     the ribbon once every tool is done
//   Canvas_Top     the guide (its arrow shows where a picked-up tool goes)
//
// The tools open one after another; pressing a tool whose turn has not come
// gives the "not now" shake; a tool dropped short of its goal glides home
// (kit ToolHome). ToolStrip plays the level's part: it fills the counter and
// says when the strip is finished.
#include "app/demo_scenes.h"
#include "effects/ParticleDisplay.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/scale.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/info/FillCounter.h"
#include "interaction/motion/MoveOutScreen.h"
#include "interaction/touch/ClickOneTime.h"
#include "interaction/triggers/DisplayChangeWithTrigger.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "levels/kit/Steps.h"
#include "levels/kit/ToolHome.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "sound/MyPlaySound.h"
#include "sound/UIItemSound.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIPosReset.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fl::app {

using kit::step;

// The level's side of the tool strip.
class ToolStrip : public Component {
    FL_COMPONENT(ToolStrip, Component)

    static constexpr float kNextToolDelay = 0.6f;
    static constexpr float kReportDelay = 2.6f;  // after the last tick has appeared

    // The tools' sequences in the order they open.
    std::vector<Handle<UIInteractiveManager>> tools;
    Handle<ui::Image> counter;
    float filled = 0;
    Handle<GameObject> finished;
    int done = 0;

    // One tenth of the counter for every contact the brush reports.
    void Rubbed() {
        filled = std::min(1.0f, fill::add(filled));
        if (auto* bar = counter.get()) bar->fillAmount = filled;
    }
    void ToolDone() {
        ++done;
        log::info("Tool {} of {} done", done, tools.size());
        if (done < static_cast<int>(tools.size()))
            invoke("OpenNextTool", kNextToolDelay);
        else
            invoke("ReportFinished", kReportDelay);
    }
    void OpenNextTool() {
        if (done < static_cast<int>(tools.size()))
            if (UIInteractiveManager* next = tools[static_cast<std::size_t>(done)].get()) next->Play();
    }
    void ReportFinished() {
        log::info("Tool strip finished");
        MyPlaySound::Play("成功通关");
        if (GameObject* ribbon = finished.get()) {
            ribbon->setActive(true);
            ribbon->transform().setLocalScale({0.3f, 0.3f, 1});
            tween::scaleTo(ribbon, 1.0f, 0.5f).setEase(tween::Ease::OutBack);
        }
    }
};

FL_REGISTER_COMPONENT(ToolStrip) {
    t.op("Rubbed", &ToolStrip::Rubbed);
    t.op("ToolDone", &ToolStrip::ToolDone);
    t.op("OpenNextTool", &ToolStrip::OpenNextTool);
    t.op("ReportFinished", &ToolStrip::ReportFinished);
}

namespace {

const Color kToolsInk = Color::hex(0x5B3A29);

// A slot of the strip with its tool and its tick; the tool holds its sequence.
struct Slot {
    GameObject* tool;
    UIInteractiveManager* sequence;
};
Slot slot(const std::string& name, GameObject* strip, float x, const std::string& sprite, Vec2 size) {
    GameObject* s = build::picture(name + "Slot", strip, "tools/slot", {x, 5}, {200, 200});
    GameObject* tool = build::picture(name, s, sprite, {}, size);
    GameObject* tick = build::picture(name + "Tick", s, "common/tick", {78, 70}, {96, 96});
    auto* sequence = tool->addComponent<UIInteractiveManager>();
    sequence->MarkWhenFinish = true;
    sequence->mark = tick;
    return {tool, sequence};
}

// The last step of every tool: tell the strip.
void reportsDone(GameObject* tool, GameObject* strip) {
    step<SendMessageOneTime>("Done", tool)->myMessage = MyMessage(strip, "ToolDone", "ToolStrip");
}

// A target with two looks: `before` shown until it is touched, `after` from then on.
GameObject* twoLooks(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& before,
                     const std::string& after, const std::string& beforeName, const std::string& afterName) {
    GameObject* target = build::node(name, parent, pos, size);
    target->addComponent<TriggerActivation>();
    build::picture(beforeName, target, before, {}, size);
    build::picture(afterName, target, after, {}, size);
    target->addComponent<DisplayChangeWithTrigger>()->EditorInit();
    return target;
}

}  // namespace

FL_DEMO_SCENE("Demo_Tools") {
    registerParticleTemplates(Engine::instance());

    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "tools/bg");
    ui::Text* title = build::text("Title", canvas, "Help with the tools!", 70, {0, 455}, {1000, 110}, Color::white());
    title->outline = true;
    title->outlineColor = kToolsInk;
    title->outlineWidth = 6;

    GameObject* pot = twoLooks("Pot", canvas, {-480, 40}, {260, 300}, "tools/pot_droopy", "tools/pot_bloom", "Droopy",
                               "Bloom");
    // Where the can pours: above the flower, on its right.
    GameObject* pourSpot = build::node("PourSpot", canvas, {-330, 230}, {180, 180});

    GameObject* cottage = build::picture("Cottage", canvas, "tools/cottage", {420, 70}, {520, 480});
    std::vector<Handle<GameObject>> spots;
    const Vec2 spotAt[] = {{-140, -20}, {0, 0}, {130, -150}};
    for (int i = 0; i < 3; ++i) {
        GameObject* spot = twoLooks("Spot" + std::to_string(i + 1), cottage, spotAt[i], {130, 130}, "tools/mud",
                                    "tools/clean", "Mud", "Clean");
        triggers::addArea(spot, {130, 130});
        spots.emplace_back(spot);
    }
    build::picture("ScrubBar", canvas, "tools/bar_back", {420, -215}, {420, 60});
    GameObject* fillObject = build::picture("ScrubFill", canvas, "tools/bar_fill", {420, -215}, {400, 40});
    auto* fill = fillObject->getComponent<ui::Image>();
    fill->imageType = ui::ImageType::Filled;
    fill->fillAmount = 0;

    GameObject* stripObject = build::picture("Strip", canvas, "tools/strip", {0, -405}, {1500, 250});
    auto* strip = stripObject->addComponent<ToolStrip>();

    // The bell: tap, ring, sparkle.
    Slot bell = slot("Bell", stripObject, -450, "tools/bell", {150, 150});
    step<ClickOneTime>("Tap", bell.tool);
    step<UIItemSound>("Ring", bell.tool)->soundName = "琴";
    step<ParticleDisplay>("Sparkle", bell.tool)->effectTemplate = particle_paths::kStar;
    reportsDone(bell.tool, stripObject);

    // The watering can: onto the flower, stars, a gurgle, off the screen.
    Slot can = slot("Can", stripObject, 0, "tools/can", {170, 152});
    can.sequence->AutoPlayFirst = false;
    auto* carry = step<FollowMouse>("Carry", can.tool);
    carry->followStartType = FollowStartType::ClickStart;
    carry->targetPosGO = pourSpot;
    carry->targetDistance = 2.8f;  // anywhere over the flower will do
    carry->actionMessage = MyMessage(pot, "Activation", "TriggerActivation", Value(Handle<GameObject>(can.tool)));
    can.tool->addComponent<ToolHome>();
    carry->cancelMessage = MyMessage(can.tool, "GlideHome", "ToolHome");
    step<ParticleDisplay>("Stars", can.tool)->effectTemplate = particle_paths::kStar;
    step<UIItemSound>("Gurgle", can.tool)->soundName = "咕嘟咕嘟";
    step<MoveOutScreen>("Leave", can.tool)->direction = Direction::Right;
    reportsDone(can.tool, stripObject);

    // The brush: it jumps to the finger wherever the wall is touched and
    // scrubs; ten sent contacts fill the counter.
    Slot brush = slot("Brush", stripObject, 450, "tools/brush", {150, 150});
    brush.sequence->AutoPlayFirst = false;
    auto* scrub = step<FollowMouse>("Scrub", brush.tool);
    scrub->NotCancel = true;
    scrub->positionResetWhenUntouch = true;
    scrub->isTriggerCheck = true;
    scrub->useTriggerValue = true;
    scrub->targetTriggers = spots;
    scrub->triggerSound = "shua";
    scrub->InTriggerMessage = MyMessage(stripObject, "Rubbed", "ToolStrip");
    step<UIPosReset>("Home", brush.tool);
    step<UIItemSound>("Cheer", brush.tool)->soundName = "小成功";
    reportsDone(brush.tool, stripObject);

    strip->tools = {Handle<UIInteractiveManager>(bell.sequence), Handle<UIInteractiveManager>(can.sequence),
                    Handle<UIInteractiveManager>(brush.sequence)};
    strip->counter = fill;

    GameObject* ribbon = build::picture("Finished", canvas, "tools/banner", {0, 250}, {900, 200});
    ui::Text* words = build::text("FinishedText", ribbon, "All done!", 72, {0, 8}, {700, 110}, Color::white());
    words->outline = true;
    words->outlineColor = kToolsInk;
    words->outlineWidth = 6;
    ribbon->setActive(false);
    strip->finished = ribbon;

    // The guide: its arrow points at where a picked-up tool should go.
    buildGuide(build::rootCanvas("Canvas_Top", 50));
}

}  // namespace fl::app
