// The magic smoke, effects that start by themselves and their draw order,
// and the effect step of a sequence.
#include "effects_test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_renderer.h"
#include "effects/DisplayWithSmoke.h"
#include "effects/ParticleAutoStart.h"
#include "effects/ParticleDisplay.h"
#include "effects/ParticleTemplates.h"
#include "effects/ParticleTools.h"
#include "runtime/DestroyByTime.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fltest {
namespace {

using namespace fl;

struct SmokeTest : EffectsTest {
    GameObject* target = nullptr;
    ParticleSystem* puff = nullptr;
    DisplayWithSmoke* smoke = nullptr;
    Listener* listener = nullptr;

    // Without a puff the puff pointer stays null and is handed to smokeParticle as such, which is
    // the case of a scene with no smoke set.
    void makeSmoke(bool withPuff = true) {
        Engine::BuildScope scope;
        target = picture("Chest");
        if (withPuff) {
            GameObject* p = engine.instantiate(particle_paths::kSmoke, mainCanvas());
            // The template brings its own timed destruction. A long time keeps the puff, and the
            // pointer to it, valid for the few seconds a test lasts.
            p->getComponent<DestroyByTime>()->time = 1000;  // a puff that belongs to the scene
            puff = p->getComponent<ParticleSystem>();
        }
        smoke = GameObject::create("Magic")->addComponent<DisplayWithSmoke>();
        smoke->targetTran = target;
        smoke->smokeParticle = puff;
        listener = GameObject::create("Level")->addComponent<Listener>();
        smoke->finMsg = MyMessage(&listener->gameObject(), "Done");
    }
    float alpha() const {
        auto* g = target->getComponent<ui::CanvasGroup>();
        return g ? g->alpha : 1.0f;
    }
};

TEST_F(SmokeTest, SmokeHideFadesTheTargetOutASecondAfterThePuff) {
    makeSmoke();
    // The puff also plays when the scene starts. Waiting until it has died out means that
    // particles counted later can be put down to SmokeHide.
    engine.advance(3.0f);  // the puff of the scene's start is over
    ASSERT_FALSE(puff->isAlive());
    smoke->SmokeHide();
    EXPECT_EQ(played(), std::vector<std::string>{"光魔法"});
    frame();
    EXPECT_GT(puff->particleCount(), 0) << "the puff starts again";
    // With the frame above, the checks fall at about 0.92 s, still opaque, then 1.27 s, fully
    // faded, and 2.07 s, when the message has arrived. The message thus follows the end of the
    // fade and does not come with it.
    engine.advance(0.9f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    engine.advance(0.35f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(listener->heard.empty());
    engine.advance(0.8f);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Done"});
}

TEST_F(SmokeTest, SmokeShowFadesTheTargetIn) {
    makeSmoke();
    frame();
    // The target has to start invisible. Without a group alpha() would read 1 from the beginning
    // and the fade-in could not be seen.
    target->getOrAddComponent<ui::CanvasGroup>()->alpha = 0;
    smoke->SmokeShow();
    engine.advance(0.9f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    engine.advance(0.35f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    engine.advance(0.8f);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(SmokeTest, WithoutSmokeTheChangeStillHappens) {
    makeSmoke(false);
    frame();
    smoke->SmokeHide();
    EXPECT_TRUE(log::contains("no smoke is set"));
    // Long enough for both the delayed fade and the later message, which keep their times when
    // there is no smoke.
    engine.advance(2.1f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(SmokeTest, AGoneSmokeSendsNothingLater) {
    makeSmoke();
    frame();
    smoke->SmokeHide();
    // Destroyed while the fade and the message are both still waiting. The 2.5 s that follow cover
    // the times at which each would have come, so an opaque target and a silent listener show that
    // both were dropped with the component.
    engine.destroy(&smoke->gameObject());
    engine.advance(2.5f);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

// ---- Effects that start by themselves

struct AutoStartTest : EffectsTest {
    GameObject* layer = nullptr;
    GameObject* fx = nullptr;
    ParticleAutoStart* autoStart = nullptr;

    // Builds Popup, Holder, Glitter, with Inner and Sticker below Glitter. Holder stands between
    // the effect and its canvas, so the canvas has to be looked for further up than the direct
    // parent. Neither system plays on waking, so any playing comes from ParticleAutoStart.
    void makeEffect(bool inherit) {
        Engine::BuildScope scope;
        layer = GameObject::createUI("Popup", mainCanvas());
        auto* c = layer->addComponent<ui::Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = 12;
        GameObject* holder = GameObject::create("Holder", layer);
        fx = GameObject::create("Glitter", holder);
        auto* ps = fx->addComponent<ParticleSystem>();
        ps->playOnAwake = false;
        GameObject::create("Inner", fx)->addComponent<ParticleSystem>()->playOnAwake = false;
        GameObject::create("Sticker", fx)->addComponent<ui::SpriteRenderer>();
        autoStart = fx->addComponent<ParticleAutoStart>();
        autoStart->layerInherit = inherit;
    }
    // Gives the particle systems first and the sprite last, so {7, 0, 0} reads as Glitter 7, Inner
    // 0, Sticker 0.
    std::vector<int> orders() const {
        std::vector<int> out;
        for (ParticleSystem* ps : fx->getComponentsInChildren<ParticleSystem>(true)) out.push_back(ps->sortingOrder);
        out.push_back(fx->getComponentInChildren<ui::SpriteRenderer>(true)->sortingOrder);
        return out;
    }
};

TEST_F(AutoStartTest, ItPlaysAtStartUpAndTakesTheDrawOrderOfItsCanvas) {
    makeEffect(true);
    EXPECT_FALSE(fx->getComponent<ParticleSystem>()->isPlaying());
    frame();
    EXPECT_TRUE(fx->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(autoStart->canvasParent.get(), layer->getComponent<ui::Canvas>());
    EXPECT_EQ(autoStart->layerIndex, 12);
    EXPECT_EQ(orders(), (std::vector<int>{12, 12, 12}));

    layer->getComponent<ui::Canvas>()->sortingOrder = 20;
    // Reads the canvas order again and passes it down the subtree. SetLayerIndex below writes its
    // own number instead, so 3 stands although the canvas is still at 20.
    autoStart->UpdateLayerIndex();
    EXPECT_EQ(orders(), (std::vector<int>{20, 20, 20}));
    autoStart->SetLayerIndex(3);
    EXPECT_EQ(autoStart->layerIndex, 3);
    EXPECT_EQ(orders(), (std::vector<int>{3, 3, 3}));
}

TEST_F(AutoStartTest, WithoutInheritingItKeepsItsOrder) {
    makeEffect(false);
    frame();
    EXPECT_TRUE(fx->getComponent<ParticleSystem>()->isPlaying());
    // -1 marks that no order was taken over: the canvas has 12, yet the renderers stay at 0.
    EXPECT_EQ(autoStart->layerIndex, -1);
    EXPECT_EQ(orders(), (std::vector<int>{0, 0, 0}));
}

TEST_F(AutoStartTest, TheSortingHelperReachesTheSubtreeOnlyWhenAsked) {
    makeEffect(false);
    frame();
    // With false the order goes to the object itself and leaves Inner and Sticker as they were.
    // With true it reaches them as well.
    ParticleTools::setRenderSortingLayerByActor(fx, 7, false);
    EXPECT_EQ(orders(), (std::vector<int>{7, 0, 0}));
    ParticleTools::setRenderSortingLayerByActor(fx, 9, true);
    EXPECT_EQ(orders(), (std::vector<int>{9, 9, 9}));
    ParticleTools::setRenderSortingLayerByActor(nullptr, 1, true);  // nothing to sort
}

// ---- The effect step

TEST_F(EffectsTest, TheEffectStepBurstsBesideTheToolAndMovesOn) {
    UIInteractiveManager* sequence;
    GameObject* tool;
    ParticleDisplay* step;
    {
        Engine::BuildScope scope;
        GameObject* table = GameObject::createUI("Table", mainCanvas());
        tool = picture("Tool", {-300, 120}, {160, 160}, table);
        GameObject* steps = GameObject::create("Steps", tool);
        sequence = steps->addComponent<UIInteractiveManager>();
        // The sequence must not start during the start-up frame, so that Play below is what
        // triggers the burst.
        sequence->AutoPlayFirst = false;
        // On the sequence's own object the step acts on the tool.
        step = steps->addComponent<ParticleDisplay>();
        step->effectTemplate = particle_paths::kSparkle;
        // A second item gives the sequence somewhere to rest, which is why the index can be read
        // as 1 after the effect step has finished.
        GameObject::create("Wait", steps)->addComponent<UIInteractiveItem>();
    }
    frame();
    sequence->Play();
    EXPECT_EQ(sequence->currentIndex, 1) << "it moved on at once";
    GameObject* burst = tool->parent()->find("Sparkle");
    ASSERT_NE(burst, nullptr) << "beside the tool, under the same parent";
    EXPECT_LT(Vec3::distance(burst->transform().position(), tool->transform().position()), 1e-4f);
    // The burst lives for ten seconds from Play: it is still there at 9.9 s and gone by 10.1 s.
    Handle<GameObject> alive(burst);
    engine.advance(9.9f);
    EXPECT_TRUE(alive.get());
    engine.advance(0.2f);
    EXPECT_FALSE(alive.get());
}

TEST_F(EffectsTest, AnEffectStepWithoutAnEffectOnlyMovesOn) {
    UIInteractiveManager* sequence;
    {
        Engine::BuildScope scope;
        GameObject* steps = GameObject::create("Steps", mainCanvas());
        sequence = steps->addComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = false;
        // No effectTemplate is set on this step, so it has nothing to show and must still hand
        // over to the next item.
        GameObject::create("Burst", steps)->addComponent<ParticleDisplay>();
        GameObject::create("Wait", steps)->addComponent<UIInteractiveItem>();
    }
    frame();
    // Counted after the start-up frame, so that a difference could come only from Play.
    const std::size_t before = mainCanvas()->children().size();
    sequence->Play();
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(mainCanvas()->children().size(), before);
}

}  // namespace
}  // namespace fltest
