// The selection highlight: one per scene, shown behind what was picked with
// the button sound and a sparkle; the pick-list button that shows it.
#include "touch_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "interaction/touch/ItemSelectEffectBG.h"
#include "effects/ParticleManager.h"

using namespace fl;

namespace fltest {
namespace {

// Marks the sparkle a test effect template makes.
class SparkleMark : public Component {
    FL_COMPONENT(SparkleMark, Component)
};
// Sparkles are counted by looking for this component, so it does nothing else.
FL_REGISTER_COMPONENT(SparkleMark) {}

// Stands in for the scene's particle effects: the one effect path given to the ParticleManager
// leads to a template that makes a marked object, so each sparkle played can be counted and
// located.
struct SelectionTest : TouchTest {
    GameObject* root = canvas();

    SelectionTest() {
        // This path must match the entry in particlePathArray below, since the manager knows its
        // effects by path.
        engine.registerTemplate("Test/SmallSuccess", [](GameObject* parent) {
            GameObject* fx = GameObject::create("SmallSuccess", parent);
            fx->addComponent<SparkleMark>();
            return fx;
        });
        build([&] {
            auto* particles = node("Particles", root)->addComponent<ParticleManager>();
            particles->particlePathArray = {"Test/SmallSuccess"};
        });
        frame();
    }
    static std::vector<SparkleMark*> sparkles() { return Engine::instance().findAll<SparkleMark>(); }
};

// Instance() makes the highlight on the first call and hands back the same one afterwards. The
// second half destroys it and checks that the next call makes a new one from whatever template is
// then registered.
TEST_F(SelectionTest, TheSceneHasOneHighlightMadeFromItsTemplateWhenNeeded) {
    ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(ItemSelectEffectBG::Instance(), highlight);
    // Counted across the scene, so a second highlight made by the repeated call would show.
    EXPECT_EQ(engine.findAll<ItemSelectEffectBG>(true).size(), 1u);
    expectNear(highlight->transform().localScale(), {1, 1, 1});
    for (ui::Graphic* g : highlight->gameObject().getComponentsInChildren<ui::Graphic>(true))
        EXPECT_FALSE(g->raycastTarget) << "the highlight never takes a touch from what it lights";

    // A game's own highlight registered at that path is the one used.
    destroy(&highlight->gameObject());
    // This template is wrong on purpose: scaled by 3, with a picture that takes touches and no
    // ItemSelectEffectBG on it. Instance() has to add the component, set the scale back to 1 and
    // turn raycastTarget off.
    engine.registerTemplate(ItemSelectEffectBG::kTemplatePath, [](GameObject* parent) {
        GameObject* own = GameObject::createUI("OwnGlow", parent);
        own->transform().setLocalScale({3, 3, 3});
        own->addComponent<ui::Image>();
        return own;
    });
    ItemSelectEffectBG* own = ItemSelectEffectBG::Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject().name(), "OwnGlow");
    expectNear(own->transform().localScale(), {1, 1, 1});
    EXPECT_FALSE(own->gameObject().getComponent<ui::Image>()->raycastTarget);
}

TEST_F(SelectionTest, AHighlightSetUpInTheSceneIsTheOneUsed) {
    ItemSelectEffectBG* placed = nullptr;
    // Placed before anyone has asked for Instance(), which must find this one instead of making
    // another from the template.
    build([&] { placed = fl::GameObject::createUI("Glow", root)->addComponent<ItemSelectEffectBG>(); });
    EXPECT_EQ(ItemSelectEffectBG::Instance(), placed);
}

TEST_F(SelectionTest, ShowingPutsItBehindTheItemThenSparkles) {
    GameObject* list = fl::GameObject::createUI("List", root);
    GameObject* item = element("Item", list, {300, 100});
    element("Icon", item);
    // The item is scaled by 2 and the highlight is given an offset and a scale of its own, so the
    // zeros and ones expected after Show can only come from Show resetting them.
    item->transform().setLocalScale({2, 2, 2});
    ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
    highlight->transform().setLocalPosition({5, 5, 5});
    highlight->transform().setLocalScale({4, 4, 4});

    // Show changes the parent, the place and the scale and plays the sound at once; only the
    // sparkle is put off.
    highlight->Show(item);
    EXPECT_EQ(highlight->gameObject().parent(), item);
    // The item already had its icon as a child, so the highlight has to be moved to the front of
    // the list and not just added at the end.
    EXPECT_EQ(item->child(0), &highlight->gameObject()) << "first, so it draws behind the item's pictures";
    expectNear(highlight->transform().localPosition(), {0, 0, 0});
    expectNear(highlight->transform().localScale(), {1, 1, 1});
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click_btn"}));
    EXPECT_TRUE(sparkles().empty());

    // One frame is 0.0625 s, short of the 0.1 s delay; the 0.125 s after it brings the total to
    // 0.1875 s.
    frame();
    EXPECT_TRUE(sparkles().empty()) << "the sparkle comes 0.1 s later";
    run(0.125f);
    ASSERT_EQ(sparkles().size(), 1u);
    expectNear(sparkles()[0]->transform().position(), item->transform().position(), "where the highlight is");

    // Somewhere else in the item.
    const Vec3 corner = item->transform().position() + Vec3{0.5f, 0.5f, 0};
    // The optional point is in world space: it is built from the item's world position and
    // compared with the highlight's, with the item's scale of 2 playing no part.
    highlight->Show(item, corner);
    expectNear(highlight->transform().position(), corner);
    run(0.125f);
    // The count includes the first sparkle, which is still in the scene, so this Show added
    // exactly one.
    ASSERT_EQ(sparkles().size(), 2u);
    EXPECT_EQ(soundCount("click_btn"), 2);
}

// The standard highlight rings the whole card that was picked, whatever its
// size, reaching a little past its edges, and shows in full strength.
TEST_F(SelectionTest, TheStandardHighlightRingsTheWholeItemItIsShownOn) {
    // Two sizes, one oblong and one square, and the larger first, so the same highlight has to
    // shrink as well as change its proportions.
    GameObject* wide = element("WideCard", root, {-300, 100}, {230, 184});
    GameObject* small = element("SmallCard", root, {300, -100}, {120, 120});
    ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
    auto* image = highlight->gameObject().getComponent<ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_GE(image->color.a, 0.99f) << "not a faint wash";
    for (GameObject* card : {wide, small}) {
        highlight->Show(card);
        frame();
        const Transform& t = highlight->transform();
        // The width beyond the card is shared by its two sides: a ring 250 wide on the 230 card
        // would give a margin of 10.
        const float margin = (t.width() - card->transform().width()) / 2;
        EXPECT_GT(margin, 4.0f) << card->name() << ": the ring lies round the card's edge";
        EXPECT_LT(margin, 30.0f) << card->name();
        // The height must exceed the card's by the same two margins, so the ring is equally wide
        // all round and not just scaled up with the card.
        EXPECT_NEAR(t.height() - card->transform().height(), 2 * margin, 0.5f) << card->name();
        expectNear(t.position(), card->transform().position(), card->name() + ": centred on it");
    }
}

TEST_F(SelectionTest, NothingToShowBehindIsSaidAndChangesNothing) {
    ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
    // The parent is noted first, since a Show without an item must leave the highlight where it
    // was.
    GameObject* before = highlight->gameObject().parent();
    highlight->Show(nullptr);
    EXPECT_EQ(highlight->gameObject().parent(), before);
    EXPECT_TRUE(log::contains("nothing to show the highlight behind"));
    // Well past the 0.1 s delay, so a sparkle that had been set off would be there by now.
    run(0.25f);
    EXPECT_TRUE(sparkles().empty());
}

// The component sits on the icon, but the highlight goes behind the icon's parent, the whole
// entry.
TEST_F(SelectionTest, APickListButtonLightsUpItsEntry) {
    GameObject* entryA = element("EntryA", root, {-300, 0});
    GameObject* entryB = element("EntryB", root, {300, 0});
    GameObject* iconA = element("IconA", entryA, {}, {120, 120});
    GameObject* iconB = element("IconB", entryB, {}, {120, 120});
    build([&] {
        iconA->addComponent<ItemSelectEffectBtn>();
        iconB->addComponent<ItemSelectEffectBtn>();
    });
    frame();
    // The test added no Button itself, so this one was put there by ItemSelectEffectBtn.
    ASSERT_NE(iconA->getComponent<ui::Button>(), nullptr) << "a button is added to be clicked";

    tap(iconB);
    ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
    EXPECT_EQ(highlight->gameObject().parent(), entryB);
    tap(iconA);
    // The one highlight moves from entry B to entry A, which also takes it away from B.
    EXPECT_EQ(highlight->gameObject().parent(), entryA);
    EXPECT_EQ(engine.findAll<ItemSelectEffectBG>(true).size(), 1u) << "still one highlight";
    // One sound for each tap: the button does not play a click on top of the highlight's own.
    EXPECT_EQ(soundCount("click_btn"), 2);
}

}  // namespace
}  // namespace fltest
