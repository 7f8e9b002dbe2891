// Showing and hiding one element: the fresh state, the one-slot request
// queue, the kinds and their sounds, staggering, the object switch, the
// effects, touches and the immediate forms.
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/canvas.h"
#include "ui/views/DefaultUIAnim.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "views_fixture.h"

#include <functional>

using namespace fl;
using fltest::expectNear;
using fltest::ViewsTest;

namespace {

// Builds displays on one shared canvas. The displays made by display() report to the same finishes
// counter, so a test with two of them sees the sum.
struct ItemDisplayTest : ViewsTest {
    GameObject* root = nullptr;
    int finishes = 0;

    ItemDisplayTest() { build([&] { root = canvas(); }); }

    // A display on a new 100 x 100 element at (30, 40), set up by `setup`
    // before it wakes.
    ViewItemDisplay* display(const std::function<void(ViewItemDisplay&)>& setup = {}, const std::string& name = "Item") {
        ViewItemDisplay* d = nullptr;
        build([&] {
            // The resting place is off the origin on both axes, so a display that returned to (0,
            // 0) instead of its own place would be noticed.
            GameObject* o = element(name, root, {30, 40});
            d = o->addComponent<ViewItemDisplay>();
            // Runs while the object is still being built. A setup may add children, colliders or
            // effects here, and the display finds them when it wakes.
            if (setup) setup(*d);
            d->finishDelegate.addListener([this] { ++finishes; });
        });
        return d;
    }
    static GameObject& obj(ViewItemDisplay* d) { return d->gameObject(); }
    static Vec3 scaleOf(const GameObject& o) { return o.transform().localScale(); }
    static Vec3 posOf(const GameObject& o) { return o.transform().anchoredPosition3D(); }
    static int count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }
};

}  // namespace

TEST_F(ItemDisplayTest, AFreshDisplayIsHiddenAndShowPopsItInWithItsSound) {
    ViewItemDisplay* d = display();
    GameObject& o = obj(d);
    EXPECT_FLOAT_EQ(alphaOf(&o), 0.0f);
    EXPECT_FALSE(blocks(&o));
    EXPECT_FALSE(d->isShowing());

    d->Show();
    EXPECT_TRUE(d->isShowing());
    EXPECT_TRUE(d->isAnimPlaying);
    EXPECT_FLOAT_EQ(alphaOf(&o), 1.0f);
    EXPECT_TRUE(blocks(&o));
    expectNear(scaleOf(o), {0, 0, 0});

    frame();  // 0.0625 s: the sound waits 0.1 s
    EXPECT_TRUE(sounds().empty());
    // The second frame ends at 0.125 s and so passes the delay of 0.1 s.
    frame();
    EXPECT_EQ(sounds(), std::vector<std::string>{"按钮弹出"});

    // Completes half a second since Show(), which is 0.5 / 0.7 or about 71% of the way through the
    // entrance.
    run(0.5f - 0.125f);
    const float grown = tween::evaluate(tween::Ease::OutBack, 0.5f / 0.7f);
    EXPECT_GT(grown, 1.0f);  // the pop swings past the resting size
    EXPECT_NEAR(scaleOf(o).x, grown, 1e-3f);
    EXPECT_EQ(finishes, 0);
    // At 0.75 s the entrance of 0.7 s is over, and the overshoot has settled back to the resting
    // size.
    run(0.25f);
    expectNear(scaleOf(o), {1, 1, 1});
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(d->isAnimPlaying);
    expectNear(posOf(o), {30, 40, 0});
}

TEST_F(ItemDisplayTest, AHideLeavesTheElementInvisibleAndOutOfTouch) {
    ViewItemDisplay* d = display();
    // Makes the display visible without reporting a finish, so the single finish counted at the
    // end belongs to the hide.
    d->ShowImmediately();
    d->Hide();
    EXPECT_FALSE(d->isShowing());
    run(0.375f);
    EXPECT_TRUE(blocks(&obj(d)));  // still taking touches on the way out
    run(0.375f);
    expectNear(scaleOf(obj(d)), {0, 0, 0});
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 0.0f);
    EXPECT_FALSE(blocks(&obj(d)));
    EXPECT_EQ(finishes, 1);
}

