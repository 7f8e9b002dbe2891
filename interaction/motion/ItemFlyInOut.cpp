/*
 * Takes a tool through its whole appearance as a chain of steps, each starting the next by a
 * delayed call, a press, a message or a tween's completion. The slot does the moving, while
 * presses and the drag belong to the tool itself. Two listeners, one for Click and one for the
 * guide, share one press component on the tool; m_press, m_addedPress and the two ids track who
 * still needs it. A component added for the presenter is removed when neither listener nor the
 * finger-following needs it.
 */
#include "interaction/motion/ItemFlyInOut.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/move.h"
#include "engine/tween/rotate.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/touch/GuideInfo.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

// The steps call each other by these names as strings, in invoke and in the follower's "StandBy"
// message, so a renamed op must be renamed there too.
FL_REGISTER_COMPONENT(ItemFlyInOut) {
    t.op("Play", &ItemFlyInOut::Play);
    t.op("FlyIn", &ItemFlyInOut::FlyIn);
    t.op("StandBy", &ItemFlyInOut::StandBy);
    t.op("Click", &ItemFlyInOut::Click);
    t.op("MainItemPlay", &ItemFlyInOut::MainItemPlay);
    t.op("MoveOutScreen", &ItemFlyInOut::MoveOutScreen);
    t.op("Finish", &ItemFlyInOut::Finish);
    t.op("GuideShow", &ItemFlyInOut::GuideShow);
    t.op("GuideHide", &ItemFlyInOut::GuideHide);
}

namespace {
constexpr const char* kInSound = "物品入场";
constexpr const char* kOutSound = "物品离场";
}  // namespace

void ItemFlyInOut::start() {
    // A level may have flown the tool in before this first frame.
    if (m_shown) return;
    MyUGUI::FadeImmediate(&gameObject(), 0.0f);
    MyUGUI::Ray(&gameObject(), false);
}

void ItemFlyInOut::FlyIn() {
    // Set first, so that a start() running later does not hide the tool again.
    m_shown = true;
    MyUGUI::FadeImmediate(&gameObject(), 1.0f);
    MyUGUI::Ray(&gameObject(), true);
    if (GameObject* slot = mainItemSlot.get()) {
        if (GameObject* from = startPos.get()) {
            slot->transform().setPosition(from->transform().position());
            slot->transform().setRotation(from->transform().rotation());
        } else {
            log::warn("ItemFlyInOut \"{}\": no startPos; the tool flies in from where it is", name());
        }
        slotTo(inPos, "inPos");
    } else {
        log::error("ItemFlyInOut \"{}\": no mainItemSlot to fly in", name());
    }
    MyPlaySound::Play(kInSound);
    attachFollower();
}

void ItemFlyInOut::StandBy() {
    removeFollower();
    slotTo(standByPos, "standByPos");
    if (ItemAutoPlay) {
        // The delay equals the slot's move, so Click comes as the slot arrives.
        invoke("Click", kMoveSeconds);
        return;
    }
    // A second StandBy replaces the earlier listener instead of adding another, so one press calls
    // Click once.
    stopListening(m_clickListener);
    m_clickListener = listenForPress([self = Handle<ItemFlyInOut>(this)] {
        if (ItemFlyInOut* presenter = self.get()) presenter->Click();
    });
}

void ItemFlyInOut::Click() {
    // One press is enough: listening ends before the use begins.
    stopListening(m_clickListener);
    GameObject* use = usePos.get();
    GameObject* slot = mainItemSlot.get();
    if (!use || !slot) {
        MainItemPlay();
        return;
    }
    slotTo(usePos, "usePos");
    tween::rotateTo(slot, use->transform().eulerAngles(), kMoveSeconds, tween::RotateMode::Shortest);
    invoke("MainItemPlay", kMoveSeconds);
}

void ItemFlyInOut::MainItemPlay() {
    if (GameObject* tool = mainItem.get())
        Engine::instance().sendMessageRequireReceiver(tool, "Play");
    else
        log::error("ItemFlyInOut \"{}\": no mainItem to play", name());
    // A time of 0 still schedules the exit; with a negative one the tool stays until MoveOutScreen
    // is called from elsewhere.
    if (PlayingTime >= 0) invoke("MoveOutScreen", PlayingTime);
}

void ItemFlyInOut::MoveOutScreen() {
    MyPlaySound::SmallSuccess();
    // Both are checked here because slotTo would return an empty tween without them, and Finish
    // hangs on that tween's completion.
    if (!outPos.get() || !mainItemSlot.get()) {
        Finish();
        return;
    }
    MyPlaySound::Play(kOutSound);
    slotTo(outPos, "outPos").onComplete([self = Handle<ItemFlyInOut>(this)] {
        if (ItemFlyInOut* presenter = self.get()) presenter->Finish();
    });
}

void ItemFlyInOut::Finish() {
    MyUGUI::FadeImmediate(&gameObject(), 0.0f);
    MyUGUI::Ray(&gameObject(), false);
    // Sent last, when the presenter is already hidden and takes no touches.
    finishMessage.SendMessage();
}

