/*
 * Runs a list of steps one at a time by moving currentIndex along it. The steps are gathered once,
 * on first use, then initialised and switched off. Playing resets the index and advances; each
 * advance switches the old step off and plays the next, until the list runs out and the sequence
 * finishes. Steps drive it in turn, since a step that is done calls PlayNext(), sometimes from
 * inside its own Play(). Outside of play, a tap may instead shake the object with a sound.
 */
#include "runtime/steps/UIInteractiveManager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "runtime/touch/PointerDown.h"
#include "runtime/DestroyByTime.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/MarkFlight.h"
#include "engine/audio/audio.h"

#include <exception>

namespace fl {

FL_REGISTER_COMPONENT(UIInteractiveManager) {
    t.op("Play", &UIInteractiveManager::Play);
    t.op("PlayNext", &UIInteractiveManager::PlayNext);
    t.op("Finish", &UIInteractiveManager::Finish);
    // ShowMark has two overloads, so the cast is needed to pick the one without arguments.
    t.op("ShowMark", static_cast<void (UIInteractiveManager::*)()>(&UIInteractiveManager::ShowMark));
    t.op("Punch", &UIInteractiveManager::Punch);
    t.op("Stop", &UIInteractiveManager::Stop);
}

namespace {
constexpr const char* kStarEffect = "Particle/Star";
constexpr float kStarSeconds = 5.0f;
constexpr float kMarkDelay = 2.0f;
constexpr float kShowSeconds = 0.5f;
}  // namespace

UIInteractiveItem* UIInteractiveManager::step(int i) const {
    if (i < 0 || i >= stepCount()) return nullptr;
    return items[static_cast<std::size_t>(i)].get();
}

void UIInteractiveManager::collectItems() {
    if (m_collected) return;
    // Set before Init() runs, so that a step calling back into the sequence does not start a
    // second collection while items is being walked.
    m_collected = true;
    items.clear();
    for (UIInteractiveItem* item : gameObject().getComponentsInChildren<UIInteractiveItem>(false))
        items.emplace_back(item);
    for (auto& h : items)
        if (UIInteractiveItem* item = h.get()) item->Init();
    for (auto& h : items)
        if (UIInteractiveItem* item = h.get()) item->SetEnable(false);
}

void UIInteractiveManager::start() {
    collectItems();
    if (HideWhenStart) setGroupAlpha(0);
    setBlocksTouches(false);
    // Play() sets the alpha to 1 and touches on, so the two settings above last only when
    // AutoPlayFirst is off.
    if (AutoPlayFirst) Play();
    if (ShakeWhenDisable2) {
        setBlocksTouches(true);
        listenForTaps();
    }
    if (UseMark()) {
        if (GameObject* m = mark.get())
            m->setActive(false);
        else
            log::error("{} 缺少mark", name());
    }
}

void UIInteractiveManager::Play() {
    collectItems();
    isFinish = false;
    setGroupAlpha(1);
    setBlocksTouches(true);
    for (int i = 0; i < stepCount(); ++i)
        if (UIInteractiveItem* item = step(i)) item->SetEnable(false);
    currentIndex = -1;
    PlayNext();
}

void UIInteractiveManager::PlayNext() {
    log::debug("PlayNext{}", name());
    collectItems();
    // Finished stays finished (and on the last index) until the next Play().
    if (isFinish) return;
    const int previous = currentIndex;
    // Advanced before the step is played, because a step may complete inside Play() and re-enter
    // here. With two steps the index goes from -1 to 0, then 1, then 2, which is the step count
    // and finishes the sequence.
    currentIndex = previous + 1;
    if (UIInteractiveItem* item = step(previous)) item->SetEnable(false);
    if (currentIndex >= stepCount()) {
        Finish();
        return;
    }
    if (UIInteractiveItem* item = step(currentIndex)) {
        // Must stay the last action: a step that completes at once has already moved currentIndex
        // on by the time this returns.
        item->Play();
    } else {
        log::warn("{}: step {} of the sequence is gone; skipping it", name(), currentIndex);
        // Each skip raises currentIndex, so a list of lost steps ends in Finish() rather than
        // looping.
        PlayNext();
    }
}

void UIInteractiveManager::Finish() {
    if (isFinish) return;
    collectItems();
    for (int i = 0; i < stepCount(); ++i)
        if (UIInteractiveItem* item = step(i)) item->SetEnable(false);
    // State is settled before the effects, so a failure among them still leaves the sequence
    // finished, and a further PlayNext() or Finish() returns early.
    isFinish = true;
    currentIndex = stepCount();
    setBlocksTouches(true);
    try {
        if (effectWhenFinish) showFinishEffect();
        if (MarkWhenFinish) {
            if (mark)
                ShowMark();
            else
                log::error("Missing mark:{}", name());
        }
        if (ShowWhenFinish) fadeInGroup(kShowSeconds);
    } catch (const std::exception& e) {
        log::error("{}: the finishing effects failed: {}", name(), e.what());
    } catch (...) {
        log::error("{}: the finishing effects failed", name());
    }
}

void UIInteractiveManager::showFinishEffect() {
    playSound("xiaochenggong");
    GameObject* star = Engine::instance().instantiate(kStarEffect, gameObject().parent());
    if (!star) {
        log::warn("{}: the finishing star \"{}\" could not be made", name(), kStarEffect);
        return;
    }
    Vec3 at = transform().position();
    at.z = -1;
    star->transform().setPosition(at);
    star->getOrAddComponent<DestroyByTime>()->time = kStarSeconds;
}

void UIInteractiveManager::ShowMark() {
    GameObject* m = mark.get();
    if (!m) {
        log::error("Missing mark:{}", name());
        return;
    }
    flyMarkEffect(nullptr, m->transform().position());
    // The callback holds the mark's handle and not the sequence, so it still works if the sequence
    // goes first, and does nothing if the mark has gone.
    MySuperInvoke::Run(kMarkDelay, [target = mark] {
        if (GameObject* shown = target.get()) shown->setActive(true);
    });
}

void UIInteractiveManager::ShowMark(Vec3 startPos) {
    GameObject* m = mark.get();
    if (!m) {
        log::error("Missing mark:{}", name());
        return;
    }
    flyMarkEffect(&startPos, m->transform().position());
    MySuperInvoke::Run(kMarkDelay, [target = mark] {
        if (GameObject* shown = target.get()) shown->setActive(true);
    });
}

void UIInteractiveManager::Punch(float) {
    // A shake still running is completed first, so repeated taps start from the rest angle and do
    // not add up.
    Stop();
    shake();
    playSound("错误音");
}

void UIInteractiveManager::OnTap() {
    // With three steps, taps are ignored at index 0 to 2 and answered at -1 and 3.
    if (!isPlaying()) Punch(0);
}

void UIInteractiveManager::remapAfterClone(const CloneMap& map) {
    // A copy starts without a shake of its own (the handle would be the original's).
    tweener = {};
    mark = map.remap(mark);
    for (auto& h : items) h = map.remap(h);
}

// ---- The object's look and touch: its canvas group (added on first use).

void UIInteractiveManager::setGroupAlpha(float alpha) { look::setAlpha(&gameObject(), alpha); }

void UIInteractiveManager::setBlocksTouches(bool blocks) { look::setTouchable(&gameObject(), blocks); }

void UIInteractiveManager::fadeInGroup(float seconds) { look::fade(&gameObject(), 1.0f, seconds); }

void UIInteractiveManager::shake() { tweener = look::punchRotation(&gameObject()); }

void UIInteractiveManager::Stop() {
    tweener.kill(true);
    tweener = {};
}

// ---- Pieces that come from the layers around the sequence.
//
// listenForTaps: the PointerDown touch marker (added if missing) on this
//   object, its pointer-down listener calling OnTap().
// playSound: the engine's effects player, at the effects volume the audio
//   manager keeps (the sound front's MyPlaySound::Play is this same call, one
//   layer up).
// flyMarkEffect: the tick-mark flight registered with MarkFlight.h (the image
//   kit's MarkDisplayEffect); with none the mark just appears when due.

void UIInteractiveManager::listenForTaps() {
    auto* taps = gameObject().getOrAddComponent<PointerDown>();
    // A handle rather than this, as the marker component can outlive the sequence.
    taps->trigger.addListener([self = Handle<UIInteractiveManager>(this)] {
        if (UIInteractiveManager* sequence = self.get()) sequence->OnTap();
    });
}
void UIInteractiveManager::playSound(std::string_view name) {
    if (!name.empty()) audio::engine().play(name, 1.0f, 1.0f, 0.0f);
}
void UIInteractiveManager::flyMarkEffect(const Vec3* startPos, Vec3 endPos) { mark_flight::fly(startPos, endPos); }

}  // namespace fl