TEST_F(ItemDisplayTest, RequestsDuringAnAnimationWaitAndOnlyTheLatestRuns) {
    // Each row gives the requests made while a first show runs. finishesAtEnd is 2 throughout: the
    // running show and the one request that survives the queue.
    struct Case {
        const char* name;
        std::vector<char> during;  // 'S' show, 'H' hide, after a first show
        bool showingAtEnd;
        int finishesAtEnd;
    };
    const Case cases[] = {
        {"hide during show", {'H'}, false, 2},
        {"three shows and a hide", {'S', 'S', 'S', 'H'}, false, 2},
        {"collapsing into a show", {'H', 'S', 'H', 'S'}, true, 2},
        {"shows only", {'S', 'S'}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The displays of earlier rows stay on the canvas, and the counter is shared, so it starts
        // again from zero for the new one.
        finishes = 0;
        ViewItemDisplay* d = display({}, c.name);
        d->Show();
        run(0.25f);
        // The requests are made within one frame, a quarter second into the show. With H, S, H, S
        // each request pushes out the one waiting before it, and only the last S is left.
        for (char r : c.during) r == 'S' ? d->Show() : d->Hide();
        // The running show goes on undisturbed.
        EXPECT_TRUE(d->isShowing());
        // The clock reaches 0.75 s. The first show ended at 0.7 s and the waiting request was
        // started in the same step, so the queue is empty while an animation is playing.
        run(0.5f);
        EXPECT_EQ(finishes, 1);
        // The latest request has started; the others are gone.
        EXPECT_TRUE(d->isAnimPlaying);
        EXPECT_TRUE(d->actions.empty());
        EXPECT_EQ(d->isShowing(), c.showingAtEnd);
        run(1.0f);
        EXPECT_EQ(finishes, c.finishesAtEnd);
        EXPECT_FALSE(d->isAnimPlaying);
        EXPECT_EQ(d->isShowing(), c.showingAtEnd);
        expectNear(scaleOf(obj(d)), c.showingAtEnd ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
    }
}

TEST_F(ItemDisplayTest, AShowDuringAHideRunsWhenTheHideEnds) {
    ViewItemDisplay* d = display();
    d->ShowImmediately();
    d->Hide();
    run(0.375f);
    d->Show();
    // A waiting request does not change the state. isShowing() turns only when the show is taken
    // from the queue.
    EXPECT_FALSE(d->isShowing());
    run(0.375f);  // the hide is over, the show starts from nothing
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(d->isShowing());
    EXPECT_TRUE(d->isAnimPlaying);
    run(0.75f);
    EXPECT_EQ(finishes, 2);
    expectNear(scaleOf(obj(d)), {1, 1, 1});
    EXPECT_TRUE(blocks(&obj(d)));
}

TEST_F(ItemDisplayTest, ShowWithTheCheckSkipsAShowingDisplayWithoutItReplays) {
    ViewItemDisplay* d = display();
    d->Show();
    run(0.75f);
    sounds();
    // With true the call is dropped when the display is already in the wanted state, so no
    // animation starts and no finish is reported.
    d->Show(true);
    EXPECT_FALSE(d->isAnimPlaying);
    expectNear(scaleOf(obj(d)), {1, 1, 1});

    d->Show(false);
    EXPECT_TRUE(d->isAnimPlaying);
    expectNear(scaleOf(obj(d)), {0, 0, 0});  // from the offset state again
    run(0.75f);
    EXPECT_EQ(finishes, 2);
    // The recorder keeps the sounds of the whole test: one from the first show, one from the
    // replay and none from the skipped call.
    EXPECT_EQ(count(sounds(), "按钮弹出"), 2);

    d->Hide(false);
    run(0.75f);
    d->Hide(true);
    EXPECT_FALSE(d->isAnimPlaying);
    // Two shows and one hide ran to their end. The checked hide found the display already hidden
    // and did nothing.
    EXPECT_EQ(finishes, 3);
}

TEST_F(ItemDisplayTest, TheInTimeReplacesOnlyAMoveDuration) {
    // Both kinds get an inAnimTime of 0.2 s. The move then rests before a quarter second has
    // passed, while the scale keeps its 0.7 s and is still running.
    struct Case {
        DisplayAnimType kind;
        bool atRestAfterQuarterSecond;
    };
    const Case cases[] = {{DisplayAnimType::Move, true}, {DisplayAnimType::Scale, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ViewItemDisplay* d = display([&](ViewItemDisplay& v) {
            v.displayAnimType = c.kind;
            v.inAnimTime = 0.2f;
        });
        d->Show();
        run(0.125f);
        EXPECT_TRUE(d->isAnimPlaying);
        run(0.125f);
        EXPECT_EQ(!d->isAnimPlaying, c.atRestAfterQuarterSecond);
        // Holds for both rows, for different reasons: the move has arrived, and the scale never
        // left its place.
        expectNear(posOf(obj(d)), {30, 40, 0});
        if (!c.atRestAfterQuarterSecond) {
            EXPECT_LT(scaleOf(obj(d)).x, 1.0f);
        }
        run(0.5f);
        EXPECT_FALSE(d->isAnimPlaying);
        // The hide keeps the preset's duration.
        d->Hide();
        // Still playing at 0.625 s and done at 0.75 s, for the move as well. Had inAnimTime
        // reached the exit, the move would be gone after 0.2 s.
        run(0.625f);
        EXPECT_TRUE(d->isAnimPlaying);
        run(0.125f);
        EXPECT_FALSE(d->isAnimPlaying);
        engine.destroy(&obj(d));
    }
}

TEST_F(ItemDisplayTest, EachKindEntersWithItsPresetAndItsSound) {
    // The state expected right after Show(), before a frame has passed. The element rests at (30,
    // 40), and a move replaces only the coordinate it travels along: MoveUp starts at (30, 1130).
    // A null sound means that the kind enters silently.
    struct Case {
        DisplayAnimType kind;
        Vec3 startPos;
        Vec3 startScale;
        float startAlpha;
        const char* sound;
    };
    const Case cases[] = {
        {DisplayAnimType::Move, {-1970, 40, 0}, {1, 1, 1}, 1, "daojuchuxian"},
        {DisplayAnimType::Move2, {-1970, 40, 0}, {1, 1, 1}, 1, "daojuchuxian"},
        {DisplayAnimType::MoveUp, {30, 1130, 0}, {1, 1, 1}, 1, "daojuchuxian"},
        {DisplayAnimType::MoveDown, {30, -1130, 0}, {1, 1, 1}, 1, "daojuchuxian"},
        {DisplayAnimType::MoveRight, {1970, 40, 0}, {1, 1, 1}, 1, "daojuchuxian"},
        {DisplayAnimType::Fade, {30, 40, 0}, {1, 1, 1}, 0, nullptr},
        {DisplayAnimType::FadeFast, {30, 40, 0}, {1, 1, 1}, 0, nullptr},
        {DisplayAnimType::Scale, {30, 40, 0}, {0, 0, 0}, 1, "按钮弹出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The cast relies on the fixture having installed a Recorder as the audio backend. It is
        // cleared for each kind, because the check below compares the complete list of sounds.
        auto& rec = static_cast<audio::Recorder&>(audio::engine().backend());
        rec.clear();
        ViewItemDisplay* d = display([&](ViewItemDisplay& v) { v.displayAnimType = c.kind; });
        d->Show();
        expectNear(posOf(obj(d)), c.startPos);
        expectNear(scaleOf(obj(d)), c.startScale);
        EXPECT_FLOAT_EQ(alphaOf(&obj(d)), c.startAlpha);
        // Move2 starts from the same place as Move, so its half turn is what tells the two apart.
        if (c.kind == DisplayAnimType::Move2) expectNear(obj(d).transform().localEulerAngles(), {180, 0, 0});
        run(1.5f);
        expectNear(posOf(obj(d)), {30, 40, 0});
        expectNear(scaleOf(obj(d)), {1, 1, 1});
        EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 1.0f);
        EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        engine.destroy(&obj(d));
    }
}

TEST_F(ItemDisplayTest, AChosenSoundPlaysAtOnceAndANegativeDelaySilencesTheDefault) {
    ViewItemDisplay* named = display([](ViewItemDisplay& v) { v.SoundName = "chuxian"; }, "Named");
    named->Show();
    // One frame is 0.0625 s, less than the 0.1 s for which a default sound would wait.
    frame();
    EXPECT_EQ(sounds(), std::vector<std::string>{"chuxian"});
    ViewItemDisplay* quiet = display([](ViewItemDisplay& v) { v.SoundDelayTime = -1; }, "Quiet");
    quiet->Show();
    run(0.5f);
    // Still the one entry from the first display. Half a second is well past the default delay, so
    // the second display has stayed silent and is not merely late.
    EXPECT_EQ(sounds(), std::vector<std::string>{"chuxian"});
}

TEST_F(ItemDisplayTest, ElementsAreStaggeredOnShowAndLeaveTogetherOnHide) {
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    ViewItemDisplay* d = display([&](ViewItemDisplay& v) {
        b = element("B", root, {200, 0});
        c = element("C", root, {400, 0});
        // With DIY the elements and both animations come from viewItem as filled in below, not
        // from a preset.
        v.displayAnimType = DisplayAnimType::DIY;
        v.viewItem.itemGameObjects = {b, c};
        v.viewItem.inAnim = DefaultUIAnim::ScaleInAnim();
        v.viewItem.outAnim = DefaultUIAnim::ScaleOutAnim();
        // On show the delay adds up along the list: the elements set off at 0.3, 0.6 and 0.9 s. On
        // hide they share one wait of 0.3 s.
        v.delayTime = 0.3f;
    });
    // The display's own object joins the list after the scene's elements.
    ASSERT_EQ(d->viewItem.itemInfos.size(), 3u);
    GameObject* a = &obj(d);
    const std::vector<GameObject*> order{b, c, a};
    EXPECT_TRUE(d->viewItem.itemInfos[2].go == a);

    d->Show();
    // Tells which elements have set off. They wait at zero size, so a positive scale means that
    // the animation has begun.
    auto grown = [&] {
        std::vector<bool> g;
        for (GameObject* o : order) g.push_back(scaleOf(*o).x > 0);
        return g;
    };
    run(0.25f);
    EXPECT_EQ(grown(), (std::vector<bool>{false, false, false}));
    run(0.125f);  // 0.375
    EXPECT_EQ(grown(), (std::vector<bool>{true, false, false}));
    run(0.3125f);  // 0.6875
    EXPECT_EQ(grown(), (std::vector<bool>{true, true, false}));
    run(0.25f);  // 0.9375
    EXPECT_EQ(grown(), (std::vector<bool>{true, true, true}));
    // All three are on their way, but unlike a panel the item display reports its end only when
    // the last element has arrived, at 0.9 + 0.7 = 1.6 s.
    EXPECT_EQ(finishes, 0);
    run(0.6875f);  // 1.625: the last one has arrived
    EXPECT_EQ(finishes, 1);

    d->Hide();
    run(0.25f);
    for (GameObject* o : order) expectNear(scaleOf(*o), {1, 1, 1});
    run(0.125f);
    for (GameObject* o : order) EXPECT_NE(scaleOf(*o).x, 1.0f);
    EXPECT_NEAR(scaleOf(*b).x, scaleOf(*a).x, 1e-6f);
    // Completes 1.0 s since Hide(): the shared wait of 0.3 s and the exit of 0.7 s.
    run(0.625f);
    EXPECT_EQ(finishes, 2);
    for (GameObject* o : order) expectNear(scaleOf(*o), {0, 0, 0});
}

TEST_F(ItemDisplayTest, ASwitchedObjectGoesOffAfterAHideAndStaysOnWhenShownAgainSoon) {
    ViewItemDisplay* d = display([](ViewItemDisplay& v) { v.ChangeGOActive = true; });
    EXPECT_FALSE(obj(d).activeSelf());  // hidden at creation
    d->Show();
    EXPECT_TRUE(obj(d).activeSelf());
    run(0.75f);
    d->Hide();
    // The object is switched off 1.5 s after Hide() is called, counted from the call and not from
    // the end of the exit at 0.7 s. It is still on at 1.4375 s and off at 1.5625 s.
    run(1.4375f);
    EXPECT_TRUE(obj(d).activeSelf());
    run(0.125f);
    EXPECT_FALSE(obj(d).activeSelf());

    // Shown again within 1.5 s of a hide: the planned switch-off is called off.
    d->Show();
    run(0.75f);
    d->Hide();
    // The exit is over but the switch-off is still half a second away, so the new show runs at
    // once and has to cancel it.
    run(1.0f);
    d->Show();
    // Runs well past the moment at which the cancelled switch-off was due.
    run(2.0f);
    EXPECT_TRUE(d->isShowing());
    EXPECT_TRUE(obj(d).activeSelf());
    EXPECT_TRUE(obj(d).activeInHierarchy());

    // The same for the immediate forms.
    d->Hide();
    // Here the exit itself is still running, so the immediate show must end it as well as cancel
    // the switch-off.
    run(0.5f);
    d->ShowImmediately();
    run(2.0f);
    EXPECT_TRUE(obj(d).activeSelf());
    // The immediate hide switches the object off within the call, without the wait of 1.5 s.
    d->HideImmediately();
    EXPECT_FALSE(obj(d).activeSelf());
}

TEST_F(ItemDisplayTest, EffectsStartASecondAfterAShowAndAHideStopsThemForGood) {
    ParticleSystem* ps = nullptr;
    ViewItemDisplay* d = display([&](ViewItemDisplay& v) {
        GameObject* fx = GameObject::createUI("Sparkles", &v.gameObject());
        ps = fx->addComponent<ParticleSystem>();
    });
    ASSERT_EQ(d->particles.size(), 1u);
    // The effect's object is switched off as a whole, so nothing of it can be seen before its
    // start is due.
    EXPECT_FALSE(ps->gameObject().activeSelf());
    EXPECT_FALSE(ps->isPlaying());

    d->Show();
    run(0.9375f);
    EXPECT_FALSE(ps->gameObject().activeSelf());
    run(0.125f);
    EXPECT_TRUE(ps->gameObject().activeSelf());
    EXPECT_TRUE(ps->isPlaying());

    d->Hide();
    EXPECT_FALSE(ps->gameObject().activeSelf());
    EXPECT_FALSE(ps->isPlaying());

    // A hide within the second after a show calls the start off.
    run(1.0f);
    d->Show();
    run(0.5f);
    // This hide is queued behind the running show and starts when that ends at 0.7 s. That is
    // still before the effects are due at 1 s, so they must not appear afterwards.
    d->Hide();
    run(2.0f);
    EXPECT_FALSE(ps->gameObject().activeSelf());
    EXPECT_FALSE(ps->isPlaying());

    d->ShowImmediately();
    // Even after an immediate show the effects wait their second.
    run(1.0625f);
    EXPECT_TRUE(ps->isPlaying());
    d->HideImmediately();
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ItemDisplayTest, CollidersFollowTheShownStateButANestedPanelKeepsItsOwn) {
    BoxCollider2D* own = nullptr;
    BoxCollider2D* nested = nullptr;
    ViewItemDisplay* d = display([&](ViewItemDisplay& v) {
        own = element("Button", &v.gameObject())->addComponent<BoxCollider2D>();
        GameObject* panel = element("Panel", &v.gameObject());
        ViewDisplay* p = panel->addComponent<ViewDisplay>();
        // Leaves the inner panel visible from the start, so its collider is on unless the outer
        // display wrongly switches it off.
        p->HideAtStart = false;
        nested = element("Inner", panel)->addComponent<BoxCollider2D>();
    });
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(nested->enabled());
    d->Show();
    EXPECT_FALSE(own->enabled());  // only once the show has ended
    run(0.75f);
    EXPECT_TRUE(own->enabled());
    // Set against what the outer show is about to do. If it crossed into the inner panel, the
    // collider would come back on.
    nested->setEnabled(false);
    d->Hide();
    run(0.75f);
    EXPECT_FALSE(own->enabled());
    d->ShowImmediately();
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(nested->enabled());
}

TEST_F(ItemDisplayTest, AnImmediateFormDuringARequestEndsItAndTheQueueMovesOn) {
    ViewItemDisplay* d = display();
    d->Show();
    run(0.25f);
    // Interrupts the show a quarter second in. The cut-off animation reports no finish, and its
    // tween must not bring the element back during the next second.
    d->HideImmediately();
    EXPECT_FALSE(d->isAnimPlaying);
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 0.0f);
    run(1.0f);
    EXPECT_EQ(finishes, 0);
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 0.0f);
    // Not stuck: the next request runs at once.
    d->Show();
    EXPECT_TRUE(d->isShowing());
    run(0.75f);
    EXPECT_EQ(finishes, 1);

    // A request waiting behind the interrupted one starts right away.
    d->Hide();
    run(0.25f);
    d->Show();
    // Ends the running hide, which frees the queue, and the show waiting in it starts within the
    // same call. That is why an animation is playing right after an immediate form.
    d->ShowImmediately();
    EXPECT_TRUE(d->isAnimPlaying);  // the waiting show
    EXPECT_TRUE(d->actions.empty());
    run(0.75f);
    EXPECT_FALSE(d->isAnimPlaying);
    EXPECT_TRUE(d->isShowing());
    expectNear(scaleOf(obj(d)), {1, 1, 1});
}

TEST_F(ItemDisplayTest, TheImmediateFormsNeitherMoveNorScaleTheElement) {
    ViewItemDisplay* d = display([](ViewItemDisplay& v) { v.displayAnimType = DisplayAnimType::Move; });
    // Changed after the display has woken, so these values differ from the resting state it
    // remembered then. The immediate forms must leave them alone.
    obj(d).transform().setLocalScale({2, 2, 1});
    obj(d).transform().setAnchoredPosition({-500, 7});
    d->ShowImmediately();
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 1.0f);
    EXPECT_TRUE(blocks(&obj(d)));
    d->HideImmediately();
    expectNear(scaleOf(obj(d)), {2, 2, 1});
    expectNear(posOf(obj(d)), {-500, 7, 0});
    // The next animated show brings it back to where it rested.
    d->Show();
    run(0.75f);
    // The entrance aims at the place remembered from waking, (30, 40), and not at the place where
    // the element stood when Show() was called.
    expectNear(posOf(obj(d)), {30, 40, 0});
}

