// Stories in pages, in whole panels and on a slide projector, and the
// typewriter that types their words.
#include "dialogue_fixture.h"

#include "engine/audio/recorder.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "ui/dialogue/PlotDialogueDisplay.h"
#include "ui/dialogue/PlotDisplay.h"
#include "ui/dialogue/SlideProjector.h"
#include "ui/dialogue/TypewriterText.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace fl;
using fltest::DialogueTest;

namespace {

// Adds three things to the dialogue fixture: views whose alpha tells whether they are shown, a
// test of that alpha, and the names of the sounds that were stopped. A story reports its end
// through the message from done(), and the tests read the moments it arrived from arrivals->times.
struct StoriesTest : DialogueTest {
    // The element is made inside build() and handed out through o, so the lambda must have run by
    // the time build() returns. The Fade animation is what makes alpha a fair measure of whether
    // the view is shown.
    GameObject* shown(const std::string& name, Vec2 pos = {}) {
        GameObject* o = nullptr;
        build([&] {
            o = element(name, root, pos, {200, 200});
            o->addComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
        });
        return o;
    }
    // An alpha of exactly 0.5 counts as hidden.
    static bool visible(GameObject* o) { return alphaOf(o) > 0.5f; }
    static std::vector<std::string> stops() {
        std::vector<std::string> names;
        // The cast is unchecked: it holds only while the audio engine runs on the recording
        // backend.
        auto& rec = static_cast<audio::Recorder&>(audio::engine().backend());
        for (const auto& e : rec.events(audio::Recorded::Kind::Stop)) names.push_back(e.name);
        return names;
    }
};

}  // namespace

// Page 1 waits for a tap (false), page 2 turns by itself (true). Counted from the tap, page 1
// leaves at once, page 2 starts to come in at 0.6 s and turns at about 1 s, and the story ends at
// about 2 s. The runs stop shortly before or after these moments.
TEST_F(StoriesTest, PagesTurnOnATapAndByThemselvesThenTheStoryEnds) {
    GameObject* a = shown("A");
    GameObject* b = shown("B");
    PlotDialogueDisplay* pages = nullptr;
    GameObject* tapTarget = nullptr;
    build([&] {
        tapTarget = element("Next", root, {0, -400}, {300, 200});
        GameObject* o = GameObject::createUI("Pages", root);
        pages = o->addComponent<PlotDialogueDisplay>();
        pages->plots = {PlotDialogueItem{false, {a}, {a}}, PlotDialogueItem{true, {b}, {b}}};
        pages->buttons = {tapTarget->addComponent<ui::Button>()};
        pages->finishMessage = done();
    });
    frame();
    pages->Play();
    run(1.0f);
    EXPECT_TRUE(visible(a));
    EXPECT_FALSE(visible(b));
    tap(tapTarget);
    // The clock is read between the two taps because the first one starts the page turn; the end
    // of the story is measured from here.
    const float tapped = Time::time();
    tap(tapTarget);  // during the page turn: ignored
    run(0.4f);
    EXPECT_LT(alphaOf(b), 0.05f);  // page 2's in-list waits 0.6 s
    EXPECT_FALSE(visible(a));      // page 1's out-list went at once
    // 0.4 + 0.3 = 0.7 s after the tap, so page 2 is 0.1 s into its entrance and only partly
    // visible.
    run(0.3f);
    EXPECT_GT(alphaOf(b), 0.2f);  // coming in
    // Had the tap during the page turn counted, the index would already have moved on to 2.
    EXPECT_EQ(pages->currentIndex, 1);
    run(0.35f);
    EXPECT_EQ(pages->currentIndex, 2);  // a second after the tap page 2 turned by itself
    // Index 2 is one past the last page, yet no message has come: turning the last page and ending
    // the story are a second apart.
    EXPECT_TRUE(arrivals->times.empty());
    // A second later the story ends.
    run(1.0f);
    // Asserted rather than expected, because the next line reads times[0].
    ASSERT_EQ(arrivals->times.size(), 1u);
    EXPECT_NEAR(arrivals->times[0] - tapped, 2.0f, 0.13f);
}

