#pragma once
// A flip book: one picture of `imgs` shown at a time, the next one every
// `time` seconds of game time (cross-faded over fadeTime), wrapping round
// after the last. Play() flips for ever, Play1Time() once round, stopping
// back on the first picture.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <vector>

namespace fl {

namespace ui {
class Image;
}

class UIFrameAnim : public Component {
    FL_COMPONENT(UIFrameAnim, Component)

    std::vector<Handle<ui::Image>> imgs;
    bool autoStart = true;
    float time = 0.1f;  // seconds per picture
    float fadeTime = 0;
    int index = 0;  // the picture shown
    float lastPlayTime = 0;
    bool isPlaying = false;
    bool isPlaying1Time = false;

    void start() override;
    void update() override;

    void Play();
    void Play1Time();
    // Pauses on the picture shown.
    void Stop();
    // One picture back (from the first to the last).
    void ShowLast();
    // Set-up aid: the pictures are the images of the direct children, in order.
    void EditorInit();

    void remapAfterClone(const CloneMap& map) override;

private:
    void turnTo(int next);
    void startPlaying(bool once);
    int frameCount() const { return static_cast<int>(imgs.size()); }
};

}  // namespace fl