TEST_F(ItemDisplayTest, AnItemWithNothingToAnimateEndsAtOnce) {
    // DIY without animations leaves nothing to wait for. The finish is reported inside Show() and
    // Hide() themselves, which is why no frame is run in this test.
    ViewItemDisplay* d = display([](ViewItemDisplay& v) { v.displayAnimType = DisplayAnimType::DIY; });
    d->Show();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(d->isAnimPlaying);
    EXPECT_TRUE(blocks(&obj(d)));
    d->Hide();
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(blocks(&obj(d)));
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 0.0f);
}

TEST_F(ItemDisplayTest, VanishedElementsAreDroppedBeforeEachStep) {
    GameObject* b = nullptr;
    ViewItemDisplay* d = display([&](ViewItemDisplay& v) {
        b = element("B", root, {200, 0});
        v.displayAnimType = DisplayAnimType::DIY;
        v.viewItem.itemGameObjects = {b};
        v.viewItem.inAnim = DefaultUIAnim::ScaleInAnim();
        v.viewItem.outAnim = DefaultUIAnim::ScaleOutAnim();
    });
    // The element disappears after it was taken into the list. Show() has to drop it before
    // starting the step, leaving only the display's own object.
    engine.destroy(b);
    d->Show();
    EXPECT_EQ(d->viewItem.itemInfos.size(), 1u);
    run(0.75f);
    EXPECT_EQ(finishes, 1);
    expectNear(scaleOf(obj(d)), {1, 1, 1});
}