// A tap counts once the current panel has finished coming in. It sends that panel away and brings
// the next; after the last panel it sends the finish message instead, and one more tap sends it
// again.
TEST_F(StoriesTest, PanelsComeAndGoOneAtATimeAndATapAfterTheLastOneEndsTheStoryAgain) {
    std::vector<GameObject*> panels;
    PlotDisplay* story = nullptr;
    GameObject* tapTarget = nullptr;
    build([&] {
        for (const char* name : {"Panel1", "Panel2"}) {
            GameObject* p = GameObject::createUI(name, root);
            element("group_fade", p, {}, {400, 400});
            // Its end is reported when it has arrived, not when it starts moving.
            p->addComponent<ViewDisplay>()->playNextGroupWhenFinish = true;
            panels.push_back(p);
        }
        tapTarget = element("Next", root, {0, -450}, {300, 150});
        story = GameObject::createUI("Story", root)->addComponent<PlotDisplay>();
        for (GameObject* p : panels) story->plots.emplace_back(p);
        story->buttons = {tapTarget->addComponent<ui::Button>()};
        story->finishMessage = done();
    });
    frame();
    auto panelShown = [&](int i) { return panels[i]->getComponent<ViewDisplay>()->isShowing(); };
    story->Play();
    run(0.2f);
    tap(tapTarget);  // while the first panel comes in: ignored
    run(2.0f);
    EXPECT_TRUE(panelShown(0));
    // Still 0 after 2.2 s: the early tap was neither obeyed nor kept for later.
    EXPECT_EQ(story->currentIndex, 0);
    tap(tapTarget);
    run(3.0f);
    EXPECT_FALSE(panelShown(0));
    EXPECT_TRUE(panelShown(1));
    EXPECT_EQ(story->currentIndex, 1);
    tap(tapTarget);
    run(3.0f);
    EXPECT_FALSE(panelShown(1));
    EXPECT_EQ(arrivals->times.size(), 1u);
    // Emptied so that the OutOfRange found below can only come from the next tap.
    log::clear();
    tap(tapTarget);
    // There is no run() before this check, so the message has to arrive within the tap itself.
    EXPECT_EQ(arrivals->times.size(), 2u);
    EXPECT_TRUE(log::contains("OutOfRange"));
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "click_btn"), 4);  // one per tap, ignored or not
}

namespace {

// A projector with three slides on a strip, which moves sideways to change the slide. The caption
// hangs under the root and not under the projector. Each test gets a projector that is set up but
// not yet playing.
struct ProjectorTest : StoriesTest {
    SlideProjector* projector = nullptr;
    ui::Text* caption = nullptr;
    GameObject* strip = nullptr;

    ProjectorTest() {
        build([&] {
            GameObject* o = element("Projector", root, {}, {1000, 700});
            strip = GameObject::createUI("Strip", o);
            for (int i = 0; i < 3; ++i) element("Slide" + std::to_string(i), strip, {}, {800, 500});
            caption = GameObject::createUI("Caption", root)->addComponent<ui::Text>();
            projector = o->addComponent<SlideProjector>();
            projector->content = strip;
            projector->texts = {"first", "second", "third"};
            projector->textKeys = {"", "t.two", ""};
            projector->durationTimes = {2, 2, 2};
            projector->messageTxt = caption;
            projector->finMsg = done();
            // Called by hand once the strip, texts, keys and times are in place; the tests rely on
            // the slides being laid out before Play().
            projector->Init();
            o->addComponent<ViewItemDisplay>();
        });
        frame();
    }
    float stripX() const { return strip->transform().anchoredPosition().x; }
};

}  // namespace

