// The particle manager: bursts by strength and by name, where they land, how
// long they live, and what it does when something is missing.
#include "effects_test_support.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_renderer.h"
#include "engine/ui/ui.h"
#include "effects/ParticleManager.h"
#include "effects/ParticleTemplates.h"
#include "runtime/GameRandom.h"

#include <functional>
#include <set>

namespace fltest {
namespace {

using namespace fl;
namespace paths = particle_paths;

struct ManagerTest : EffectsTest {
    ParticleManager* manager = nullptr;
    // The manager keeps its default lists, and one frame runs so that its start-up is over before
    // a test body begins. Tests that need other lists replace them afterwards.
    ManagerTest() {
        GameObject* holder = GameObject::createUI("Effects", mainCanvas());
        manager = holder->addComponent<ParticleManager>();
        frame();
    }
};

float distance(Vec3 a, Vec3 b) { return Vec3::distance(a, b); }

TEST_F(ManagerTest, ANamedBurstLandsWhereAskedPlaysAndGoesAfterTenSeconds) {
    const Vec3 at{2.5f, -1.0f, 0};
    // Counted before the burst exists, so that a larger count later can be put down to its
    // particles.
    const std::size_t drawnBefore = ui::buildDrawList().commands().size();
    GameObject* fx = manager->Show(at, "Star");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "Star");
    EXPECT_EQ(fx->parent(), mainCanvas()) << "on the manager's canvas";
    EXPECT_LT(distance(fx->transform().position(), at), 1e-4f);
    EXPECT_TRUE(fx->activeInHierarchy());
    // Show has placed the object, but particles are looked for after a frame has let the system
    // emit them.
    frame();
    const auto born = particlesOf(fx);
    ASSERT_FALSE(born.empty());
    EXPECT_LT(distance(centreOf(born), at), 0.3f) << "the burst starts at the place asked for";
    EXPECT_GT(ui::buildDrawList().commands().size(), drawnBefore) << "and is drawn";