TEST_F(ItemDisplayTest, ABackgroundDisplayGoesInAndOutWithItsFront) {
    // Built first, because the setup of the front display needs the pointer.
    ViewItemDisplay* bg = display({}, "Back");
    ViewItemDisplay* front = display([&](ViewItemDisplay& v) { v.bgView = bg; }, "Front");
    front->Show();
    EXPECT_TRUE(bg->isShowing());
    EXPECT_TRUE(front->isShowing());
    run(0.75f);
    // Both displays report to the same counter, one finish from the back and one from the front.
    EXPECT_EQ(finishes, 2);
    front->Hide();
    EXPECT_FALSE(bg->isShowing());
    run(0.75f);
    EXPECT_FLOAT_EQ(alphaOf(&obj(bg)), 0.0f);

    // A background that leads back to the display itself is not followed.
    front->bgView = front;
    front->Show();
    EXPECT_TRUE(front->isShowing());
    EXPECT_TRUE(log::contains("its background display leads back to itself"));
}

TEST_F(ItemDisplayTest, OutsideTheQueueTheStepsWaitTheOffsetAndLeaveTheStateAlone) {
    ViewItemDisplay* d = display();
    // The float picks the overload that takes a time offset, while a bool picks the one with the
    // check. A literal without the f suffix would not name either type exactly.
    d->Show(0.5f);
    EXPECT_FALSE(d->isShowing());
    EXPECT_FALSE(d->isAnimPlaying);
    // The element is already opaque but waits at zero size, so nothing is seen until the offset
    // has passed.
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 1.0f);
    run(0.4375f);
    expectNear(scaleOf(obj(d)), {0, 0, 0});
    run(0.125f);
    EXPECT_GT(scaleOf(obj(d)).x, 0.0f);
    // The clock reaches 1.3125 s, past the end at 0.5 + 0.7 = 1.2 s. The finish is reported even
    // though the queue was not involved.
    run(0.75f);
    EXPECT_EQ(finishes, 1);

    d->Hide(0.25f);
    EXPECT_FALSE(d->isShowing());
    run(0.1875f);
    expectNear(scaleOf(obj(d)), {1, 1, 1});
    // Completes one second, just past the offset of 0.25 s and the exit of 0.7 s.
    run(0.8125f);
    expectNear(scaleOf(obj(d)), {0, 0, 0});
    EXPECT_EQ(finishes, 2);
}

