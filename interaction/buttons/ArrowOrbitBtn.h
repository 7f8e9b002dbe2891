#pragma once
// A chain of arrow segments the player traces with one continuous touch
// (round an object to turn it, along a string to pluck it). The first
// segment blinks; pressing it, or pressing anywhere and sliding onto it,
// starts the trace, and each segment the finger then slides onto lights up
// with "箭头音效" (segments must be entered in order). Tracing the last one
// sends finishMessage, and the chain fades out in 0.5 s and is gone. Lifting
// the finger part-way hides every segment and starts over.
//
// The chain takes no touch until Play() shows it (a level calls Play when the
// task begins), and none while it is hidden or switched off.
//
//   ArrowOrbitBtn* chain = ArrowOrbitBtn::CreateRound(melon->transform().position(), canvas);
//   chain->finishMessage = MyMessage(level, "MelonTurned");
//   chain->Play();
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>
#include <utility>
#include <vector>

namespace fl {

class GameObject;

class ArrowOrbitBtn : public Component {
    FL_COMPONENT(ArrowOrbitBtn, Component)

    static constexpr const char* kTemplate = "ArrowOrbitBtn";
    static constexpr const char* kRoundTemplate = "ArrowOrbitRoundBtn";
    static constexpr float kSegmentFade = 0.1f;
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kBlinkPeriod = 0.5f;

    Handle<GameObject> btnParent;
    std::vector<Handle<GameObject>> btns;
    MyMessage finishMessage;
    std::string soundName = "箭头音效";
    int currentIndex = -1;
    bool isFlicker = true;

    // A copy of the straight (round) chain template under parent at a world position.
    static ArrowOrbitBtn* Create(Vec3 position, GameObject* parent);
    static ArrowOrbitBtn* CreateRound(Vec3 position, GameObject* parent);
    // A chain of its own under parent: one segment at each place of `path`
    // (UI units from the chain's centre) turned by its angle (degrees), hidden
    // until played.
    static ArrowOrbitBtn* Build(GameObject* parent, const std::string& name,
                                const std::vector<std::pair<Vec2, float>>& path);
    // The game's two chain templates (Create makes them when missing).
    static void RegisterTemplates();

    void start() override;
    void update() override;
    void Play();
    void Cancel();

    // Whether the chain hears touches now: shown by Play(), active, not fading out.
    bool listening() const;
    int count() const { return static_cast<int>(btns.size()); }

    void remapAfterClone(const CloneMap& map) override;

private:
    void trace(int index);
    void ActiveNext();
    void setSegment(int index, bool enabled);
    bool m_shown = false;
    bool m_done = false;
};

}  // namespace fl
