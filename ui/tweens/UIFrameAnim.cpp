/*
 * Flips through a list of images by changing their alpha, with update as the clock and turnTo as
 * the step that fades the old picture out and the new one in. Play and Play1Time only set flags
 * through startPlaying; update acts on them once the interval has passed. ShowLast calls turnTo
 * directly, so it works while stopped and leaves the time of the next automatic flip alone.
 */
#include "ui/tweens/UIFrameAnim.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/control.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

namespace fl {

FL_REGISTER_COMPONENT(UIFrameAnim) {
    t.op("Play", &UIFrameAnim::Play);
    t.op("Play1Time", &UIFrameAnim::Play1Time);
    t.op("Stop", &UIFrameAnim::Stop);
    t.op("ShowLast", &UIFrameAnim::ShowLast);
    t.op("EditorInit", &UIFrameAnim::EditorInit);
}

namespace {

// Shows or hides one picture: activated, then faded (at once when `seconds` is 0).
void fadeFrame(ui::Image* img, float alpha, float seconds) {
    if (!img) return;
    img->gameObject().setActive(true);
    // A fade left over from an earlier flip would go on writing the alpha set below.
    tween::kill(img, tween::Channel::Alpha);
    if (seconds > 0) {
        tween::fadeTo(img, alpha, seconds).setEase(tween::Ease::Linear);
    } else {
        img->color.a = alpha;
    }
}

}  // namespace

void UIFrameAnim::start() {
    index = 0;
    for (int i = 0; i < frameCount(); ++i)
        if (ui::Image* img = imgs[static_cast<std::size_t>(i)].get()) {
            tween::kill(img, tween::Channel::Alpha);
            img->color.a = i == 0 ? 1.0f : 0.0f;
        }
    if (frameCount() > 0 && autoStart) Play();
}

void UIFrameAnim::update() {
    if (!isPlaying || frameCount() == 0) return;
    const float now = Time::time();
    if (now <= lastPlayTime + time) return;
    // Taken from now, not advanced by one interval, so a long frame gives one flip and no burst of
    // late ones.
    lastPlayTime = now;
    turnTo((index + 1) % frameCount());
    // A single round ends on reaching picture 0, wherever it began: started at index 2 of 4, it
    // stops after two flips.
    if (isPlaying1Time && index == 0) {
        isPlaying = false;
        isPlaying1Time = false;
    }
}

void UIFrameAnim::turnTo(int next) {
    if (index >= 0 && index < frameCount()) fadeFrame(imgs[static_cast<std::size_t>(index)].get(), 0, fadeTime);
    index = next;
    fadeFrame(imgs[static_cast<std::size_t>(index)].get(), 1, fadeTime);
}

void UIFrameAnim::startPlaying(bool once) {
    // Counted from now, so the first flip comes a full interval after the call.
    if (!isPlaying) lastPlayTime = Time::time();
    isPlaying = true;
    // Overwritten by each call, so Play() during a single round makes it endless.
    isPlaying1Time = once;
}

void UIFrameAnim::Play() { startPlaying(false); }

void UIFrameAnim::Play1Time() { startPlaying(true); }

void UIFrameAnim::Stop() { isPlaying = false; }

void UIFrameAnim::ShowLast() {
    if (frameCount() == 0) return;
    // Adding the count keeps the dividend from going negative: from index 0 of 4, (0 - 1 + 4) % 4
    // = 3.
    turnTo((index - 1 + frameCount()) % frameCount());
}

void UIFrameAnim::EditorInit() {
    imgs.clear();
    for (GameObject* child : gameObject().children())
        if (auto* img = child->getComponent<ui::Image>()) imgs.emplace_back(img);
}

void UIFrameAnim::remapAfterClone(const CloneMap& map) {
    for (auto& h : imgs) h = map.remap(h);
}

}  // namespace fl