TEST_F(ItemDisplayTest, InstantStepsEndAtOnce) {
    ViewItemDisplay* d = display();
    // The first argument asks for the end state without animation. The scale is right and the
    // finish is counted before a frame has run.
    d->ShowNext(true, 0);
    expectNear(scaleOf(obj(d)), {1, 1, 1});
    EXPECT_EQ(finishes, 1);
    d->HideNext(true, 0);
    expectNear(scaleOf(obj(d)), {0, 0, 0});
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 0.0f);
    EXPECT_EQ(finishes, 2);
    // The instant steps must not leave tweens behind that would write to the element later.
    EXPECT_EQ(tween::runningCount(), 0);
}

TEST_F(ItemDisplayTest, AnElementRaisedWhileItEntersReturnsToItsPlaceAfterwards) {
    ViewItemDisplay* d = display([](ViewItemDisplay& v) { v.isAnimOnTop = true; });
    d->Show();
    // The element is raised through the sorting of a canvas on its own object, so that canvas must
    // be there once Show() returns. It stays after the entrance, and only its sorting is put back.
    auto* c = obj(d).getComponent<ui::Canvas>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->overrideSorting);
    EXPECT_EQ(c->sortingOrder, 88);
    run(0.75f);
    EXPECT_FALSE(c->overrideSorting);
    EXPECT_EQ(c->sortingOrder, 0);
}

