#pragma once
// Shared pieces of the effect tests: an engine with the UI, tweens and the
// game's particle templates, a recorder that hears the sounds, a canvas to
// put things on, and a finger to touch them with.
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

// Writes the named operations it receives into its own list.
class Listener : public fl::Component {
    FL_COMPONENT(Listener, fl::Component)
    std::vector<std::string> heard;
    void Done() { heard.push_back("Done"); }
};

struct EffectsTest : ::testing::Test {
    fl::Engine engine;
    fl::GameObject* canvas = nullptr;

    EffectsTest();
    ~EffectsTest() override;

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }
    // The root canvas every test puts its things on (made on first use).
    fl::GameObject* mainCanvas();
    // An image of `size` UI units at `pos` (UI units from the canvas centre).
    fl::GameObject* picture(const std::string& name, fl::Vec2 pos = {}, fl::Vec2 size = {200, 200},
                            fl::GameObject* parent = nullptr);

    // The finger, in screen pixels.
    static fl::Vec2 screenCenter(const fl::GameObject* o);
    void press(fl::Vec2 p);
    void moveTo(fl::Vec2 p);
    void release(fl::Vec2 p);

    // Sounds heard so far, in order.
    std::vector<std::string> played() const;

    // Every particle of an effect (all its systems), in world space.
    static std::vector<fl::ParticleView> particlesOf(const fl::GameObject* effect);
    // Their mean position.
    static fl::Vec3 centreOf(const std::vector<fl::ParticleView>& particles);
};

}  // namespace fltest
