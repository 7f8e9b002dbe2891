// The helpers for pictures living in the world: fading every sprite below
// an object together, and turning canvas pictures into world sprites.
#include "engine/core/engine.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/sprite_renderer.h"
#include "interaction/image/Image2SpriteRenderer.h"
#include "interaction/image/SpriteRendererShowHide.h"
#include "tests/support/game_test.h"

#include <memory>

namespace fltest {
namespace {

using namespace fl;

// The fader sits on an object without a sprite, above a chain of three: Leaf0 holds Leaf1, which
// holds Leaf2. A fade that looked only at direct children, or only at active objects, would miss
// some of them.
struct SpriteHelpersTest : GameTest {
    GameObject* tree = nullptr;
    std::vector<ui::SpriteRenderer*> sprites;
    SpriteRendererShowHide* fader = nullptr;

    SpriteHelpersTest() {
        build([&] {
            tree = GameObject::create("Tree");
            fader = tree->addComponent<SpriteRendererShowHide>();
            // The middle sprite starts at alpha 0.6, which shows that fades end at a fixed value:
            // Show brings it to 1, not back to 0.6. The colours differ so that a mixed-up channel
            // is noticed.
            const Color colours[] = {{1, 0.5f, 0.2f, 1}, {0.1f, 0.8f, 0.3f, 0.6f}, {0.2f, 0.3f, 0.9f, 1}};
            GameObject* parent = tree;
            for (int i = 0; i < 3; ++i) {
                GameObject* o = GameObject::create("Leaf" + std::to_string(i), parent);
                auto* s = o->addComponent<ui::SpriteRenderer>();
                s->color = colours[i];
                sprites.push_back(s);
                parent = o;  // each under the one before
            }
            sprites[2]->gameObject().setActive(false);  // hidden ones fade along
        });
        frame();
    }
    std::vector<float> alphas() const {
        std::vector<float> out;
        for (auto* s : sprites) out.push_back(s->color.a);
        return out;
    }
};

TEST_F(SpriteHelpersTest, EverySpriteBelowFadesTogetherOverTheTimeKeepingItsColour) {
    struct Case {
        const char* what;
        void (*op)(SpriteRendererShowHide&);
        float seconds;  // until it is there
        float alpha;
    } cases[] = {
        {"Hide", [](SpriteRendererShowHide& f) { f.Hide(); }, 0.5f, 0.0f},
        {"Show", [](SpriteRendererShowHide& f) { f.Show(); }, 0.5f, 1.0f},
        {"HideImmediately", [](SpriteRendererShowHide& f) { f.HideImmediately(); }, 0.0f, 0.0f},
        {"ShowImmediately", [](SpriteRendererShowHide& f) { f.ShowImmediately(); }, 0.0f, 1.0f},
    };
    // The cases share the sprites and depend on their order: each begins where the one before
    // ended, so hiding starts from 1 and showing from 0.
    for (const Case& c : cases) {
        const float before = sprites[0]->color.a;
        c.op(*fader);
        // The immediate kinds have 0 seconds and skip this part, so their result is checked
        // without a single frame in between.
        if (c.seconds > 0) {
            run(c.seconds / 2);
            EXPECT_GT(sprites[0]->color.a, std::min(before, c.alpha)) << c.what << ": on the way";
            EXPECT_LT(sprites[0]->color.a, std::max(before, c.alpha)) << c.what << ": on the way";
            // The extra step makes sure the last update of the fade has happened, since the alphas
            // are then compared exactly.
            run(c.seconds / 2 + kStep);
        }
        EXPECT_EQ(alphas(), (std::vector<float>(3, c.alpha))) << c.what;
        EXPECT_FLOAT_EQ(sprites[0]->color.r, 1.0f) << c.what;
        EXPECT_FLOAT_EQ(sprites[1]->color.g, 0.8f) << c.what;
        EXPECT_FLOAT_EQ(sprites[2]->color.b, 0.9f) << c.what;
    }
}

TEST_F(SpriteHelpersTest, ANewFadeTakesOverFromOneUnderWayAndTheTimeIsTheComponents) {
    fader->time = 1.0f;
    fader->Hide();
    run(0.5f);
    fader->Show();
    run(0.5f);
    // The new fade began at 0.5 seconds and takes a full second of its own, so it is still under
    // way at 1.0.
    EXPECT_LT(sprites[0]->color.a, 1.0f) << "a second long";
    run(0.5f + kStep);
    // By now the first fade's own end, at 1.0 seconds, has passed. Had it gone on beside the
    // second, it would have had its chance to pull the sprites back towards 0.
    EXPECT_EQ(alphas(), (std::vector<float>(3, 1.0f))) << "the hide does not come back";
}

using Image2SpriteTest = GameTest;

TEST_F(Image2SpriteTest, CanvasPicturesBelowBecomeWorldSpritesOfTheSamePictureAndColour) {
    GameObject* root = GameObject::create("Scenery");
    auto* maker = root->addComponent<Image2SpriteRenderer>();
    const auto pic = std::make_shared<Picture>(8, 4, Rgba8{10, 20, 30, 255});
    std::vector<GameObject*> made;
    for (int i = 0; i < 3; ++i) {
        // Pic2 goes under Pic1 and is switched off below, so the conversion has to reach both
        // deeper levels and inactive objects.
        GameObject* o = GameObject::createUI("Pic" + std::to_string(i), i == 2 ? made[1] : root);
        auto* image = o->addComponent<ui::Image>();
        image->setSprite(Sprite::whole(pic, 100));
        // Green is 0, 0.25 and 0.5 in turn, so a colour handed to the wrong object would show.
        image->color = Color(0.5f, 0.25f * i, 1, 0.75f);
        made.push_back(o);
    }
    made[2]->setActive(false);
    GameObject* plain = GameObject::create("Stone", root);
    // No frame is run after this call, so the exchange of components must be complete when Exec()
    // returns.
    maker->Exec();
    for (int i = 0; i < 3; ++i) {
        GameObject* o = made[i];
        EXPECT_EQ(o->getComponent<ui::Image>(), nullptr) << i << ": the canvas picture is gone at once";
        auto* s = o->getComponent<ui::SpriteRenderer>();
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->sprite.picture, pic) << i;
        EXPECT_EQ(s->color, Color(0.5f, 0.25f * i, 1, 0.75f)) << i;
    }
    EXPECT_EQ(plain->getComponent<ui::SpriteRenderer>(), nullptr) << "an object without a picture gets none";
    // The first run left no canvas pictures to convert, so a repeat must not add a second sprite
    // renderer.
    maker->Exec();
    EXPECT_EQ(made[0]->getComponents<ui::SpriteRenderer>().size(), 1u) << "a second run changes nothing";
}

}  // namespace
}  // namespace fltest