void ItemFlyInOut::GuideShow() {
    GameObject* tool = mainItem.get();
    if (!tool) {
        log::warn("ItemFlyInOut \"{}\": no mainItem to point the guide at", name());
        return;
    }
    GuideInfo arrow;
    arrow.guideType = GuideType::Arrow;
    arrow.arrowTran = tool;
    arrow.Play();
    // Showing the guide again replaces its listener, so a press hides it once.
    stopListening(m_guideListener);
    m_guideListener = listenForPress([self = Handle<ItemFlyInOut>(this)] {
        if (ItemFlyInOut* presenter = self.get()) presenter->GuideHide();
    });
}

void ItemFlyInOut::GuideHide() {
    GuideInfo::End();
    stopListening(m_guideListener);
}

// A missing place is logged under the name in `what`; a missing slot is passed over silently, as
// FlyIn has already reported it.
tween::Tween ItemFlyInOut::slotTo(const Handle<GameObject>& where, const char* what) {
    GameObject* slot = mainItemSlot.get();
    GameObject* to = where.get();
    if (!slot) return {};
    if (!to) {
        log::warn("ItemFlyInOut \"{}\": no {}; the tool stays where it is", name(), what);
        return {};
    }
    return tween::moveTo(slot, to->transform().position(), kMoveSeconds);
}

ListenerId ItemFlyInOut::listenForPress(std::function<void()> fn) {
    GameObject* tool = mainItem.get();
    if (!tool) {
        log::warn("ItemFlyInOut \"{}\": no mainItem to be pressed", name());
        // An id of 0 means no listener, and stopListening then has nothing to remove.
        return 0;
    }
    PointerDown* press = m_press.get();
    // A press component from an earlier call is used again only while it sits on the current tool.
    // m_addedPress records whether it was made here, as one the tool already had must stay.
    if (!press || &press->gameObject() != tool) {
        press = tool->getComponent<PointerDown>();
        m_addedPress = !press;
        if (!press) press = tool->addComponent<PointerDown>();
        m_press = press;
    }
    return press->trigger.addListener(std::move(fn));
}

// Once the presenter listens no more (and the tool follows the finger no
// more), a press listener it added goes again.
void ItemFlyInOut::stopListening(ListenerId& id) {
    PointerDown* press = m_press.get();
    if (press && id != 0) press->trigger.removeListener(id);
    // Cleared through the reference before the test below, so the listener just removed no longer
    // counts. If the guide still listens, for example, the component stays until GuideHide ends
    // that too.
    id = 0;
    GameObject* tool = mainItem.get();
    const bool following = tool && tool->getComponent<FollowMouse>();
    if (press && m_addedPress && m_clickListener == 0 && m_guideListener == 0 && !following) {
        Engine::instance().destroy(press);
        m_press.reset();
        m_addedPress = false;
    }
}

// ---- The tool's drag to its stand-by place is the drag core's
// finger-following step: it starts on a press on the tool, is never
// cancelled, puts the tool back in its slot when let go and shakes it while
// it waits; dropped near the stand-by place it sends "StandBy" here. The
// follower's press listener is the presenter's to remove when the tool no
// longer waits for a press.

void ItemFlyInOut::attachFollower() {
    GameObject* tool = mainItem.get();
    if (!tool) return;
    // Asked before the follower is made and started: a press component that turns up after that
    // counts as added, and stopListening may later remove it.
    const bool hadPress = tool->getComponent<PointerDown>() != nullptr;
    auto* follower = tool->getOrAddComponent<FollowMouse>();
    follower->InteractiveItem = tool;
    follower->targetPosGO = standByPos;
    follower->followStartType = FollowStartType::ClickStart;
    follower->NotCancel = true;
    follower->positionResetWhenUntouch = true;
    follower->ShakeWhenWait = true;
    follower->actionMessage = MyMessage(&gameObject(), "StandBy", "ItemFlyInOut");
    follower->Init();
    follower->Play();
    if (!hadPress) {
        m_press = tool->getComponent<PointerDown>();
        m_addedPress = m_press.get() != nullptr;
    }
}

void ItemFlyInOut::removeFollower() {
    if (GameObject* tool = mainItem.get())
        if (auto* follower = tool->getComponent<FollowMouse>()) Engine::instance().destroy(follower);
}

void ItemFlyInOut::remapAfterClone(const CloneMap& map) {
    startPos = map.remap(startPos);
    inPos = map.remap(inPos);
    standByPos = map.remap(standByPos);
    usePos = map.remap(usePos);
    outPos = map.remap(outPos);
    mainItem = map.remap(mainItem);
    mainItemSlot = map.remap(mainItemSlot);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
    // The clone listens to nothing yet, and the original's listener ids mean nothing on another
    // press component.
    m_press.reset();
    m_addedPress = false;
    m_clickListener = m_guideListener = 0;
}

}  // namespace fl
