#pragma once
// The drag and trigger tests' fixture: the game-test engine
// (tests/support/game_test.h) with a root canvas, a finger, and a listener
// that writes the notices it hears into a journal.
#include "engine/core/value.h"
#include "engine/physics2d/physics2d.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

using Journal = std::vector<std::string>;
Journal& dragJournal();

// Writes the notices it hears ("tag.Name" or "tag.Name:object") into the journal.
class Ear : public fl::Component {
    FL_COMPONENT(Ear, fl::Component)
    std::string tag = "ear";
    void hear(const std::string& what, const fl::Value& v = {}) {
        fl::GameObject* o = fl::asObject(v);
        dragJournal().push_back(tag + "." + what + (o ? ":" + o->name() : std::string()));
    }
};

// A step that waits for whoever completes it (the step after the one tested).
class Waiting : public fl::UIInteractiveItem {
    FL_COMPONENT(Waiting, fl::UIInteractiveItem)
    void Play() override {
        dragJournal().push_back(name() + ".Play");
        UIInteractiveItem::Play();
    }
};

struct DragTest : GameTest, Finger<DragTest> {
    fl::GameObject* root = nullptr;

    DragTest() {
        dragJournal().clear();
        fl::physics2d::setQueriesHitTriggers(true);
        build([&] { root = canvas(); });
    }

    // A picture of `size` UI units at `pos` (UI units from the canvas centre).
    fl::GameObject* item(const std::string& name, fl::Vec2 pos, fl::Vec2 size = {100, 100},
                         fl::GameObject* parent = nullptr) {
        return element(name, parent ? parent : root, pos, size);
    }
    // An Ear on `o`.
    static Ear* ear(fl::GameObject* o, const std::string& tag) {
        auto* e = o->addComponent<Ear>();
        e->tag = tag;
        return e;
    }
    // The screen point of a place on the canvas (UI units from its centre).
    static fl::Vec2 at(fl::Vec2 ui) {
        return fl::ui::mainView().worldToScreen({ui.x * 0.01f, ui.y * 0.01f, 0});
    }
    // Where an object is on the canvas, in UI units from its centre.
    static fl::Vec2 uiPos(const fl::GameObject* o) {
        const fl::Vec3 w = o->transform().position();
        return {w.x * 100, w.y * 100};
    }
    static void expectAt(const fl::GameObject* o, fl::Vec2 ui, float eps = 0.5f) {
        const fl::Vec2 p = uiPos(o);
        EXPECT_NEAR(p.x, ui.x, eps) << o->name();
        EXPECT_NEAR(p.y, ui.y, eps) << o->name();
    }
    static Journal heard() { return dragJournal(); }
    static int count(const std::string& entry) {
        int n = 0;
        for (const std::string& e : dragJournal()) n += e == entry;
        return n;
    }
};

}  // namespace fltest
