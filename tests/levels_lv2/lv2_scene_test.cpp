// The mushroom level's scene, built as the game builds it, driven through its
// steps and the finger: what the child can reach and what stays deaf.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/screen.h"
#include "engine/physics2d/box_collider2d.h"
#include "levels/lv2/Lv2Scene.h"
#include "levels/lv2/Lv4GameManager.h"
#include "runtime/MyMessage.h"
#include "runtime/SceneChange.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <vector>

namespace fltest {

using namespace fl;

struct Lv2SceneTest : GameTest, Finger<Lv2SceneTest> {
    PrefsFolder prefsFolder;
    std::vector<std::string> loads;

    Lv2SceneTest() {
        screen().setSize(1280, 720);
        scene_change::setLoader([this](const std::string& name) { loads.push_back(name); });
        engine.registerScene("Lv2", buildLv2Scene);
        engine.loadScene("Lv2");
        frame(2);
    }
    ~Lv2SceneTest() override { scene_change::setLoader({}); }

    Lv4GameManager* level() const { return engine.findFirst<Lv4GameManager>(true); }
    GameObject* find(const std::string& name) const { return engine.findByName(name, true); }
    template <typename T>
    T* on(const std::string& name) const {
        GameObject* o = find(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    void send(const char* step) { MyMessage::SendMessageOneTime(&level()->gameObject(), step); }
    void drag(const std::string& from, const std::string& to) {
        const Vec2 a = screenCenter(find(from)), b = screenCenter(find(to));
        press(a);
        slide(a, b, 12);
        release(b);
    }
    static int steps(const std::string& step) { return static_cast<int>(log::count("Lv2 step " + step)); }
};

TEST_F(Lv2SceneTest, ThreeIngredientsDraggedIntoThePotBrewThePotion) {
    send("YaoShuiGameStart");
    run(2.0f);
    for (const char* s : {"In1", "In2", "In3"}) {
        auto* box = on<BoxCollider2D>(s);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->enabled()) << s;
    }
    drag("Dew", "In1");
    run(0.6f);
    drag("Flower", "In2");
    run(0.6f);
    drag("Berry", "In3");
    run(3.0f);
    EXPECT_EQ(steps("YaoShuiGameOver"), 1);
}

}  // namespace fltest