TEST_F(ItemDisplayTest, MessagesReachTheOperationsByName) {
    ViewItemDisplay* d = display();
    engine.sendMessage(&obj(d), "Show");
    EXPECT_TRUE(d->isShowing());
    run(0.75f);
    // The type of the argument decides which form of Show is called: none for a plain request, a
    // bool for the check, a float for the offset outside the queue.
    engine.sendMessage(&obj(d), "Show", true);  // already showing: skipped
    EXPECT_FALSE(d->isAnimPlaying);
    engine.sendMessage(&obj(d), "HideImmediately");
    EXPECT_FALSE(d->isShowing());
    engine.sendMessage(&obj(d), "Show", 0.25f);  // outside the queue
    EXPECT_FALSE(d->isShowing());
    EXPECT_FALSE(d->isAnimPlaying);
    run(1.0f);
    // The first show and the offset one, which ends at 0.25 + 0.7 = 0.95 s. The skipped show and
    // the immediate hide add nothing.
    EXPECT_EQ(finishes, 2);
}

TEST_F(ItemDisplayTest, ACopiedDisplayAnimatesItsOwnCopiedElements) {
    ViewItemDisplay* d = display([&](ViewItemDisplay& v) {
        // The listed element lies below the display's object, so copying that object copies the
        // element too, and the copy's list has to point to the new one.
        GameObject* leaf = element("Leaf", &v.gameObject(), {50, 0});
        v.displayAnimType = DisplayAnimType::DIY;
        v.viewItem.itemGameObjects = {leaf};
        v.viewItem.inAnim = DefaultUIAnim::ScaleInAnim();
        v.viewItem.outAnim = DefaultUIAnim::ScaleOutAnim();
    });
    GameObject* leaf = obj(d).find("Leaf");
    // By now the original has already added its own object to its list. The copy must swap that
    // entry for its own object and not add a second one.
    GameObject* copy = engine.instantiate(&obj(d), root);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->getComponent<ViewItemDisplay>();
    ASSERT_NE(c, nullptr);
    // The copy's own object is listed once, after the copied leaf.
    ASSERT_EQ(c->viewItem.itemInfos.size(), 2u);
    EXPECT_TRUE(c->viewItem.itemInfos[0].go == copy->find("Leaf"));
    EXPECT_TRUE(c->viewItem.itemInfos[1].go == copy);

    c->Show();
    expectNear(scaleOf(*copy->find("Leaf")), {0, 0, 0});
    EXPECT_FLOAT_EQ(alphaOf(leaf), 0.0f);  // the original stays hidden
    // A hidden element is hidden by its alpha. The zero size belongs to a starting show, so
    // finding it here would mean that the copy is animating the original's leaf.
    expectNear(scaleOf(*leaf), {1, 1, 1});
    run(0.75f);
    expectNear(scaleOf(*copy->find("Leaf")), {1, 1, 1});
    EXPECT_FALSE(d->isShowing());
}

