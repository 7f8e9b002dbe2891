// The bamboo grove's scene, built as the game builds it and played with the
// finger: each ring reaches its own stalk, the basket's mouth takes a piece
// anywhere over it, and from the first talk to the change of scene every
// sound the scene plays is one the game has.
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/screen.h"
#include "engine/physics2d/physics2d.h"
#include "levels/lv5/Lv5GameManager.h"
#include "levels/lv5/Lv5Scene.h"
#include "levels/lv5/Lv5ZhuZiCanCtrl.h"
#include "runtime/SceneChange.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"

#include <set>
#include <string>
#include <vector>

namespace fltest {

using namespace fl;

// The scene comes from the game's own builder, so the tests reach its objects by name and depend
// on those names. A change of scene is not carried out: the loader set here only notes the name in
// loads. The helpers follow the order of play, with toRings() first, then chopAll(), then the
// basket.
struct Lv5SceneTest : GameTest, Finger<Lv5SceneTest> {
    PrefsFolder prefsFolder;
    std::vector<std::string> loads;

    Lv5SceneTest() {
        // Fixed before the scene is built, because the finger works in screen positions and the
        // drop offsets used below are tuned to one size.
        screen().setSize(1280, 720);
        scene_change::setLoader([this](const std::string& name) { loads.push_back(name); });
        engine.registerScene("Lv5", buildLv5Scene);
        engine.loadScene("Lv5");
        frame(2);
    }
    // The loader holds a pointer to this object, so it must be cleared before the object is gone.
    ~Lv5SceneTest() override { scene_change::setLoader({}); }

    Lv5GameManager* level() const { return engine.findFirst<Lv5GameManager>(true); }
    GameObject* find(const std::string& name) const { return engine.findByName(name, true); }
    // Gives null when the stalk or its controller is missing, which the test asserts before using
    // it.
    Lv5ZhuZiCanCtrl* stalk(int k) const {
        GameObject* o = find("ZhuZi" + std::to_string(k));
        return o ? o->getComponent<Lv5ZhuZiCanCtrl>() : nullptr;
    }
    // The offset moves only the place of release. With {-60, -20} the piece is still gripped at
    // its centre but let go 60 to the side of the basket's.
    void drag(const std::string& from, const std::string& to, Vec2 offset = {}) {
        const Vec2 a = screenCenter(find(from)), b = screenCenter(find(to)) + offset;
        press(a);
        slide(a, b, 12);
        release(b);
    }
    static int steps(const std::string& step) { return static_cast<int>(log::count("Lv5 step " + step)); }
    // The spirits' two bubbles tapped through, as a child does.
    void talkThrough(const std::string& panel) {
        GameObject* next = engine.findByName(panel, true)->find("nextBtn");
        tap(next);
        run(2.5f);
        tap(next);
        run(4.0f);
    }
    // From the start to the rings: the spirits fly in and talk.
    void toRings() {
        // The 8 s cover the flight in and the first bubble. The assert at the end stops only this
        // helper, so a test carries on after a failure here.
        run(8.0f);
        talkThrough("Plot1");
        ASSERT_EQ(steps("JingLingMoveOut"), 1);
    }
    void chopAll() {
        for (int k = 1; k <= 3; ++k) {
            drag("JuUI", "Target" + std::to_string(k));
            // The one saw is used for all three rings, so it gets time to finish and return before
            // the next drag.
            run(1.4f);
        }
        run(1.0f);
    }
};

TEST_F(Lv5SceneTest, EachRingReachesItsOwnStalk) {
    toRings();
    std::set<int> reached;
    // Out of order on purpose: stalks that simply fell one after another would fail at once. After
    // ring 3 only stalk 3 may be chopped, after ring 1 stalks 3 and 1.
    for (int k : {3, 1, 2}) {
        drag("JuUI", "Target" + std::to_string(k));
        reached.insert(k);
        run(0.1f);
        for (int j = 1; j <= 3; ++j) {
            ASSERT_NE(stalk(j), nullptr);
            EXPECT_EQ(stalk(j)->isChopped(), reached.count(j) == 1) << "stalk " << j << " after ring " << k;
        }
        run(1.4f);
    }
    EXPECT_EQ(steps("JuAllFinish"), 1);
}

TEST_F(Lv5SceneTest, APieceLetGoAnywhereOverTheBasketsMouthTakesTheNextFreePlace) {
    physics2d::setQueriesHitTriggers(true);
    toRings();
    chopAll();
    tap(find("LanZiUI"));
    run(0.5f);
    ASSERT_EQ(steps("JianZhuZiGameStart"), 1);
    // Over the left of the mouth, the right and the middle.
    const Vec2 offsets[] = {{-60, -20}, {70, -25}, {0, -30}};
    for (int i = 0; i < 3; ++i) {
        drag("Piece" + std::to_string(i + 1), "Basket", offsets[i]);
        run(0.5f);
        // Counts how many places look filled, not which ones, so after the second piece exactly
        // two of the four must show.
        int shown = 0;
        for (int j = 1; j <= 4; ++j)
            if (GameObject* place = find("In" + std::to_string(j)))
                if (GameObject* f = place->find("Filled")) shown += alphaOf(f) > 0.5f;
        EXPECT_EQ(shown, i + 1) << "after piece " << i + 1;
    }
    // The miss is tried with the last piece because the basket then lacks just one. If the miss
    // were accepted, the game would end and the step would give it away.
    drag("Piece4", "PieceMiss");
    run(0.6f);
    EXPECT_EQ(steps("JianZhuZiGameOver"), 0) << "a piece let go beside the basket goes back";
    drag("Piece4", "Basket");
    run(0.2f);
    EXPECT_EQ(steps("JianZhuZiGameOver"), 1);
}

TEST_F(Lv5SceneTest, EverySoundOfTheWholeSceneIsOneTheGameHas) {
    physics2d::setQueriesHitTriggers(true);
    toRings();
    chopAll();
    tap(find("LanZiUI"));
    run(0.5f);
    for (int i = 1; i <= 4; ++i) {
        drag("Piece" + std::to_string(i), "Basket");
        run(0.5f);
    }
    // Leaves time for what follows the last piece and for the second talk to open before it is
    // tapped.
    run(6.5f);
    talkThrough("Plot2");
    EXPECT_EQ(loads, (std::vector<std::string>{"Lv5_part2"}));
    const std::vector<std::string> all = sounds();
    const std::set<std::string> played(all.begin(), all.end());
    // Without these expected names the check below would also pass if no sound had been recorded
    // at all.
    for (const char* expected : {"砍", "小成功", "hecai", "换装小件", "chuxian"})
        EXPECT_EQ(played.count(expected), 1u) << expected;
    for (const std::string& name : played)
        EXPECT_TRUE(assets::find("sounds/" + name + ".wav")) << "no sound made for \"" << name << "\"";
}

}  // namespace fltest
