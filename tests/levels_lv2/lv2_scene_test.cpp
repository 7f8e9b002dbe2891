// The mushroom level's scene, built as the game builds it, driven through its
// steps and the finger: what the child can reach and what stays deaf.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/screen.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/image.h"
#include "interaction/carry/ItemInventory.h"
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

// The tweezers hold the bug they picked, and the jar shows the bugs in the
// order they came; a bug given back to the cap leaves the jar as it was.
TEST_F(Lv2SceneTest, TheTweezersHoldTheBugPickedAndTheJarShowsItAfter) {
    // The spirit's talk first: it ends with the tool strip.
    run(8.0f);
    tap(engine.find("Canvas_Main/PlotStart/nextBtn", true));
    run(2.5f);
    tap(engine.find("Canvas_Main/PlotStart/nextBtn", true));
    run(4.0f);
    ASSERT_EQ(steps("ShowUI"), 1);
    on<UIInteractiveManager>("NieZiUI")->Play();
    run(1.5f);
    const auto pictureOf = [&](GameObject* o) { return o->getComponent<ui::Image>()->sprite.picture; };
    GameObject* held = find("HeldBug");
    const auto bodyOf = [&](const char* bug) { return pictureOf(find(bug)->find("Body")); };
    ASSERT_NE(bodyOf("Bug3"), bodyOf("Bug2")) << "the caterpillar is not the ladybird";
    ASSERT_NE(bodyOf("Bug4"), bodyOf("Bug1")) << "the ant is not the beetle";

    // Each bug in turn, at a finger's pace: to the bug, hold, to the jar, hold.
    Vec2 at = screenCenter(find("Grip"));
    press(at);
    const auto carry = [&](const char* bug, bool intoJar) {
        const Vec2 b = screenCenter(find(bug));
        slide(at, b, 36);
        run(0.3f);
        EXPECT_EQ(pictureOf(held), bodyOf(bug)) << "the tweezers show " << bug;
        at = b;
        if (!intoJar) return;
        const Vec2 j = screenCenter(find("Jar"));
        slide(at, j, 36);
        run(0.3f);
        at = j;
    };
    carry("Bug4", true);
    EXPECT_EQ(on<ItemInventory>("Jar")->itemCount, 1) << "in the jar";
    EXPECT_EQ(pictureOf(find("JarBug1")), bodyOf("Bug4")) << "the first bug in the jar is the ant";
    carry("Bug1", false);
    release(at);  // the beetle goes back onto the cap
    run(0.3f);
    EXPECT_EQ(on<ItemInventory>("Jar")->itemCount, 1);
    EXPECT_EQ(pictureOf(find("JarBug2")), bodyOf("Bug2")) << "nothing new in the jar";

    at = screenCenter(find("Grip"));
    press(at);
    carry("Bug3", true);
    EXPECT_EQ(on<ItemInventory>("Jar")->itemCount, 2);
    EXPECT_EQ(pictureOf(find("JarBug2")), bodyOf("Bug3")) << "then the caterpillar";
    release(at);
}

}  // namespace fltest