TEST_F(ProjectorTest, ThreeSlidesOfTwoSecondsEndTenSecondsAfterPlay) {
    // Slide 1 waits two screen widths to the right, at 3840, so a strip at -3840 brings it to 0,
    // the middle.
    EXPECT_FLOAT_EQ(projector->items[1]->transform().anchoredPosition().x, 2 * 1920.0f);
    projector->Play();
    const float start = Time::time();
    run(1.0f + 2.1f);
    EXPECT_NEAR(stripX(), -1920.0f, 1.0f);
    EXPECT_EQ(caption->text, "first");
    // Now 3.1 + 3 = 6.1 s after Play(), with slide 1 in place.
    run(3.0f);
    EXPECT_NEAR(stripX(), -2 * 1920.0f, 1.0f);
    EXPECT_EQ(caption->text, "Two");  // by its key, in the player's language
    // The caption must follow the language while its slide is up, without waiting for the next
    // one.
    switchTo(MyAppLanguage::Chinese);
    EXPECT_EQ(caption->text, "二");
    run(4.3f);
    ASSERT_EQ(arrivals->times.size(), 1u);
    // The slides' own times make 3 x 2 = 6 s; the other 4 s go to everything around them.
    EXPECT_NEAR(arrivals->times[0] - start, 10.0f, 0.07f);
    EXPECT_FALSE(projector->gameObject().getComponent<ViewItemDisplay>()->isShowing());
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "放映机"), 1);
    // One start and one stop: the projector's sound does not outlive the show.
    EXPECT_EQ(stops(), (std::vector<std::string>{"放映机"}));
}

// Both cases use the same projector, so each must leave it hidden and idle for the next. Skip()
// has to send the finish message exactly once and end the show's timers.
TEST_F(ProjectorTest, SkippingEndsTheShowAtOnceAndNothingOfItCarriesOn) {
    struct Case {
        bool stay;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.stay ? "stays" : "goes");
        arrivals->times.clear();
        projector->stayWhenFinish = c.stay;
        projector->Play();
        run(2.0f);
        ViewItemDisplay* view = projector->gameObject().getComponent<ViewItemDisplay>();
        ASSERT_TRUE(view->isShowing());
        projector->Skip();
        run(1.0f);
        // It goes away instead of playing its entrance again, unless it stays.
        EXPECT_EQ(view->isShowing(), c.stay);
        EXPECT_FALSE(view->isAnimPlaying);
        // Longer than the ten seconds of a full show, so a timer left over from it would send a
        // second message by now.
        run(12.0f);
        EXPECT_EQ(arrivals->times.size(), 1u);
        if (!c.stay) {
            EXPECT_LT(alphaOf(&projector->gameObject()), 0.1f);
        }
        projector->Skip();  // tidy for the next case
        view->HideImmediately();
        // After a show that stays, the view is still up; both the view and this flag are reset so
        // that the next Play() starts from a hidden projector.
        projector->isShowing = false;
    }
}

// Four characters in one second make 0.25 s each, so half the time shows two. In UTF-8 each of
// them takes three bytes, so counting bytes instead of characters could cut one apart.
TEST_F(StoriesTest, TheTypewriterTypesWholeCharactersWithinItsTime) {
    ui::Text* text = nullptr;
    TypewriterText* typing = nullptr;
    build([&] {
        GameObject* o = GameObject::createUI("Typed", root);
        text = o->addComponent<ui::Text>();
        typing = o->addComponent<TypewriterText>();
    });
    frame();
    typing->Restart("甲乙丙丁", 1.0f);
    // Restart() clears the old text at once, before any frame.
    EXPECT_EQ(text->text, "");
    run(0.5f);
    EXPECT_EQ(text->text, "甲乙");
    EXPECT_TRUE(typing->IsTyping());
    run(0.5f);
    EXPECT_EQ(text->text, "甲乙丙丁");
    EXPECT_FALSE(typing->IsTyping());
    typing->Restart("ab", 0);  // no time: all at once
    EXPECT_EQ(text->text, "ab");
    typing->Restart("", 2);
    EXPECT_FALSE(typing->IsTyping());
}
