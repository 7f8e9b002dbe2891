#pragma once
// A fresh engine for every test of the animation, result and progress
// components: the UI, the tweens and a recording sound engine, a 1280 x 720
// screen (a root canvas is 1920 x 1080 units), repeatable random picks, and
// frames of 1/16 s so that times land exactly on their marks.
#include "tests/support/prefs_folder.h"
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "runtime/steps/UIInteractiveItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fltest {

std::vector<std::string>& resultsJournal();

// A sequence step that stays current until something calls NextStep().
class RtHoldStep : public fl::UIInteractiveItem {
    FL_COMPONENT(RtHoldStep, fl::UIInteractiveItem)
    std::string tag = "hold";
    int plays = 0;
    void Play() override {
        ++plays;
        resultsJournal().push_back(tag + ".Play");
        UIInteractiveItem::Play();
    }
};

// Writes the named operations it receives into the journal.
class RtProbe : public fl::Component {
    FL_COMPONENT(RtProbe, fl::Component)
    std::string tag = "probe";
    void Done() { resultsJournal().push_back(tag + ".Done"); }
};

struct ResultsTest : ::testing::Test {
    // The views show texts in the player's language, which is a stored choice.
    PrefsFolder folder;
    fl::Engine engine;

    ResultsTest();
    ~ResultsTest() override;

    static constexpr float kStep = 1.0f / 16;
    void run(float seconds) { engine.advance(seconds, kStep); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(kStep);
    }
    // Runs frame by frame for `seconds`, calling `each` after every frame.
    void watch(float seconds, const std::function<void()>& each);

    // Builds objects as a scene does: fields are set before anything wakes.
    static void build(const std::function<void()>& fn) {
        fl::Engine::BuildScope scope;
        fn();
    }

    static fl::GameObject* canvas(const std::string& name = "Canvas");
    // A UI node of `size` units, `pos` from its parent's centre.
    static fl::GameObject* node(const std::string& name, fl::GameObject* parent, fl::Vec2 pos = {},
                                fl::Vec2 size = {100, 100});
    // The same with an image.
    static fl::GameObject* element(const std::string& name, fl::GameObject* parent, fl::Vec2 pos = {},
                                   fl::Vec2 size = {100, 100});
    // A plain object at a world or local place.
    static fl::GameObject* object(const std::string& name, fl::Vec3 at = {}, fl::GameObject* parent = nullptr);

    static float alphaOf(const fl::GameObject* o) {
        const auto* g = o->getComponent<fl::ui::CanvasGroup>();
        return g ? g->alpha : 1.0f;
    }
    // The effects played so far, in order.
    static std::vector<std::string> sounds();
    // The effects stopped so far, in order.
    static std::vector<std::string> stoppedSounds();
};

inline void expectNear(fl::Vec3 a, fl::Vec3 b, float eps = 1e-3f, const std::string& what = {}) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// The angle brought into (-180, 180].
float wrapped(float degrees);

}  // namespace fltest
