// Button behaviour: the press feedback and its lock, radio groups, group
// locks, notices, the panel switcher and the folding settings menu.
#include "dialogue_fixture.h"

#include "engine/tween/all.h"
#include "engine/ui/button.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/SceneChange.h"
#include "ui/buttons/ButtonGroupLock.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/buttons/GroupBtn.h"
#include "ui/buttons/MyButtonClickAnim.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

using namespace fl;
using fltest::DialogueTest;

namespace {

struct ButtonsTest : DialogueTest {
    // Falls back to the fixture's root when no parent is given. At 1.5 units to a pixel the 160
    // unit square covers about 107 pixels, so neighbours 300 units apart cannot catch each other's
    // taps.
    GameObject* button(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
        GameObject* o = element(name, parent ? parent : root, pos, {160, 160});
        o->addComponent<ui::Button>();
        return o;
    }
    static int count(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<int>(std::count(list.begin(), list.end(), name));
    }
};

}  // namespace

TEST_F(ButtonsTest, ASecondPressTooSoonDoesNothingButStillLocksTheButton) {
    MyButtonClickAnim* feel = nullptr;
    int clicks = 0;
    build([&] {
        GameObject* b = button("Play", {});
        feel = b->addComponent<MyButtonClickAnim>();
        feel->particleName.clear();
        feel->onClick.addListener([&] { ++clicks; });
    });
    run(0.2f);  // wired up 0.1 s after start
    auto* b = feel->gameObject().getComponent<ui::Button>();
    // Press and release each run a frame of 1/16 s, so the click, its sound and the lock have all
    // happened when tap returns.
    tap(&feel->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(count(sounds(), "ok"), 1);
    EXPECT_FALSE(b->interactable);
    run(0.1f);
    // The wide tolerance accepts 0.55 to 0.85, because the squash is sampled on whole frames and
    // may be a little before or after its deepest point.
    EXPECT_NEAR(feel->gameObject().transform().localScale().x, 0.7f, 0.15f);  // squashing
    run(0.2f);
    EXPECT_TRUE(b->interactable);
    EXPECT_NEAR(feel->gameObject().transform().localScale().x, 1.0f, 0.05f);
    // 0.3 s after the first: turned away, but locked again for 0.2 s.
    feel->BtnClick();
    // BtnClick was called directly, so no frame passed and the press keeps its distance from the
    // first one. Both counts stand still: a press turned away runs no listener and plays no sound.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(count(sounds(), "ok"), 1);
    EXPECT_FALSE(b->interactable);
    run(0.25f);
    EXPECT_TRUE(b->interactable);
    // With the 0.25 s before it, this leaves over half a second since the refused press, enough
    // for the next tap to be accepted again.
    run(0.3f);
    tap(&feel->gameObject());
    EXPECT_EQ(clicks, 2);
}

// The unlock must not hang on a MySuperInvoke call alone. KillAll drops those, and a button
// waiting for one would stay locked for good.
TEST_F(ButtonsTest, ALockedButtonComesBackEvenWhenASceneChangeCancelsEveryPendingCall) {
    MyButtonClickAnim* feel = nullptr;
    build([&] {
        feel = button("Home", {})->addComponent<MyButtonClickAnim>();
        feel->particleName.clear();
        // Longer than the frames the tap itself takes, so the lock is still on when KillAll runs,
        // and shorter than the 0.6 s run that follows.
        feel->disableTime = 0.5f;
    });
    run(0.2f);
    tap(&feel->gameObject());
    auto* b = feel->gameObject().getComponent<ui::Button>();
    ASSERT_FALSE(b->interactable);
    MySuperInvoke::KillAll();  // what the scene loader does as a change begins
    run(0.6f);
    EXPECT_TRUE(b->interactable);
}

TEST_F(ButtonsTest, ALockedButtonSwitchedOffIsUnlockedAtOnce) {
    MyButtonClickAnim* feel = nullptr;
    build([&] {
        feel = button("Home", {})->addComponent<MyButtonClickAnim>();
        feel->particleName.clear();
        // Five seconds is far beyond what the test runs, so the unlock seen at the end can come
        // from switching the object off and not from the time running out.
        feel->disableTime = 5;
    });
    run(0.2f);
    feel->BtnClick();
    auto* b = feel->gameObject().getComponent<ui::Button>();
    ASSERT_FALSE(b->interactable);
    feel->gameObject().setActive(false);
    // No frame runs after setActive, so the unlock has to happen inside that call. A disabled
    // object might get no later update to do it in.
    EXPECT_TRUE(b->interactable);
}

TEST_F(ButtonsTest, WithoutAButtonThePressIsHeardOnPointerDown) {
    MyButtonClickAnim2* feel = nullptr;
    // element() gives the object an Image and no Button, so there is no onClick to listen to and
    // the component must take the pointer event itself.
    build([&] { feel = element("Star", root, {}, {200, 200})->addComponent<MyButtonClickAnim2>(); });
    run(0.2f);
    press(screenCenter(&feel->gameObject()));
    // Counted while the finger is still down, which tells a press heard on pointer down from one
    // heard on release.
    EXPECT_EQ(count(sounds(), "ok"), 1);
    run(0.1f);
    EXPECT_GT(feel->gameObject().transform().localScale().x, 1.1f);  // it grows
    release(screenCenter(&feel->gameObject()));
}

TEST_F(ButtonsTest, RadioButtonsShowOneChoicePerGroup) {
    struct Choice {
        GroupBtn* btn;
        GameObject* on;
        GameObject* off;
    };
    std::vector<Choice> group1, group2;
    build([&] {
        for (int g = 1; g <= 2; ++g)
            for (int i = 0; i < 3; ++i) {
                // Puts the buttons at x = -400, 0 and 400, the first group in the row at y = 200
                // and the second at -200, so each tap lands on one button.
                GameObject* b = button("G" + std::to_string(g) + "B" + std::to_string(i), {-400.0f + 400 * i, g == 1 ? 200.0f : -200.0f});
                auto* radio = b->addComponent<GroupBtn>();
                radio->groupId = "Group" + std::to_string(g);
                // Group 1 starts with its middle button chosen. Group 2 gets no default, which
                // checks that a group may start with nothing chosen.
                radio->defSelected = g == 1 && i == 1;
                Choice c{radio, element("On", b, {}, {50, 50}), element("Off", b, {}, {50, 50})};
                radio->selectedDisplay = c.on;
                radio->unselectedDisplay = c.off;
                (g == 1 ? group1 : group2).push_back(c);
            }
    });
    frame();
    // Gives 1 for a button whose On picture is fully visible and whose Off picture is fully
    // hidden, and 0 for every other mix. A 0 therefore does not prove that Off is showing, which
    // is why one Off picture is checked separately below.
    auto chosen = [](const std::vector<Choice>& group) {
        std::vector<int> out;
        for (const Choice& c : group) out.push_back(alphaOf(c.on) == 1 && alphaOf(c.off) == 0 ? 1 : 0);
        return out;
    };
    EXPECT_EQ(chosen(group1), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(chosen(group2), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(alphaOf(group1[0].off), 1);
    tap(&group1[2].btn->gameObject());
    EXPECT_EQ(chosen(group1), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(chosen(group2), (std::vector<int>{0, 0, 0}));  // the other group is left alone
    EXPECT_EQ(count(sounds(), "click_btn"), 1);
    tap(&group2[0].btn->gameObject());
    EXPECT_EQ(chosen(group1), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(chosen(group2), (std::vector<int>{1, 0, 0}));
    // A disabled radio button does not hear its group.
    group1[0].btn->setEnabled(false);
    group1[0].btn->Click();
    // The click still goes out to the group although the component is disabled. Button 2 hears it
    // and gives up the choice, while button 0 does not hear it and so does not take the choice:
    // nobody is left chosen.
    EXPECT_EQ(chosen(group1), (std::vector<int>{0, 0, 0}));
}

TEST_F(ButtonsTest, AGroupLockLocksAndUnlocksTheButtonsOfItsGroupOnly) {
    std::vector<GameObject*> tools, others;
    build([&] {
        for (int i = 0; i < 2; ++i) {
            GameObject* t = button("Tool" + std::to_string(i), {-300.0f + 300 * i, 0});
            t->addComponent<ButtonGroupLock>()->groupName = "tools";
            tools.push_back(t);
        }
        GameObject* o = button("Other", {0, 300});
        o->addComponent<ButtonGroupLock>()->groupName = "menu";
        others.push_back(o);
    });
    frame();
    // Compares whole vectors, so the group must list its objects in the order they were made,
    // Tool0 before Tool1.
    EXPECT_EQ(ButtonGroupLock::Objects("tools"), tools);
    // The result is the number of buttons locked, here the two tools. The button in "menu" is
    // neither counted nor touched.
    EXPECT_EQ(ButtonGroupLock::Lock("tools"), 2);
    for (GameObject* t : tools) EXPECT_FALSE(t->getComponent<ui::Button>()->interactable);
    EXPECT_TRUE(others[0]->getComponent<ui::Button>()->interactable);
    int clicks = 0;
    // The listener is added while the button is locked and stays for both taps, so the count goes
    // from 0 to 1 through the unlock alone.
    tools[0]->getComponent<ui::Button>()->onClick.addListener([&] { ++clicks; });
    tap(tools[0]);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ButtonGroupLock::Unlock("tools"), 2);
    tap(tools[0]);
    EXPECT_EQ(clicks, 1);
    // An object that is gone drops out of its group.
    Engine::instance().destroy(tools[1]);
    frame();
    // Read after a frame has run since the destroy. Were the dead object still listed, the next
    // Lock would reach for a button that is gone.
    EXPECT_EQ(ButtonGroupLock::Objects("tools"), (std::vector<GameObject*>{tools[0]}));
    // A group name nobody uses is no error and gives zero.
    EXPECT_EQ(ButtonGroupLock::Lock("nobody"), 0);
}

TEST_F(ButtonsTest, AButtonWithEventSendsItsNoticeAndBouncesWhenAsked) {
    GameObject* o = nullptr;
    build([&] {
        o = element("Bell", root, {}, {200, 200});
        // The object has no Button of its own when this is added. The component brings one in as
        // it starts, so a picture is enough to make a working button.
        o->addComponent<ButtonWithEvent>()->clickMsg = done();
    });
    frame();
    ASSERT_NE(o->getComponent<ui::Button>(), nullptr);  // added
    // Added in a second build, a frame later, when the Button already exists. The tap afterwards
    // must set off both the notice and the bounce.
    build([&] { o->addComponent<BtnClickEffect>(); });
    frame();
    tap(o);
    EXPECT_EQ(arrivals->times.size(), 1u);
    run(0.1f);
    EXPECT_GT(tween::tweenCount(o), 0);  // the bounce
}

TEST_F(ButtonsTest, ThePanelSwitcherSendsOneAwayAndBringsTheNextLater) {
    UIButtonChange* change = nullptr;
    std::vector<ViewItemDisplay*> panels;
    build([&] {
        change = GameObject::createUI("Switcher", root)->addComponent<UIButtonChange>();
        for (int i = 0; i < 3; ++i) {
            auto* v = element("Panel" + std::to_string(i), root, {}, {300, 300})->addComponent<ViewItemDisplay>();
            // Exactly one panel starts in view, the first. The switcher is given the panels in the
            // order in which it must bring them.
            v->HideAtStart = i != 0;
            v->ShowAtStart = i == 0;
            change->viewItems.emplace_back(v);
            panels.push_back(v);
        }
    });
    run(1.0f);
    auto states = [&] {
        std::vector<bool> s;
        for (auto* p : panels) s.push_back(p->isShowing());
        return s;
    };
    // The current panel counts as hidden at once, but the next one waits. The samples at 0.75 s
    // and about 0.85 s pin that wait between them, and in the meantime no panel is showing.
    change->Play();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    run(0.75f);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    run(0.1f);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    run(1.0f);
    change->Play();
    // Covers the whole wait in one go, since its length has been pinned above.
    run(0.9f);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    run(1.0f);
    change->Play();  // past the last: nothing
    run(1.0f);
    // Past the end the switcher neither wraps round to the first panel nor hides the last one.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
}

namespace {

struct SettingsMenuTest : ButtonsTest {
    ButtonPackage* menu = nullptr;
    GameObject *settings = nullptr, *cancel = nullptr, *home = nullptr, *music = nullptr, *lang = nullptr;
    GameObject* behind = nullptr;
    std::vector<std::string> loads;

    SettingsMenuTest() {
        // The loader records the scene's name in place of changing scenes. It captures this, so
        // the destructor must take it out again before the fixture's memory goes.
        scene_change::setLoader([this](const std::string& name) { loads.push_back(name); });
        build([&] {
            behind = button("LevelThing", {-300, -300});
            GameObject* o = GameObject::createUI("Menu", root);
            o->transform().setSizeDelta({150, 150});
            o->transform().setAnchoredPosition({700, 400});
            // displayInfo1 is the place while folded and displayInfo2 the place while open. All
            // five entries fold onto slot 0, so they lie on top of each other there.
            auto entry = [&](const char* name, ButtonDisplayInfo folded, ButtonDisplayInfo open) {
                GameObject* b = button(name, {}, o);
                auto* item = b->addComponent<ButtonItem>();
                item->displayInfo1 = folded;
                item->displayInfo2 = open;
                return b;
            };
            using D = ButtonDisplayInfo::Direction;
            // The three values are the axis, the slot along it and whether the entry shows.
            // Vertical slots count downwards: slot 2 at a spacing of 200 is y = -400. Horizontal
            // slots keep their sign, so -1 is x = -200. Settings and Cancel share slot 0 and swap
            // visibility.
            settings = entry("Settings", {D::vertical, 0, true}, {D::vertical, 0, false});
            cancel = entry("Cancel", {D::vertical, 0, false}, {D::vertical, 0, true});
            music = entry("Music", {D::vertical, 0, false}, {D::vertical, 1, true});
            home = entry("Home", {D::vertical, 0, false}, {D::vertical, 2, true});
            lang = entry("Language", {D::vertical, 0, false}, {D::horizonta, -1, true});
            menu = o->addComponent<ButtonPackage>();
            menu->settingBtn = settings->getComponent<ui::Button>();
            menu->cancelBtn = cancel->getComponent<ui::Button>();
            menu->startBtn = home->getComponent<ui::Button>();
            menu->finMsg = done();
        });
        frame();
    }
    ~SettingsMenuTest() override { scene_change::setLoader({}); }
    static Vec2 slot(GameObject* o) { return o->transform().anchoredPosition(); }
    // Needs full alpha and blocked raycasts together. A false answer means that at least one of
    // them is missing, not necessarily both.
    static bool shown(GameObject* o) { return alphaOf(o) == 1 && blocks(o); }
};

}  // namespace

TEST_F(SettingsMenuTest, FoldedAtOnceWhenCreatedOnlyTheSettingsButtonShows) {
    EXPECT_FALSE(menu->isOpen);
    for (GameObject* o : {cancel, music, home, lang}) {
        EXPECT_EQ(slot(o), (Vec2{0, 0})) << o->name();
        EXPECT_FALSE(shown(o)) << o->name();
    }
    EXPECT_TRUE(shown(settings));
    // No test code fills this list. The menu gathers Settings, Cancel, Music, Home and Language
    // from its own children.
    EXPECT_EQ(menu->items.size(), 5u);
}

TEST_F(SettingsMenuTest, TheSettingsButtonUnfoldsTheEntriesIntoTheirSlotsInAThirdOfASecond) {
    tap(settings);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_TRUE(shown(music));  // shown at once, still on its way
    run(0.15f);
    // Strictly between the two ends, so an entry that jumped straight to its slot would fail here,
    // as would one that had not set off.
    EXPECT_GT(slot(music).y, -menu->space);
    EXPECT_LT(slot(music).y, 0);
    run(0.4f);
    EXPECT_EQ(slot(music), (Vec2{0, -200}));
    EXPECT_EQ(slot(home), (Vec2{0, -400}));
    EXPECT_EQ(slot(lang), (Vec2{-200, 0}));
    EXPECT_NEAR(music->transform().localEulerAngles().z, 0, 0.5f);  // the swing is over
    EXPECT_FALSE(shown(settings));
    EXPECT_TRUE(shown(cancel));
    ASSERT_TRUE(menu->mask);
    // The mask takes touches although its alpha is 0: it is there to catch a tap outside the menu,
    // not to darken the screen.
    EXPECT_TRUE(blocks(menu->mask.get()));
    EXPECT_EQ(alphaOf(menu->mask.get()), 0);
    // The mask lies behind the menu, in front of nothing else of the canvas.
    EXPECT_EQ(menu->mask->transform().parent(), root);
    EXPECT_EQ(root->children().front(), menu->mask.get());
}

TEST_F(SettingsMenuTest, ARowCanBeSpacedApartFromTheColumn) {
    // Set after the menu was built and folded, so the distance has to be read when it unfolds. It
    // applies to the row alone: Language moves to -1 x 260, while the column keeps its 200.
    menu->spaceAcross = 260;
    tap(settings);
    run(0.5f);
    EXPECT_EQ(slot(lang), (Vec2{-260, 0}));
    EXPECT_EQ(slot(music), (Vec2{0, -200}));
    EXPECT_EQ(slot(home), (Vec2{0, -400}));
}

TEST_F(SettingsMenuTest, FoldingByCancelOrByATapOutsideLetsTouchesPassTheMaskAgain) {
    // Both ways run on the same menu, so the second pass also proves that a folded menu opens
    // again.
    for (bool byMask : {false, true}) {
        SCOPED_TRACE(byMask ? "tap outside" : "cancel");
        tap(settings);
        run(0.5f);
        // Pixel (300, 600) misses LevelThing, whose centre lies at x = 640 - 300 / 1.5 = 440 and
        // which reaches about 53 pixels to each side. The menu is far over on the right.
        if (byMask)
            tap(Vec2{300, 600});  // on nothing but the mask
        else
            tap(cancel);
        EXPECT_FALSE(menu->isOpen);
        run(0.5f);
        EXPECT_EQ(slot(music), (Vec2{0, 0}));
        EXPECT_FALSE(shown(music));
        EXPECT_TRUE(shown(settings));
        EXPECT_FALSE(blocks(menu->mask.get()));
        int clicks = 0;
        // The listener refers to a variable of this pass, so it must be removed before the pass
        // ends. Left in place, the next pass's tap would write to a dead counter.
        const ListenerId id = behind->getComponent<ui::Button>()->onClick.addListener([&] { ++clicks; });
        tap(behind);
        EXPECT_EQ(clicks, 1);
        behind->getComponent<ui::Button>()->onClick.removeListener(id);
    }
    // Without the photo view in the scene the fold reports nothing.
    EXPECT_TRUE(arrivals->times.empty());
}

TEST_F(SettingsMenuTest, HomeLeavesThroughTheSceneLoaderAndFinishReportsTheEnd) {
    tap(settings);
    run(0.5f);
    tap(home);
    // Comparing the whole list also rules out a second load from the same tap.
    EXPECT_EQ(loads, (std::vector<std::string>{"Start"}));
    int heard = 0;
    menu->finEvent.addListener([&] { ++heard; });
    // Called directly, since no button leads here in this test. It must both send finMsg and raise
    // finEvent, once each.
    menu->Finish();
    EXPECT_EQ(arrivals->times.size(), 1u);
    EXPECT_EQ(heard, 1);
}
