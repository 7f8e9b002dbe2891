#pragma once
// The level kit's tests: a tiny level on the game-test engine — a root
// canvas "Canvas_Main" with a play area and a strip of slots, a level object
// "Logic" that writes every step it hears into a journal, and a finger.
#include "engine/core/value.h"
#include "engine/physics2d/physics2d.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

using Journal = std::vector<std::string>;
Journal& kitJournal();

// The level's side: hears the steps by name and writes them down. With
// `answer` it pushes the named tool's sequence on in answer, as levels do.
class LevelEar : public fl::Component {
    FL_COMPONENT(LevelEar, fl::Component)
    fl::Handle<fl::UIInteractiveManager> answer;
    void hear(const std::string& what) {
        kitJournal().push_back(what);
        if (fl::UIInteractiveManager* a = answer.get()) a->PlayNext();
    }
};

struct KitTest : GameTest, Finger<KitTest> {
    fl::GameObject* root = nullptr;
    fl::GameObject* logic = nullptr;
    LevelEar* ear = nullptr;
    std::vector<fl::GameObject*> slots;

    KitTest() {
        kitJournal().clear();
        fl::physics2d::setQueriesHitTriggers(true);
        build([&] {
            root = canvas("Canvas_Main");
            logic = fl::GameObject::create("Logic");
            ear = logic->addComponent<LevelEar>();
            for (int i = 0; i < 3; ++i) slots.push_back(element("Slot" + std::to_string(i + 1), root,
                                                                {600, 200.0f - 200.0f * i}, {124, 124}));
        });
    }

    fl::MyMessage toLogic(const std::string& step) { return fl::MyMessage(logic, step); }

    // The screen point of a place on the canvas (UI units from its centre).
    static fl::Vec2 at(fl::Vec2 ui) { return fl::ui::mainView().worldToScreen({ui.x * 0.01f, ui.y * 0.01f, 0}); }
    static fl::Vec2 uiPos(const fl::GameObject* o) {
        const fl::Vec3 w = o->transform().position();
        return {w.x * 100, w.y * 100};
    }
    // Press on `from`, slide to `to` in small moves, let go there.
    void dragAlong(fl::Vec2 from, fl::Vec2 to, int steps = 20) {
        press(at(from));
        slide(at(from), at(to), steps);
        release(at(to));
    }
    static int heardCount(const std::string& entry) {
        int n = 0;
        for (const std::string& e : kitJournal()) n += e == entry;
        return n;
    }
};

}  // namespace fltest
