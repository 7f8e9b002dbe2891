#pragma once
// A fresh engine with the UI and the tweens for every helper test, a root
// canvas to put things on, exact frame stepping and small journals.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/sprite.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fltest {

std::vector<std::string>& helperJournal();

// Writes its destruction into the journal under its tag.
class DestroyProbe : public fl::Component {
    FL_COMPONENT(DestroyProbe, fl::Component)
    std::string tag = "probe";
    void onDestroy() override { helperJournal().push_back(tag); }
};

struct HelpersTest : ::testing::Test {
    fl::Engine engine;

    HelpersTest() {
        fl::input().reset();
        fl::screen().reset();
        fl::log::clear();
        helperJournal().clear();
        fl::ui::setRenderer(nullptr);
        fl::ui::install(engine);
        fl::tween::install(engine);
    }
    ~HelpersTest() override {
        fl::input().reset();
        fl::screen().reset();
    }

    // Frames of 1/16 s: exact in binary, so times land on their marks.
    static constexpr float kStep = 1.0f / 16;
    void run(float seconds) { engine.advance(seconds, kStep); }
    void frame() { engine.step(kStep); }

    // A root canvas (1920 x 1080 UI units on the default 1280 x 720 screen,
    // centred on the world's origin).
    fl::GameObject* canvas(const std::string& name = "Canvas") {
        fl::GameObject* c = fl::GameObject::createUI(name);
        c->addComponent<fl::ui::Canvas>();
        c->addComponent<fl::ui::CanvasScaler>();
        c->addComponent<fl::ui::GraphicRaycaster>();
        fl::ui::refreshCanvases();
        return c;
    }
    static fl::GameObject* panel(const std::string& name, fl::GameObject* parent, fl::Vec2 pos = {},
                                 fl::Vec2 size = {200, 200}) {
        fl::GameObject* o = fl::GameObject::createUI(name, parent);
        o->transform().setSizeDelta(size);
        o->transform().setAnchoredPosition(pos);
        return o;
    }
    static fl::GameObject* object(const std::string& name, fl::Vec3 at = {}, fl::GameObject* parent = nullptr) {
        fl::GameObject* o = fl::GameObject::create(name, parent);
        o->transform().setLocalPosition(at);
        return o;
    }
    static fl::Sprite sprite(int w, int h) { return fl::Sprite::whole(std::make_shared<const fl::Picture>(w, h)); }
    static float alpha(fl::GameObject* o) {
        auto* g = o->getComponent<fl::ui::CanvasGroup>();
        return g ? g->alpha : -1.0f;
    }
    static bool blocks(fl::GameObject* o) {
        auto* g = o->getComponent<fl::ui::CanvasGroup>();
        return g && g->blocksRaycasts;
    }
};

// Near on every axis; `what` says which expectation failed.
inline void expectNear(fl::Vec3 a, fl::Vec3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}
inline void expectNear(fl::Vec2 a, fl::Vec2 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}
inline void expectNear(fl::Vec3 a, fl::Vec3 b, float eps = 1e-3f) { expectNear(a, b, eps, ""); }
inline void expectNear(fl::Vec2 a, fl::Vec2 b, float eps = 1e-3f) { expectNear(a, b, eps, ""); }
inline void expectNear(fl::Vec3 a, fl::Vec3 b, const char* what) { expectNear(a, b, 1e-3f, what); }
inline void expectNear(fl::Vec2 a, fl::Vec2 b, const char* what) { expectNear(a, b, 1e-3f, what); }

}  // namespace fltest
