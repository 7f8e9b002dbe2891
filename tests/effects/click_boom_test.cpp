// Things that pop when touched.
#include "effects_test_support.h"
#include "engine/ui/canvas_group.h"
#include "effects/ClickBoom.h"
#include "effects/ParticleTemplates.h"

namespace fltest {
namespace {

using namespace fl;

struct ClickBoomTest : EffectsTest {
    GameObject* bubble = nullptr;
    ClickBoom* boom = nullptr;
    Listener* listener = nullptr;

    // Builds a fresh bubble with its shelf and listener, and has to run before a test reads
    // bubble, boom or listener, which are null until then. The scope stays open for the whole
    // setup, so the fields of ClickBoom are filled in while the scene is still being built.
    void makeBubble(const std::string& effect = particle_paths::kClickBoom) {
        Engine::BuildScope scope;
        GameObject* shelf = GameObject::createUI("Shelf", mainCanvas());
        // The half-size parent makes local and world placement differ: the bubble's offset of 120,
        // -80 counts as 60, -40 outside the shelf. A burst placed with the wrong kind of position
        // would miss the bubble.
        shelf->transform().setLocalScale({0.5f, 0.5f, 1});
        bubble = picture("Bubble", {120, -80}, {200, 200}, shelf);
        boom = bubble->addComponent<ClickBoom>();
        boom->effectTemplate = effect;
        boom->soundName = "doudou";
        listener = GameObject::create("Level")->addComponent<Listener>();
        boom->finMessage = MyMessage(&listener->gameObject(), "Done");
    }
    // The copies of the burst made beside the bubble.
    std::vector<GameObject*> bursts() const {
        std::vector<GameObject*> out;
        for (GameObject* c : bubble->parent()->children())
            if (c->name() == "ClickBoom") out.push_back(c);
        return out;
    }
    // A bubble without a CanvasGroup counts as fully visible, so this can be read before a fade
    // has needed one.
    float alpha() const {
        auto* g = bubble->getComponent<ui::CanvasGroup>();
        return g ? g->alpha : 1.0f;
    }
};

TEST_F(ClickBoomTest, ATapPopsItWithABurstASoundAndTheMessage) {
    makeBubble();
    frame();
    const Vec3 at = bubble->transform().position();
    const Vec2 finger = screenCenter(bubble);
    press(finger);
    release(finger);
    EXPECT_TRUE(boom->isTrigger);
    EXPECT_EQ(played(), std::vector<std::string>{"doudou"});
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Done"});
    const auto made = bursts();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_LT(Vec3::distance(made[0]->transform().position(), at), 1e-4f) << "where the bubble was";
    EXPECT_EQ(made[0]->transform().localScale(), (Vec3{1, 1, 1}));

    // Press and release have already run a frame each, so the pop is at most about 0.28 s old here
    // and still under way.
    engine.advance(0.25f);
    const float shrinking = bubble->transform().localScale().x;
    EXPECT_LT(shrinking, 0.9f);
    EXPECT_GT(shrinking, 0.1f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "visible while it shrinks";
    engine.advance(0.3f);
    EXPECT_NEAR(bubble->transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "and gone once it has shrunk";
}

TEST_F(ClickBoomTest, TwoTouchesInARowPopOnce) {
    makeBubble();
    frame();
    const Vec2 finger = screenCenter(bubble);
    // Two touches go through the input and a third attempt calls Boom directly, so the guard
    // against a second pop has to hold on both routes.
    for (int i = 0; i < 2; ++i) {
        press(finger);
        release(finger);
    }
    boom->Boom();
    EXPECT_EQ(played().size(), 1u);
    EXPECT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(bursts().size(), 1u);
}

TEST_F(ClickBoomTest, AFingerSlidingOntoItPopsItToo) {
    makeBubble();
    frame();
    const Vec2 over = screenCenter(bubble);
    press(over + Vec2{400, 0});
    EXPECT_FALSE(boom->isTrigger);
    // The finger starts 400 pixels to the right and comes 50 nearer per frame: 350 at the first
    // step, 0 at the eighth.
    for (int i = 1; i <= 8; ++i) moveTo(over + Vec2{400.0f - 50.0f * i, 0});
    EXPECT_TRUE(boom->isTrigger);
    release(over);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(ClickBoomTest, WithoutABurstItStillPops) {
    makeBubble("");
    frame();
    const Vec2 finger = screenCenter(bubble);
    press(finger);
    release(finger);
    EXPECT_TRUE(bursts().empty());
    EXPECT_EQ(listener->heard.size(), 1u);
    engine.advance(0.6f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(ClickBoomTest, AnUnknownBurstIsLoggedAndThePopGoesOn) {
    makeBubble("Particle/Nowhere");
    frame();
    // No frame runs after this call, so the log entry and the sound must both be there when Boom
    // returns.
    boom->Boom();
    EXPECT_TRUE(log::contains("ClickBoom: there is no effect template \"Particle/Nowhere\""));
    EXPECT_EQ(played(), std::vector<std::string>{"doudou"});
}

}  // namespace
}  // namespace fltest
