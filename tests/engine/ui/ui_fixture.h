#pragma once
// A fresh engine with the UI installed, a screen of a chosen size, and
// helpers to build canvases and press the pointer like a finger would.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

#include "tests/support/finger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

struct UiTest : ::testing::Test, Finger<UiTest> {
    UiTest() {
        fl::input().reset();
        fl::screen().reset();
        fl::log::clear();
        journal().clear();
        fl::ui::setRenderer(nullptr);
        fl::ui::install(engine);
    }
    ~UiTest() override {
        fl::input().reset();
        fl::screen().reset();
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }

    // A root canvas with a raycaster (unless told otherwise).
    fl::GameObject* canvas(const std::string& name, int order = 0, bool raycaster = true) {
        fl::GameObject* c = fl::GameObject::createUI(name);
        c->addComponent<fl::ui::Canvas>()->sortingOrder = order;
        c->addComponent<fl::ui::CanvasScaler>();
        if (raycaster) c->addComponent<fl::ui::GraphicRaycaster>();
        return c;
    }

    // A nested canvas drawing at its own order.
    fl::GameObject* overrideCanvas(const std::string& name, fl::GameObject* parent, int order, bool raycaster = true) {
        fl::GameObject* c = fl::GameObject::createUI(name, parent);
        c->transform().stretchToParent();
        auto* cv = c->addComponent<fl::ui::Canvas>();
        cv->overrideSorting = true;
        cv->sortingOrder = order;
        if (raycaster) c->addComponent<fl::ui::GraphicRaycaster>();
        return c;
    }

    // An image of `size` UI units centred `pos` from its parent's centre.
    fl::GameObject* image(const std::string& name, fl::GameObject* parent, fl::Vec2 pos = {}, fl::Vec2 size = {200, 200}) {
        fl::GameObject* o = fl::GameObject::createUI(name, parent);
        o->transform().setSizeDelta(size);
        o->transform().setAnchoredPosition(pos);
        o->addComponent<fl::ui::Image>();
        return o;
    }

    // The top-most hit's name, or "" when nothing is hit.
    static std::string topHit(fl::Vec2 screen) {
        auto hits = fl::ui::raycastAll(screen);
        return hits.empty() || !hits.front().gameObject ? std::string() : hits.front().gameObject->name();
    }

    fl::Engine engine;
};

}  // namespace fltest
