// The story panel: spirits come in, bubbles follow the child's taps, the
// language can change in the middle, and the level hears when it is over.
#include "dialogue_fixture.h"

#include "engine/ui/button.h"
#include "localization/MyLocalizationTextItem.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/dialogue/TypewriterText.h"
#include "ui/views/ViewItemDisplay.h"

using namespace fl;
using fltest::DialogueTest;

namespace {

// Holds plain pointers into the scene, which dangle once the panel's object is destroyed.
struct Panel {
    PlotDialogueDisplayCreater* dialogue = nullptr;
    std::vector<GameObject*> bubbles;
};

struct DialoguePanelTest : DialogueTest {
    // A panel with `characters` spirits, a background when `withBackground`,
    // and one bubble per key; with `typing` the words type themselves in 1 s.
    Panel panel(int characters, bool withBackground, const std::vector<std::string>& keys, bool typing = false) {
        Panel p;
        build([&] {
            GameObject* o = GameObject::createUI("PlotDialogue", root);
            if (withBackground) element("BG", o, {}, {1920, 1080});
            // Puts the first spirit at x = -600 and the second at 600, one on each side of the
            // bubbles.
            for (int i = 1; i <= characters; ++i) element("Char" + std::to_string(i), o, {-600.0f + 1200 * (i - 1), -250}, {300, 400});
            int n = 0;
            for (const std::string& key : keys) {
                GameObject* b = element("T" + std::to_string(++n), o, {0, 250}, {700, 300});
                GameObject* words = GameObject::createUI("Words", b);
                words->addComponent<ui::Text>();
                words->addComponent<MyLocalizationTextItem>()->textKey = key;
                if (typing) words->addComponent<TypewriterText>()->seconds = 1.0f;
                p.bubbles.push_back(b);
            }
            p.dialogue = o->addComponent<PlotDialogueDisplayCreater>();
            // Has to follow the making of the children, because it sorts those it finds by name:
            // BG, Char1 and T1 land in three different lists.
            p.dialogue->EditorInit();
            p.dialogue->finMsg = done();
        });
        frame();
        return p;
    }
    // element() adds no ViewItemDisplay; the panel's set-up does. Asking about an object outside
    // the panel's lists would go through a null pointer.
    static bool showing(GameObject* o) { return o->getComponent<ViewItemDisplay>()->isShowing(); }
    static std::string words(GameObject* bubble) { return bubble->find("Words")->getComponent<ui::Text>()->text; }
    void tapAnywhere() { tap(Vec2{640, 500}); }
    int shownCount(const Panel& p) const {
        int n = 0;
        for (GameObject* b : p.bubbles) n += showing(b) ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(DialoguePanelTest, EditorInitSortsTheChildrenByTheirNames) {
    PlotDialogueDisplayCreater* d = nullptr;
    build([&] {
        GameObject* o = GameObject::createUI("Panel", root);
        // Long and short names in mixed case: C3 is still a character and t4 a text, while Other
        // fits no list and is left out.
        for (const char* name : {"Char_pip", "char2", "C3", "Text1", "txt2", "T3", "t4", "BGsky", "bg2", "Other"})
            element(name, o, {}, {10, 10});
        d = o->addComponent<PlotDialogueDisplayCreater>();
        d->EditorInit();
    });
    auto names = [](const std::vector<Handle<GameObject>>& list) {
        std::vector<std::string> out;
        for (const auto& h : list) out.push_back(h->name());
        return out;
    };
    EXPECT_EQ(names(d->characters), (std::vector<std::string>{"Char_pip", "char2", "C3"}));
    EXPECT_EQ(names(d->texts), (std::vector<std::string>{"Text1", "txt2", "T3", "t4"}));
    EXPECT_EQ(names(d->bgs), (std::vector<std::string>{"BGsky", "bg2"}));
    // None of the children was called nextBtn, so the panel must have made its tap target itself.
    ASSERT_TRUE(d->nextBtn);
    EXPECT_EQ(d->nextBtn->gameObject().name(), "nextBtn");
    EXPECT_EQ(d->characters[0]->getComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::Move);
    EXPECT_EQ(d->bgs[0]->getComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::Fade);
    EXPECT_EQ(d->nextBtn->gameObject().getComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::FadeFast);
    EXPECT_LT(d->texts[0]->getComponent<ViewItemDisplay>()->SoundDelayTime, 0);
}

TEST_F(DialoguePanelTest, TapsGoThroughTheBubblesOneAtATimeAndTheEndArrivesThreeSecondsAfterTheLastTap) {
    Panel p = panel(1, true, {"t.one", "t.two", "t.three"});
    p.dialogue->Play();
    const float start = Time::time();
    EXPECT_TRUE(showing(p.dialogue->characters[0].get()));
    run(0.9f);
    // With a spirit present the first bubble waits for about 1 s: it is still out at 0.9 s and in
    // at 1.1 s.
    EXPECT_EQ(shownCount(p), 0);
    run(0.2f);
    EXPECT_TRUE(showing(p.bubbles[0]));
    EXPECT_EQ(words(p.bubbles[0]), "One");
    run(1.0f);  // the bubble is in
    tapAnywhere();
    EXPECT_FALSE(showing(p.bubbles[0]));
    run(0.5f);
    tapAnywhere();  // too soon: nothing
    run(0.6f);
    EXPECT_TRUE(showing(p.bubbles[1]));
    // The tap made too early is dropped, not saved up. Had it been remembered, the talk would have
    // moved on to the third bubble.
    EXPECT_FALSE(showing(p.bubbles[2]));
    run(1.5f);
    tapAnywhere();
    run(1.2f);
    EXPECT_TRUE(showing(p.bubbles[2]));
    run(1.5f);
    tapAnywhere();  // after the last bubble
    // Taken after the release frame, the one in which the tap counts. The tolerance of 0.07 s
    // below leaves room for one frame of 0.0625 s.
    const float lastTap = Time::time();
    EXPECT_EQ(shownCount(p), 0);
    run(2.9f);
    EXPECT_TRUE(arrivals->times.empty());
    run(0.3f);
    ASSERT_EQ(arrivals->times.size(), 1u);
    EXPECT_NEAR(arrivals->times[0] - lastTap, 3.0f, 0.07f);
    EXPECT_FALSE(showing(p.dialogue->characters[0].get()));
    // The runs between the taps add up to about 7.4 s, so this is a loose lower bound that catches
    // a clock standing still.
    EXPECT_GT(lastTap - start, 6.0f);
}

TEST_F(DialoguePanelTest, ATapWhileABubbleIsComingInFinishesItInsteadOfSkippingOn) {
    Panel p = panel(0, false, {"t.long", "t.two", "t.three"}, true);
    p.dialogue->Play();  // no spirits: the first bubble comes at once
    run(0.25f);
    ViewItemDisplay* first = p.bubbles[0]->getComponent<ViewItemDisplay>();
    auto* typing = p.bubbles[0]->find("Words")->getComponent<TypewriterText>();
    // Both must still be under way, or the taps below would test an ordinary step to the next
    // bubble.
    ASSERT_TRUE(first->isAnimPlaying);
    ASSERT_TRUE(typing->IsTyping());
    EXPECT_NE(words(p.bubbles[0]), "Abcdefghij");
    tapAnywhere();
    tapAnywhere();  // a quick second tap
    EXPECT_FALSE(first->isAnimPlaying);
    EXPECT_FALSE(typing->IsTyping());
    EXPECT_EQ(words(p.bubbles[0]), "Abcdefghij");
    // The tap takes the bubble straight to full size and the words to their last letter, with no
    // jump left for later frames.
    EXPECT_NEAR(p.bubbles[0]->transform().localScale().x, 1.0f, 1e-3f);
    // Longer than the change to another bubble takes, so a second tap that had counted would show
    // up as bubble two.
    run(2.5f);
    EXPECT_TRUE(showing(p.bubbles[0]));
    EXPECT_FALSE(showing(p.bubbles[1]));
    // The next tap takes it on by exactly one bubble.
    tapAnywhere();
    run(1.1f);
    EXPECT_TRUE(showing(p.bubbles[1]));
    EXPECT_FALSE(showing(p.bubbles[2]));
}

TEST_F(DialoguePanelTest, TheLanguageChangesInTheMiddleOfTheTalk) {
    MyAppLanguage::SetLanguage(MyAppLanguage::English);
    Panel p = panel(1, false, {"t.long", "t.two"}, true);
    p.dialogue->Play();
    run(1.5f);  // the first bubble is typing its words
    ASSERT_TRUE(showing(p.bubbles[0]));
    const std::string half = words(p.bubbles[0]);
    ASSERT_FALSE(half.empty());
    ASSERT_NE(half, "Abcdefghij");
    // Both texts have ten characters. An English letter is one byte and each of these Chinese
    // characters three in UTF-8, so four letters typed must turn into four characters, the first
    // 12 bytes.
    switchTo(MyAppLanguage::Chinese);
    // The same share of the Chinese words, and the typing goes on.
    EXPECT_EQ(words(p.bubbles[0]), std::string("甲乙丙丁戊己庚辛壬癸").substr(0, half.size() * 3));
    run(1.0f);
    EXPECT_EQ(words(p.bubbles[0]), "甲乙丙丁戊己庚辛壬癸");
    run(0.5f);
    tapAnywhere();
    run(2.5f);
    // The bubble that comes after the change speaks Chinese too.
    EXPECT_TRUE(showing(p.bubbles[1]));
    EXPECT_EQ(words(p.bubbles[1]), "二");
    switchTo(MyAppLanguage::English);
    // No frame runs between the switch and this check, so the words are replaced inside the
    // language event itself.
    EXPECT_EQ(words(p.bubbles[1]), "Two");  // a finished bubble is redrawn whole
}

TEST_F(DialoguePanelTest, HowLongTheEndTakesDependsOnWhoIsThere) {
    struct Case {
        int characters;
        bool background;
        bool peopleStay;
        float after;  // seconds from the last tap to the notice
    };
    // Counting down from 3 s: spirits who stay save 1 s, a missing background 0.5 s, and having no
    // spirits 1 s. With neither spirits nor background that leaves 3 - 0.5 - 1 = 1.5 s. A second
    // spirit costs nothing extra, as they leave together.
    const Case cases[] = {
        {1, true, false, 3.0f},
        {1, true, true, 2.0f},
        {1, false, false, 2.5f},
        {0, false, false, 1.5f},
        {2, true, false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.characters) + (c.background ? " bg" : "") + (c.peopleStay ? " stay" : ""));
        // The receiver is shared by all the cases, so the notices of the last one must go before
        // the count of one can mean anything.
        arrivals->times.clear();
        Panel p = panel(c.characters, c.background, {"t.one"});
        p.dialogue->peopleStay = c.peopleStay;
        p.dialogue->Play();
        run(2.5f);
        tapAnywhere();
        const float tapped = Time::time();
        run(c.after + 0.5f);
        ASSERT_EQ(arrivals->times.size(), 1u);
        EXPECT_NEAR(arrivals->times[0] - tapped, c.after, 0.07f);
        // With no spirits the list is empty and has no first element to ask about.
        if (c.characters > 0) {
            EXPECT_EQ(showing(p.dialogue->characters[0].get()), c.peopleStay);
        }
        // Otherwise the old panel would stay on the canvas and could take the next case's taps.
        Engine::instance().destroy(&p.dialogue->gameObject());
        frame();
    }
}

TEST_F(DialoguePanelTest, APanelWithoutBubblesShowsOnlyTheTapTargetAndItsFirstTapEndsIt) {
    Panel p = panel(1, false, {});
    p.dialogue->Play();
    run(0.1f);
    ViewItemDisplay* next = p.dialogue->nextBtn->gameObject().getComponent<ViewItemDisplay>();
    EXPECT_TRUE(next->isShowing());
    run(1.0f);
    tapAnywhere();
    // Shorter than the 2.5 s that the same cast needs after a last bubble, so a panel without
    // bubbles ends sooner.
    run(1.5f);
    EXPECT_EQ(arrivals->times.size(), 1u);
    EXPECT_FALSE(next->isShowing());
}
