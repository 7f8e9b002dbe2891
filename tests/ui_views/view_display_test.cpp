// Showing and hiding whole panels: groups built from "group_" children and
// their suffixes, the stagger from element to element and group to group,
// the way back, missing tweens, nested panels and their colliders.
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider2d.h"
#include "ui/views/ViewController.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "views_fixture.h"

#include <functional>
#include <map>

using namespace fl;
using fltest::expectNear;
using fltest::ViewsTest;

namespace {

// Looked up in the log both by itself and with " :" and an element's name after it, so the text
// has to match the logged wording character for character.
constexpr const char* kTweenMissing = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

// Holds one canvas, on which a test can build several panels in turn. A new makePanel() repoints
// panel and view to the latest one but neither resets finishes nor clears items. The pointers are
// plain references to engine objects and go stale once those are destroyed.
struct PanelTest : ViewsTest {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    ViewDisplay* view = nullptr;
    int finishes = 0;
    // Keyed by the element's full name, as in "group_a/1". Iteration follows the alphabet and not
    // the order in the panel, so loops over it suit start and end states, not timing.
    std::map<std::string, GameObject*> items;

    PanelTest() { build([&] { root = canvas(); }); }

    // A panel with one child per group name, each holding `perGroup`
    // elements named <group>/<index>, 150 units apart.
    void makePanel(const std::vector<std::string>& groups, int perGroup,
                   const std::function<void(ViewDisplay&)>& setup = {}) {
        // Children, component and setup share one build(), because the view must find its groups
        // in place when it wakes and must see the settings made by setup by then.
        build([&] {
            panel = node("Panel", root);
            for (const std::string& g : groups) {
                GameObject* group = node(g, panel);
                for (int i = 0; i < perGroup; ++i) {
                    const std::string name = g + "/" + std::to_string(i);
                    items[name] = element(name, group, {150.0f * static_cast<float>(i), 0});
                }
            }
            view = panel->addComponent<ViewDisplay>();
            if (setup) setup(*view);
            // Added after setup, so the counter sees the finishes of a show or hide started by the
            // test body.
            view->finishDelegate.addListener([this] { ++finishes; });
        });
    }
    // at() throws for an unknown name, where operator[] would quietly insert a null pointer and
    // crash later.
    GameObject* at(const std::string& name) { return items.at(name); }
    Vec3 scale(const std::string& n) { return at(n)->transform().localScale(); }
    Vec3 pos(const std::string& n) { return at(n)->transform().anchoredPosition3D(); }
    float alpha(const std::string& n) { return alphaOf(at(n)); }
};

}  // namespace