TEST_F(ItemDisplayTest, AnObjectThatStartsSwitchedOffWakesOnItsFirstShowAndStaysOn) {
    ViewItemDisplay* d = display([](ViewItemDisplay& v) {
        v.ChangeGOActive = true;
        // Switched off while still being built, so the display has not woken when the test calls
        // it.
        v.gameObject().setActive(false);
    });
    // Switching the object on wakes the display in the middle of this call. The hidden state it
    // takes on waking must not undo the show that has just been asked for.
    d->Show();
    EXPECT_TRUE(obj(d).activeInHierarchy());
    EXPECT_TRUE(d->isShowing());
    EXPECT_TRUE(d->isAnimPlaying);
    expectNear(scaleOf(obj(d)), {0, 0, 0});
    run(0.75f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(obj(d).activeInHierarchy());
    expectNear(scaleOf(obj(d)), {1, 1, 1});
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 1.0f);
}

TEST_F(ItemDisplayTest, AnObjectThatStartsSwitchedOffCanBeShownAtOnce) {
    ViewItemDisplay* d = display([](ViewItemDisplay& v) {
        v.ChangeGOActive = true;
        v.gameObject().setActive(false);
    });
    d->ShowImmediately();
    EXPECT_TRUE(obj(d).activeInHierarchy());
    EXPECT_TRUE(d->isShowing());
    // Waking sets a fresh display to alpha 0, so the immediate show has to take effect after that.
    EXPECT_FLOAT_EQ(alphaOf(&obj(d)), 1.0f);
    EXPECT_TRUE(blocks(&obj(d)));
}