    // The object is destroyed while the test still asks about it, so a handle is used, which gives
    // null afterwards, where the raw pointer would dangle. With the frame above, the two checks
    // fall at about 9.82 s and 10.12 s, on either side of the ten-second life.
    Handle<GameObject> alive(fx);
    engine.advance(9.8f);
    EXPECT_TRUE(alive.get());
    engine.advance(0.3f);
    EXPECT_FALSE(alive.get()) << "gone after its ten seconds";
}

struct NameCase {
    const char* what;
    std::vector<std::string> list;  // empty: the standard named effects
    const char* name;
    const char* expected;  // "" for none
};

TEST_F(ManagerTest, NamedEffectsAreFoundExactlyThenByPartThenTheSmallSuccessStar) {
    // The order of a list decides between partial matches. "smallsuccess" matches nothing in
    // Heart, Smoke, Success_Stars, Star, so the search falls back on the first name containing
    // "star", which is Success_Stars. Asking for "star" itself gives Star even when Success_Stars
    // stands before it, because an exact match wins over a partial one. A path that cannot load
    // matters if it is reached before the match: it then ends the search with null.
    const NameCase cases[] = {
        {"exact", {}, "Star", "Star"},
        {"exact in any case", {}, "sTaR", "Star"},
        {"a part of a name", {}, "boom", "ClickBoom"},
        {"a part in any case", {}, "CONF", "Confetti"},
        {"the small success falls back on the first star", {}, "SmallSuccess", "Star"},
        {"in any case", {}, "SMALLSUCCESS", "Star"},
        {"the first name containing star",
         {paths::kHeart, paths::kSmoke, paths::kSuccessStars, paths::kStar},
         "smallsuccess",
         "Success_Stars"},
        {"an exact name before one that contains it", {paths::kSuccessStars, paths::kStar}, "star", "Star"},
        {"an exact small-success effect first", {paths::kStar, paths::kSmallSuccessStars}, "SmallSuccess_Stars",
         "SmallSuccess_Stars"},
        {"no star to fall back on", {paths::kHeart, paths::kSmoke}, "SmallSuccess", ""},
        {"only the small success falls back", {}, "Success", ""},
        {"an unknown name", {}, "Dragon", ""},
        {"a path that cannot load ends the search", {"Particle/Nope", paths::kStar}, "Star", ""},
        {"unless the match comes first", {paths::kStar, "Particle/Nope"}, "Star", "Star"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is replaced in each round, because the same manager serves all the cases and
        // would otherwise keep the list of the previous one.
        manager->particlePathArray = c.list.empty() ? paths::namedEffects() : c.list;
        log::clear();
        GameObject* fx = manager->Show({1, 1, 0}, c.name);
        // An expected name of "" means that Show must return null. Otherwise the assertion stops
        // the test before a null burst is used below.
        if (*c.expected) {
            ASSERT_NE(fx, nullptr);
            EXPECT_EQ(fx->name(), c.expected);
            EXPECT_TRUE(fx->getComponent<ParticleSystem>()->isPlaying());
        } else {
            EXPECT_EQ(fx, nullptr);
        }
    }
}

TEST_F(ManagerTest, AMissingNameIsLoggedWithTheName) {
    EXPECT_EQ(manager->Show({}, "Dragon"), nullptr);
    EXPECT_TRUE(log::contains("don't have particle :Dragon"));
    // The list does hold Star, but the broken path comes first. The log must therefore name the
    // path that failed and not the effect that was asked for.
    manager->particlePathArray = {"Particle/Nope", paths::kStar};
    EXPECT_EQ(manager->Show({}, "Star"), nullptr);
    EXPECT_TRUE(log::contains("there is no effect template \"Particle/Nope\""));
}

TEST_F(ManagerTest, ByIndexTheEffectKeepsItsScaleAndOutOfRangeIsLogged) {
    // A loaded template made twice as large: a burst by name is set back to
    // its own size under the parent, one by index is not.
    GameObject* star = manager->GetTemplate(paths::kStar);
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->activeInHierarchy()) << "a loaded template stays asleep";
    EXPECT_EQ(manager->GetTemplate(paths::kStar), star) << "loaded once";
    // Bursts are copied from this loaded object, so the change shows in later copies. The size of
    // 2 tells the two routes apart: the burst by name comes back to 1, the one by index stays at
    // 2.
    star->transform().setLocalScale({2, 2, 2});

    GameObject* byName = manager->Show({}, "Star");
    GameObject* byIndex = manager->Show({0.5f, 0, 0}, 0);
    ASSERT_TRUE(byName && byIndex);
    EXPECT_EQ(byName->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(byIndex->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_LT(distance(byIndex->transform().position(), {0.5f, 0, 0}), 1e-4f);
    frame();
    EXPECT_FALSE(particlesOf(byIndex).empty()) << "it plays by itself";

    // One index lies past the end and one before the start. The log is cleared in each round, so
    // the entry for 6 cannot satisfy the check for -1.
    for (int bad : {6, -1}) {
        log::clear();
        EXPECT_EQ(manager->Show({}, bad), nullptr) << bad;
        EXPECT_TRUE(log::contains("OutOfRange")) << bad;
    }
}

TEST_F(ManagerTest, EachStrengthPicksAtRandomFromItsOwnList) {
    struct Strength {
        const char* what;
        std::function<GameObject*()> burst;
        std::vector<std::string> names;
    };
    // The two node strengths need an object to burst on, while the big success takes no place at
    // all.
    GameObject* spot = picture("Spot", {300, 100});
    const Strength strengths[] = {
        {"small success", [&] { return manager->SmallSuccess(spot); }, {"SmallSuccess_Stars", "SmallSuccess_Hearts"}},
        {"success", [&] { return manager->Success(spot); }, {"Success_Confetti", "Success_Stars"}},
        {"big success", [&] { return manager->BigSuccess(); }, {"BigSuccess_Fireworks", "BigSuccess_ConfettiRain"}},
    };
    for (const Strength& s : strengths) {
        SCOPED_TRACE(s.what);
        std::set<std::string> seen;
        // With two names to choose from, 24 fair draws would miss one of them about once in 8
        // million runs, and the fixture's seed makes the draws repeat anyway. Comparing whole sets
        // also catches a name taken from another strength's list.
        for (int i = 0; i < 24; ++i) {
            GameObject* fx = s.burst();
            ASSERT_NE(fx, nullptr);
            seen.insert(fx->name());
        }
        EXPECT_EQ(seen, std::set<std::string>(s.names.begin(), s.names.end()));
    }
}

TEST_F(ManagerTest, TheChoiceFollowsTheGamesSeedSoSeededRunsRepeatAndOthersDoNot) {
    // Seeds the generator and joins the names of 32 bursts into one string, so two runs compare
    // equal when every choice agrees in order. The reseeding at the start is what lets a second
    // call with 11 begin from the same point, whatever was drawn in between.
    auto picks = [&](std::uint64_t seed) {
        GameRandom::Seed(seed);
        std::string names;
        for (int i = 0; i < 32; ++i) names += manager->BigSuccess()->name() + " ";
        return names;
    };
    const std::string first = picks(11);
    EXPECT_EQ(picks(11), first) << "a seeded run repeats its bursts";
    EXPECT_NE(picks(12), first) << "another seed, other bursts";
}

TEST_F(ManagerTest, BurstsGoToTheNodeOrToTheManager) {
    // The manager is moved away from the origin, so a burst that lands on it can be told from one
    // left at the default position.
    manager->transform().setPosition({-1, 2, 0});
    GameObject* node = picture("Node", {-400, 250});
    const Vec3 nodeAt = node->transform().position();
    EXPECT_LT(distance(manager->SmallSuccess(node)->transform().position(), nodeAt), 1e-4f);
    EXPECT_LT(distance(manager->SmallSuccess(Vec3{3, 3, 0})->transform().position(), {3, 3, 0}), 1e-4f);
    EXPECT_LT(distance(manager->Success(node)->transform().position(), nodeAt), 1e-4f);
    EXPECT_LT(distance(manager->Success()->transform().position(), {-1, 2, 0}), 1e-4f);
    EXPECT_LT(distance(manager->BigSuccess()->transform().position(), {-1, 2, 0}), 1e-4f);
    // A null node is not the same as no node: Success() without arguments bursts at the manager,
    // while Success with a null object shows nothing and returns null. The casts select the object
    // overload.
    EXPECT_EQ(manager->SmallSuccess(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(manager->Success(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(ManagerTest, ASmallSuccessOnANodeMaySoundAndShowsOrHidesIt) {
    GameObject* harp = picture("Harp");
    // The second argument asks for the sound and the third says whether the node is to be shown or
    // hidden.
    manager->SmallSuccess(harp, true, false);
    EXPECT_EQ(played(), std::vector<std::string>{"小成功"});
    engine.advance(0.25f);
    // The picture was made with an Image and no CanvasGroup, so the group read here has to have
    // been added by the call above. The fade is partly done at 0.25 s and complete by 0.55 s.
    const float halfway = harp->getComponent<ui::CanvasGroup>()->alpha;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    engine.advance(0.3f);
    EXPECT_FLOAT_EQ(harp->getComponent<ui::CanvasGroup>()->alpha, 0.0f);

    manager->SmallSuccess(harp, false, true);
    engine.advance(0.55f);
    EXPECT_FLOAT_EQ(harp->getComponent<ui::CanvasGroup>()->alpha, 1.0f);
    // The recorder keeps counting from the start of the test, so a total of one means that the
    // second call added nothing.
    EXPECT_EQ(played().size(), 1u) << "no sound the second time";
}

TEST_F(ManagerTest, EmptyListsShowNothingButTheSmallSuccessStillShowsAStar) {
    manager->SmallSuccessPathArray.clear();
    manager->SuccessPathArray.clear();
    manager->BigSuccessPathArray.clear();
    // The named effects were not cleared, so the small success can still fall back on the star
    // there. The two stronger kinds have no such fallback: they log and return null.
    GameObject* small = manager->SmallSuccess(Vec3{});
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->name(), "Star");
    EXPECT_EQ(manager->Success(), nullptr);
    EXPECT_TRUE(log::contains("no success effects are set up"));
    EXPECT_EQ(manager->BigSuccess(), nullptr);
    EXPECT_TRUE(log::contains("no big-success effects are set up"));
}

TEST_F(ManagerTest, PlayingASystemOfTheSceneAndStoppingItLater) {
    GameObject* sparkles = GameObject::create("Sparkles", mainCanvas());
    auto* ps = sparkles->addComponent<ParticleSystem>();
    // The system neither plays on waking nor starts active, so the activity and playing seen below
    // must both come from Play.
    ps->playOnAwake = false;
    sparkles->setActive(false);

    // The second argument is the delay in seconds before the system is stopped: it still plays at
    // 0.9 s and has stopped by 1.1 s.
    manager->Play(ps, 1.0f);
    EXPECT_TRUE(sparkles->activeInHierarchy());
    EXPECT_TRUE(ps->isPlaying());
    engine.advance(0.9f);
    EXPECT_TRUE(ps->isPlaying());
    engine.advance(0.2f);
    EXPECT_FALSE(ps->isPlaying());

    manager->Play(nullptr);
    EXPECT_TRUE(log::contains("缺失粒子"));
    // The wait runs past the two seconds, so a stop scheduled for a null system would come due
    // within the test.
    manager->Play(nullptr, 2.0f);
    engine.advance(2.1f);  // nothing left to stop, and nothing breaks
}

TEST_F(ManagerTest, CopyNameFillsShortPathListsWithTheObjectsNames) {
    GameObject* a = GameObject::create("Glitter");
    GameObject* b = GameObject::create("Bubbles");
    // A path list is rebuilt when it is shorter than its object list. Here one path faces two
    // objects, so both names replace it and "Particle/Kept" is lost rather than extended. Two
    // paths against one object are left alone, and none against one is filled. The object lists
    // are emptied in all three cases, even where the paths were kept.
    manager->particlePathArray = {"Particle/Kept"};
    manager->particleArray = {a, b};
    manager->SmallSuccessPathArray = {"One", "Two"};
    manager->SmallSuccessArray = {a};
    manager->SuccessPathArray = {};
    manager->SuccessArray = {b};
    manager->CopyName();
    EXPECT_EQ(manager->particlePathArray, (std::vector<std::string>{"Glitter", "Bubbles"}));
    EXPECT_EQ(manager->SmallSuccessPathArray, (std::vector<std::string>{"One", "Two"})) << "long enough: kept";
    EXPECT_EQ(manager->SuccessPathArray, std::vector<std::string>{"Bubbles"});
    EXPECT_TRUE(manager->particleArray.empty());
    EXPECT_TRUE(manager->SmallSuccessArray.empty());
    EXPECT_TRUE(manager->SuccessArray.empty());
}

TEST_F(ManagerTest, TheTestShowsTheFirstNamedEffectAtTheOrigin) {
    manager->Test();
    GameObject* star = nullptr;
    for (GameObject* c : mainCanvas()->children())
        if (c->name() == "Star") star = c;
    ASSERT_NE(star, nullptr);
    EXPECT_LT(distance(star->transform().position(), {}), 1e-4f);
}

TEST_F(ManagerTest, MessagesReachTheStrengths) {
    GameObject* node = picture("Node", {200, 0});
    // Taken after the node was made, so the four extra children at the end are the four bursts,
    // one for each message.
    const std::size_t before = mainCanvas()->children().size();
    // The node travels as a handle, and the result of 1 shows that one receiver took the message.
    EXPECT_EQ(engine.sendMessage(&manager->gameObject(), "SmallSuccess", Handle<GameObject>(node)), 1);
    EXPECT_EQ(engine.sendMessage(&manager->gameObject(), "Success"), 1);
    EXPECT_EQ(engine.sendMessage(&manager->gameObject(), "BigSuccess"), 1);
    EXPECT_EQ(engine.sendMessage(&manager->gameObject(), "Show", std::string("Heart")), 1);
    EXPECT_EQ(mainCanvas()->children().size(), before + 4);
}

// ---- A scene without a manager, and a game without effects

TEST_F(EffectsTest, AManagerMadeOnDemandUsesTheStandardEffectsOnTheScenesCanvas) {
    GameObject* spot = picture("Spot", {100, 100});
    frame();
    // This fixture adds no manager of its own, so the call has to create one. The picture above
    // has already made the canvas that the new manager must find. A later call returns the same
    // manager.
    ParticleManager* made = ParticleManager::Instance();
    ASSERT_NE(made, nullptr);
    GameObject* fx = made->SmallSuccess(spot);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->parent(), mainCanvas());
    EXPECT_TRUE(log::contains("effects go on \"Canvas\""));
    EXPECT_NE(made->Show(spot->transform().position(), ParticleName::SmallSuccess), nullptr);
    EXPECT_EQ(ParticleManager::Instance(), made);
}

TEST_F(EffectsTest, WithNoCanvasAtAllEffectsGoAtTheRoot) {
    // Nothing here has called mainCanvas(), so the scene holds no canvas and the burst has no
    // parent.
    GameObject* fx = ParticleManager::Instance()->Show({1, 0, 0}, "Heart");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->parent(), nullptr);
    EXPECT_TRUE(log::contains("there is no canvas in the scene"));
}

TEST(ParticleManagerWithoutTemplates, NothingIsShownAndNothingBreaks) {
    // The fixture cannot be used here because its constructor registers the templates. The engine
    // is built before Instance() is called, so the manager has one to live in.
    Engine bare;  // no effect templates registered
    log::clear();
    ParticleManager* m = ParticleManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SmallSuccess(Vec3{}), nullptr);
    EXPECT_EQ(m->Success(), nullptr);
    EXPECT_EQ(m->BigSuccess(), nullptr);
    EXPECT_EQ(m->Show({}, "Star"), nullptr);
    EXPECT_EQ(m->Show({}, ParticleName::SmallSuccess), nullptr);
    EXPECT_EQ(m->Show({}, 0), nullptr);
    // The text stops after the underscore because the random pick may have been either the stars
    // or the hearts.
    EXPECT_TRUE(log::contains("there is no effect template \"Particle/SmallSuccess_"));
    for (int i = 0; i < 3; ++i) bare.step(1.0f / 60.0f);
}

// ---- The effects themselves

TEST_F(EffectsTest, EveryEffectDrawsItsSpritesPlaysOnceAndCleansUp) {
    for (const std::string& path : paths::all()) {
        SCOPED_TRACE(path);
        // Made straight from the path and not through the manager, so the clean-up seen below is
        // the effect's own.
        GameObject* fx = engine.instantiate(path, mainCanvas());
        ASSERT_NE(fx, nullptr);
        // For "Particle/Nowhere" the last slash is at 8, so the name starts at 9 and reads
        // "Nowhere". A path without a slash would give the whole path, since npos + 1 is 0.
        EXPECT_EQ(fx->name(), path.substr(path.rfind('/') + 1)) << "named after its path";
        ASSERT_NE(fx->getComponent<ParticleSystem>(), nullptr);
        EXPECT_NE(fx->getComponent<ui::ParticleRenderer>(), nullptr);
        for (ParticleSystem* ps : fx->getComponentsInChildren<ParticleSystem>(true)) {
            EXPECT_FALSE(ps->looping) << ps->gameObject().name();
            EXPECT_FALSE(loadSprite(ps->sprite).empty()) << ps->sprite;
            EXPECT_NE(ps->gameObject().getComponent<ui::ParticleRenderer>(), nullptr);
        }
        Handle<GameObject> alive(fx);
        bool burst = false;
        // Allows up to 120 frames, or two seconds, for the first particle and stops as soon as one
        // is seen. The raw pointer is not read after this loop, because the effect is expected to
        // be destroyed during the advance that follows.
        for (int i = 0; i < 120 && !burst; ++i) {
            frame();
            burst = !particlesOf(fx).empty();
        }
        EXPECT_TRUE(burst) << "it bursts by itself";
        engine.advance(9.0f);
        EXPECT_FALSE(alive.get()) << "and goes once its particles are done";
    }
}

}  // namespace
}  // namespace fltest
