#pragma once
// For tests of the game's kits: a fresh engine with the UI (pointer events
// through the real input path), the tweens and a recording sound engine; a
// 1280 x 720 screen, so a root canvas is 1920 x 1080 units centred on the
// world origin and one UI unit is 1/1.5 pixel. Frames are 1/16 s long, so
// times land exactly on their marks.
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/tween/all.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fltest {

struct GameTest : ::testing::Test {
    fl::Engine engine;

    GameTest() {
        fl::input().reset();
        fl::screen().reset();
        fl::log::clear();
        fl::ui::setRenderer(nullptr);
        fl::ui::install(engine);
        fl::tween::install(engine);
        fl::audio::install(nullptr);
        engine.addSystem(fl::Phase::Late, "audio", [] { fl::audio::engine().update(fl::Time::deltaTime()); });
    }
    ~GameTest() override {
        fl::audio::shutdown();
        fl::input().reset();
        fl::screen().reset();
    }

    static constexpr float kStep = 1.0f / 16;
    void run(float seconds) { engine.advance(seconds, kStep); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(kStep);
    }

    // Builds objects as a scene does: fields are set before anything wakes.
    static void build(const std::function<void()>& fn) {
        fl::Engine::BuildScope scope;
        fn();
    }

    // A root canvas taking touches (1920 x 1080 units).
    static fl::GameObject* canvas(const std::string& name = "Canvas") {
        fl::GameObject* c = fl::GameObject::createUI(name);
        c->addComponent<fl::ui::Canvas>();
        c->addComponent<fl::ui::CanvasScaler>();
        c->addComponent<fl::ui::GraphicRaycaster>();
        return c;
    }
    // A picture of `size` UI units, `pos` from its parent's centre.
    static fl::GameObject* element(const std::string& name, fl::GameObject* parent, fl::Vec2 pos, fl::Vec2 size) {
        fl::GameObject* o = fl::GameObject::createUI(name, parent);
        o->transform().setSizeDelta(size);
        o->transform().setAnchoredPosition(pos);
        o->addComponent<fl::ui::Image>();
        return o;
    }

    static float alphaOf(const fl::GameObject* o) {
        const auto* g = o->getComponent<fl::ui::CanvasGroup>();
        return g ? g->alpha : 1.0f;
    }
    static bool blocks(const fl::GameObject* o) {
        const auto* g = o->getComponent<fl::ui::CanvasGroup>();
        return g ? g->blocksRaycasts : true;
    }

    // The effects played so far, in order.
    static std::vector<std::string> sounds() {
        std::vector<std::string> names;
        auto& rec = static_cast<fl::audio::Recorder&>(fl::audio::engine().backend());
        for (const auto& e : rec.events(fl::audio::Recorded::Kind::Play)) names.push_back(e.name);
        return names;
    }
    // How many times the named effect has played so far.
    static int soundCount(const std::string& name) {
        int n = 0;
        for (const std::string& s : sounds()) n += s == name;
        return n;
    }
};

}  // namespace fltest