TEST_F(PanelTest, GroupsEnterInOrderEachByItsSuffixWithAQuarterSecondBetweenElements) {
    // Element i of group g sets off at 0.25 * (g + i) seconds, because a group begins together
    // with the last element of the one before. So group_fade/1, with g = 2 and i = 1, leaves at
    // 0.75 s.
    makePanel({"group_a", "group_move", "group_fade"}, 2);
    for (auto& [name, o] : items) EXPECT_FLOAT_EQ(alphaOf(o), 0.0f) << name;
    view->Show();
    EXPECT_TRUE(blocks(panel));
    // The first group scales: its first element at once, the second waits.
    expectNear(scale("group_a/0"), {0, 0, 0});
    expectNear(scale("group_a/1"), {0, 0, 0});
    // Both elements of a begun group are opaque straight away and stay unseen only through their
    // zero size. An alpha of 0 therefore marks a group that has not begun, which the checks below
    // rely on.
    EXPECT_FLOAT_EQ(alpha("group_a/1"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("group_move/0"), 0.0f);

    // Three frames of 0.0625 s, one short of the quarter second at which the next element is due.
    run(0.1875f);
    EXPECT_GT(scale("group_a/0").x, 0.0f);
    expectNear(scale("group_a/1"), {0, 0, 0});
    EXPECT_FLOAT_EQ(alpha("group_move/0"), 0.0f);  // not begun

    // 0.25 s: the first group's last element starts, and with it the moving
    // group, which waits just past the left edge.
    run(0.0625f);
    EXPECT_FLOAT_EQ(alpha("group_move/0"), 1.0f);
    expectNear(pos("group_move/0"), {-1970, 0, 0});
    expectNear(scale("group_move/0"), {1, 1, 1});
    run(0.0625f);
    EXPECT_GT(scale("group_a/1").x, 0.0f);
    EXPECT_GT(pos("group_move/0").x, -1970.0f);
    // It rests at x = 150 yet waits at the same -1970 as its neighbour, so the starting x does not
    // depend on the resting place.
    expectNear(pos("group_move/1"), {-1970, 0, 0});  // waits its quarter second
    EXPECT_FLOAT_EQ(alpha("group_fade/0"), 0.0f);

    // 0.5 s: the second element of the moving group leaves, the fading group begins.
    run(0.25f);
    EXPECT_GT(pos("group_move/1").x, -1970.0f);
    EXPECT_GT(alpha("group_fade/0"), 0.0f);
    // The clock stands at 0.5625 s, one frame into a fade of 0.7 s: 0.0625 / 0.7 is about 0.09,
    // well under the bound.
    EXPECT_LT(alpha("group_fade/0"), 0.2f);
    EXPECT_FLOAT_EQ(alpha("group_fade/1"), 0.0f);
    expectNear(pos("group_fade/0"), {0, 0, 0});
    expectNear(scale("group_fade/0"), {1, 1, 1});
    EXPECT_EQ(finishes, 0);
    // 0.75 s: the last element sets off, and the show reports its end.
    run(0.25f);
    EXPECT_GT(alpha("group_fade/1"), 0.0f);
    // The finish is reported when the last element leaves, not when it arrives. At 0.8125 s its
    // fade still has most of its way to go.
    EXPECT_EQ(finishes, 1);
    // The last fade ends at 0.75 + 0.7 = 1.45 s. Running on to 1.8125 s brings the elements to
    // rest and would expose a second finish report.
    run(1.0f);
    EXPECT_EQ(finishes, 1);
    for (int i = 0; i < 2; ++i) {
        for (const char* g : {"group_a", "group_move", "group_fade"}) {
            const std::string n = std::string(g) + "/" + std::to_string(i);
            expectNear(pos(n), {150.0f * static_cast<float>(i), 0, 0});
            expectNear(scale(n), {1, 1, 1});
            EXPECT_FLOAT_EQ(alpha(n), 1.0f) << n;
        }
    }
    EXPECT_TRUE(view->isShowing());
}

TEST_F(PanelTest, WithoutGroupChildrenTheDirectChildrenScaleInAsOneGroup) {
    build([&] {
        panel = node("Panel", root);
        for (int i = 0; i < 3; ++i) items["c" + std::to_string(i)] = element("c" + std::to_string(i), panel);
        view = panel->addComponent<ViewDisplay>();
    });
    // The three children end up in one entry, which is why they share a single stagger of a
    // quarter second.
    ASSERT_EQ(view->viewItems.size(), 1u);
    view->Show();
    run(0.375f);  // 0, 0.25 started, 0.5 not yet
    EXPECT_GT(scale("c0").x, 0.0f);
    EXPECT_GT(scale("c1").x, 0.0f);
    expectNear(scale("c2"), {0, 0, 0});
    run(0.25f);
    EXPECT_GT(scale("c2").x, 0.0f);
    // Brings the clock to 1.25 s. The third child started at 0.5 s and needs 0.7 s, so it is at
    // rest from 1.2 s on.
    run(0.625f);
    for (const char* n : {"c0", "c1", "c2"}) expectNear(scale(n), {1, 1, 1});
}

TEST_F(PanelTest, TheSuffixOfTheLowerCasedGroupNameChoosesItsPresets) {
    // One row for a group name: the preset number to use and two checks, the first before a frame
    // has passed and the second after exactly one.
    struct Case {
        std::string group;
        int animIndex;
        std::function<void(PanelTest&, const std::string&)> atStart;  // right after Show()
        std::function<void(PanelTest&, const std::string&)> afterAFrame;
    };
    auto alphaIs = [](float a) {
        return [a](PanelTest& t, const std::string& n) { EXPECT_FLOAT_EQ(t.alpha(n), a); };
    };
    auto xIs = [](float x) { return [x](PanelTest& t, const std::string& n) { EXPECT_FLOAT_EQ(t.pos(n).x, x); }; };
    auto nothing = [](PanelTest&, const std::string&) {};
    // Names such as group_fadefast and group_moveright begin with another known suffix, so a loose
    // match would pick the wrong preset. Taken for a plain fade, group_fadefast would show an
    // alpha near 0.09 after a frame instead of 1. A suffix that is not known, as in group_other,
    // falls back to scaling.
    const Case cases[] = {
        {"group_fadefast", 0, alphaIs(0), alphaIs(1)},
        {"group_Fade", 0, alphaIs(0), [](PanelTest& t, const std::string& n) { EXPECT_NEAR(t.alpha(n), 0.0625f / 0.7f, 1e-3f); }},
        {"group_MOVE", 0, xIs(-1970), nothing},
        {"group_moveright", 0, xIs(1970), nothing},
        {"group_Spring", 0, xIs(1970), nothing},
        {"group_other", 0, [](PanelTest& t, const std::string& n) { expectNear(t.scale(n), {0, 0, 0}); }, nothing},
        {"group_move", 1,
         [](PanelTest& t, const std::string& n) {
             EXPECT_FLOAT_EQ(t.pos(n).x, -1970);
             // Preset 1 of the move starts from the same x as preset 0, so only the half turn
             // about the x axis tells them apart here.
             expectNear(t.at(n)->transform().localEulerAngles(), {180, 0, 0});
         },
         nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group + " " + std::to_string(c.animIndex));
        // The panel of the previous row is destroyed at the end of the loop, so its entries would
        // point to dead objects.
        items.clear();
        makePanel({c.group}, 1, [&](ViewDisplay& v) { v.defaultAnimIndex = c.animIndex; });
        view->Show();
        const std::string n = c.group + "/0";
        c.atStart(*this, n);
        frame();
        c.afterAFrame(*this, n);
        // Long enough for the slowest preset in the table. Whatever the entrance changed, the
        // element must end at the same resting state.
        run(1.5f);
        expectNear(pos(n), {0, 0, 0});
        expectNear(scale(n), {1, 1, 1});
        EXPECT_FLOAT_EQ(alpha(n), 1.0f);
        engine.destroy(panel);
    }
    EXPECT_FALSE(log::contains(kTweenMissing));
}

TEST_F(PanelTest, HidingGoesBackFromTheLastGroupAndItsLastElement) {
    makePanel({"group_a", "group_b"}, 2);
    view->Show();
    run(2.0f);
    ASSERT_EQ(finishes, 1);
    view->Hide();
    EXPECT_TRUE(blocks(panel));
    run(0.125f);
    // Tested for inequality and not for "smaller", so the check holds whether the exit first
    // swells the element or shrinks it at once.
    EXPECT_NE(scale("group_b/1").x, 1.0f);      // the last element leaves first...
    expectNear(scale("group_b/0"), {1, 1, 1});  // ...the first a quarter second later
    expectNear(scale("group_a/1"), {1, 1, 1});
    run(0.25f);
    EXPECT_NE(scale("group_b/0").x, 1.0f);
    expectNear(scale("group_a/1"), {1, 1, 1});
    // The first group waits for the second to be gone (0.25 + 0.7 s).
    run(0.5625f);
    expectNear(scale("group_a/1"), {1, 1, 1});
    run(0.125f);
    EXPECT_NE(scale("group_a/1").x, 1.0f);
    EXPECT_EQ(finishes, 1);
    // Ends at 2.0625 s. The first group started near 0.95 s, its second leaver a quarter second
    // later, and 0.7 s more puts the end near 1.9 s.
    run(1.0f);
    EXPECT_EQ(finishes, 2);
    for (auto& [name, o] : items) expectNear(o->transform().localScale(), {0, 0, 0});
    EXPECT_FLOAT_EQ(alphaOf(panel), 0.0f);
    EXPECT_FALSE(blocks(panel));
    EXPECT_FALSE(view->isShowing());
}

TEST_F(PanelTest, AnEmptyLastGroupEndsTheHideAtOnceWithoutFinishing) {
    build([&] {
        panel = node("Panel", root);
        items["a"] = element("a", node("group_a", panel));
        node("group_b", panel);
        view = panel->addComponent<ViewDisplay>();
        // Starts the panel visible, so that Hide() can be called without a show before it and
        // finishes counts only what the hide reports.
        view->HideAtStart = false;
        view->finishDelegate.addListener([this] { ++finishes; });
    });
    // The empty group still gets an entry of its own. The hide begins at the highest index, so it
    // meets group 1 before it can reach the element in group 0.
    ASSERT_EQ(view->viewItems.size(), 2u);
    view->Hide();
    run(1.0f);
    EXPECT_EQ(finishes, 0);
    expectNear(scale("a"), {1, 1, 1});
    EXPECT_FLOAT_EQ(alphaOf(panel), 1.0f);
    EXPECT_TRUE(log::contains("group 1 has no element; the hide stops there"));
}

TEST_F(PanelTest, AFirstGroupWithoutElementsTakesEveryChildOfThePanel) {
    build([&] {
        panel = node("Panel", root);
        node("group_a", panel);
        items["free"] = element("free", panel);
        view = panel->addComponent<ViewDisplay>();
    });
    // The empty group is replaced by an entry holding the panel's direct children in their order:
    // group_a at index 0, the loose element at index 1.
    ASSERT_EQ(view->viewItems.size(), 1u);
    // The group node itself and the loose element.
    ASSERT_EQ(view->viewItems[0].itemInfos.size(), 2u);
    EXPECT_TRUE(view->viewItems[0].itemInfos[1].go == at("free"));
}

TEST_F(PanelTest, AMissingTweenStopsTheShowButNotTheHide) {
    // Move groups with an unknown preset number have blank descriptions.
    makePanel({"group_move", "group_b"}, 2, [](ViewDisplay& v) { v.defaultAnimIndex = 7; });
    view->Show();
    run(2.0f);
    EXPECT_EQ(log::count(kTweenMissing), 1u);
    EXPECT_EQ(finishes, 0);
    EXPECT_FLOAT_EQ(alpha("group_b/0"), 0.0f);  // never reached

    // Cleared so that the message found below can only come from the hide.
    log::clear();
    view->Hide();
    // Group_b needs 0.25 + 0.7 = 0.95 s to leave. One second is enough only because group_move,
    // having no tween, adds no time of its own.
    run(1.0f);
    EXPECT_TRUE(log::contains(std::string(kTweenMissing) + " :group_move/0"));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(blocks(panel));
}

TEST_F(PanelTest, TheNextGroupCanWaitForTheLastElementToArrive) {
    makePanel({"group_a", "group_b"}, 1, [](ViewDisplay& v) { v.playNextGroupWhenFinish = true; });
    view->Show();
    // The single element of group_a arrives at 0.7 s, between this check and the next. Without the
    // flag group_b would begin as soon as that element set off, which is right at the start.
    run(0.625f);
    EXPECT_FLOAT_EQ(alpha("group_b/0"), 0.0f);
    run(0.125f);
    EXPECT_FLOAT_EQ(alpha("group_b/0"), 1.0f);
    run(0.75f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PanelTest, CollidersAreSwitchedBelowThePanelButNestedPanelsKeepTheirOwn) {
    BoxCollider2D* own = nullptr;
    BoxCollider2D* deep = nullptr;
    BoxCollider2D* nested = nullptr;
    BoxCollider2D* nestedSelf = nullptr;
    makePanel({"group_a"}, 1, [&](ViewDisplay&) {
        own = at("group_a/0")->addComponent<BoxCollider2D>();
        deep = element("deep", element("mid", at("group_a/0")))->addComponent<BoxCollider2D>();
        GameObject* inner = element("Inner", at("group_a/0"));
        nestedSelf = inner->addComponent<BoxCollider2D>();
        // The inner panel is kept from hiding itself at the start. Its colliders therefore stay on
        // unless the outer panel reaches into it, which is what the checks below watch for.
        inner->addComponent<ViewDisplay>()->HideAtStart = false;
        nested = element("InnerButton", inner)->addComponent<BoxCollider2D>();
    });
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(deep->enabled());
    EXPECT_TRUE(nested->enabled());
    EXPECT_TRUE(nestedSelf->enabled());

    // Switched off by hand, because an enabled collider could not reveal an outer show that
    // wrongly turns it on.
    nested->setEnabled(false);
    view->Show();
    EXPECT_FALSE(own->enabled());
    run(1.0f);
    ASSERT_EQ(finishes, 1);
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(deep->enabled());
    EXPECT_FALSE(nested->enabled());

    // Called on a nested panel itself, its own colliders are switched.
    ViewDisplay::ColliderEnable(&nested->gameObject().parent()->transform(), true);
    EXPECT_TRUE(nested->enabled());
    // The item display's version of the switch has to stop at nested panels in the same way.
    ViewItemDisplay::ColliderEnable(&panel->transform(), false);
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(nested->enabled());
}

TEST_F(PanelTest, AGroupWhoseLastElementWasDestroyedStillHandsOverToTheNext) {
    makePanel({"group_a", "group_b"}, 2);
    // The handover to the next group is tied to the last element setting off, so exactly that one
    // is removed. Its entry in items is stale from here on and must not be read.
    engine.destroy(at("group_a/1"));
    view->Show();
    run(2.0f);
    EXPECT_EQ(finishes, 1);
    expectNear(scale("group_b/1"), {1, 1, 1});
    EXPECT_FLOAT_EQ(alpha("group_b/1"), 1.0f);
}

TEST_F(PanelTest, ANewShowOrHideTakesOverFromTheChainStillRunning) {
    BoxCollider2D* button = nullptr;
    makePanel({"group_a", "group_b", "group_fade"}, 2,
              [&](ViewDisplay&) { button = at("group_b/0")->addComponent<BoxCollider2D>(); });
    view->Show();
    // Group_a has set off completely and group_b has begun at 0.25 s, so the hide meets a chain
    // with groups still to come.
    run(0.3125f);
    view->Hide();
    run(5.0f);
    // Only the hide finished; the panel is hidden and out of touch.
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(alphaOf(panel), 0.0f);
    EXPECT_FALSE(button->enabled());
    EXPECT_FLOAT_EQ(alpha("group_fade/1"), 0.0f);

    view->Hide();
    run(0.5f);
    view->Show();
    run(5.0f);
    // One finish from the first hide and one from this show. The hide cut off after half a second
    // reports nothing.
    EXPECT_EQ(finishes, 2);
    EXPECT_TRUE(view->isShowing());
    EXPECT_TRUE(button->enabled());
    for (auto& [name, o] : items) {
        expectNear(o->transform().localScale(), {1, 1, 1});
        EXPECT_FLOAT_EQ(alphaOf(o), 1.0f) << name;
    }
}

TEST_F(PanelTest, HidingAtOnceStopsAShowHalfWay) {
    makePanel({"group_a", "group_fade"}, 2);
    view->Show();
    // Group_fade began at 0.25 s, so it is 0.125 s into its fade when the panel is hidden.
    run(0.375f);
    ASSERT_GT(alpha("group_fade/0"), 0.0f);
    view->HideImmediately();
    run(3.0f);
    for (auto& [name, o] : items) EXPECT_FLOAT_EQ(alphaOf(o), 0.0f) << name;
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(blocks(panel));
    // The panel's own alpha is left as it was.
    EXPECT_FLOAT_EQ(alphaOf(panel), 1.0f);
}

TEST_F(PanelTest, InstantStepsShowAndHideEveryGroupAtOnce) {
    makePanel({"group_a", "group_move"}, 2);
    // ShowNext() and HideNext() start from currentIndex, which has to be set by hand here as
    // Show() and Hide() are not used: 0 to go forward, 1 to go back from the last group.
    view->currentIndex = 0;
    view->ShowNext(true);
    EXPECT_EQ(finishes, 1);
    for (auto& [name, o] : items) {
        EXPECT_FLOAT_EQ(alphaOf(o), 1.0f) << name;
        expectNear(o->transform().localScale(), {1, 1, 1});
    }
    view->currentIndex = 1;
    view->HideNext(true);
    EXPECT_EQ(finishes, 2);
    expectNear(scale("group_a/0"), {0, 0, 0});
    // An instant hide still leaves the elements in their exit state, here x = -1970 instead of the
    // resting 150.
    expectNear(pos("group_move/1"), {-1970, 0, 0});
    EXPECT_EQ(tween::runningCount(), 0);
}

TEST_F(PanelTest, ThePanelGoesToItsParentsOriginUnlessToldNot) {
    for (bool useStartPos : {true, false}) {
        build([&] {
            panel = node("Panel", root);
            panel->transform().setAnchoredPosition({300, 200});
            element("c", panel);
            view = panel->addComponent<ViewDisplay>();
            // Set before the panel wakes, since the position is already checked right after
            // build() with no show in between.
            view->UseStartPos = useStartPos;
        });
        expectNear(panel->transform().anchoredPosition3D(), useStartPos ? Vec3{0, 0, 0} : Vec3{300, 200, 0});
    }
}

TEST_F(PanelTest, TheShowSoundAndTheEffectsBelowThePanel) {
    ParticleSystem* ps = nullptr;
    makePanel({"group_a"}, 1, [&](ViewDisplay& v) {
        v.SoundDelayTime = 0.25f;
        ps = GameObject::createUI("fx", &v.gameObject())->addComponent<ParticleSystem>();
        // Keeps the effect from playing by itself, so that isPlaying() reflects only what the
        // panel does.
        ps->playOnAwake = false;
    });
    view->Show();
    EXPECT_FALSE(ps->isPlaying());
    run(0.1875f);
    EXPECT_TRUE(sounds().empty());
    // The only element has set off: the show is over and the effects play.
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(ps->isPlaying());
    // The clock reaches 0.3125 s and passes the delay of 0.25 s. The sound counts from Show() and
    // still comes although the show has already reported its end.
    run(0.125f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"chuxian"});
    view->Hide();
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(PanelTest, TheControllerShowsAndHidesThePanelOnItsObject) {
    makePanel({"group_a"}, 1);
    auto* controller = panel->addComponent<ViewController>();
    engine.sendMessage(panel, "Play");
    run(1.0f);
    EXPECT_EQ(finishes, 1);
    controller->End();
    run(1.0f);
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(view->isShowing());

    // An object without a ViewDisplay: Play() has to leave a log entry naming the object and
    // return.
    GameObject* lonely = node("Lonely", root);
    lonely->addComponent<ViewController>()->Play();
    EXPECT_TRUE(log::contains("ViewController.Play on \"Lonely\": no ViewDisplay"));
}
