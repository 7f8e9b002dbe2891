// What a rubbed picture is wired to: the progress bar, the sequences of the
// start button and of the brush, and the choice among several pictures.
#include "effects/ParticleManager.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/engine.h"
#include "engine/ui/slider.h"
#include "interaction/image/BrushChangeImage.h"
#include "interaction/image/ImageChange2.h"
#include "interaction/image/ImageChangeCompletion.h"
#include "interaction/image/ImageChangeManager.h"
#include "interaction/image/MulImageChange.h"
#include "interaction/image/MulImageChangeCreater.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "runtime/GameRandom.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/interaction_image/image_fixture.h"
#include "tests/support/finger.h"
#include "ui/results/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {

// Counts the notices it is sent.
class ImageEar : public fl::Component {
    FL_COMPONENT(ImageEar, fl::Component)
public:
    int done = 0;
    void Done() { ++done; }
};
// The op name is what connects a message to the method: MyMessage(root, "Done") in the tests below
// finds Done() through this string, so the two must stay the same.
FL_REGISTER_COMPONENT(ImageEar) { t.op("Done", &ImageEar::Done); }

namespace {

using namespace fl;

// Joins the picture fixture with the finger helper, which takes this type as its template
// argument. The fixtures for several pictures build on it.
struct LinkTest : ImageTest, Finger<LinkTest> {
    // A sequence of `steps` plain steps on a new object under the canvas.
    static UIInteractiveManager* sequence(const std::string& name, GameObject* parent, int steps, bool autoPlay) {
        // The steps become children of this object in order, and currentIndex in the tests counts
        // along them from 0. With autoPlay false, the sequence waits for someone to start it.
        GameObject* tool = element(name, parent, {}, {100, 100});
        auto* s = tool->addComponent<UIInteractiveManager>();
        s->AutoPlayFirst = autoPlay;
        s->ShakeWhenDisable2 = false;
        for (int i = 0; i < steps; ++i) GameObject::createUI("Step" + std::to_string(i), tool)->addComponent<UIInteractiveItem>();
        return s;
    }
    // Looks at alpha only, not at colour, and gives up at the first pixel that is not fully
    // opaque. It therefore tells that a picture is visible all over, not which picture was painted
    // there.
    static bool shownEverywhere(const ImageChange& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (c.GetPixel(x, y).a != 255) return false;
        return true;
    }
};

// ---- The progress bar

TEST_F(LinkTest, TheBarAppearsAtTheFirstTestFollowsTheShareOfTheStandardAndGoesWhenDone) {
    ProgressBar* bar = nullptr;
    // 20 x 5 gives 100 pixels and the brush has radius 1, so each painted pixel is worth one
    // percent and the expected shares below can be read straight from the pixel counts.
    make(20, 5, true, 1, {200, 100, 50, 255}, [&](ImageChange& c) {
        c.gameObject().addComponent<ImageChangeCompletion>();
        GameObject* b = element("Bar", root, {0, 400}, {600, 40});
        auto* slider = element("Slider", b, {}, {600, 40})->addComponent<ui::Slider>();
        bar = b->addComponent<ProgressBar>();
        bar->slider = slider;
    });
    EXPECT_FALSE(bar->isShowing);
    // Paints the first `pixels` pixels in reading order: n = 38 is pixel (18, 1). Each round
    // starts again from pixel 0, so the count is a total and not an addition. Painting passes
    // check = false, which leaves the FinishCheck() call as the round's one test.
    auto rubTo = [&](int pixels) {
        for (int n = 0; n < pixels; ++n) paint(n % 20, n / 20, false);
        run(0.25f);
        change->FinishCheck();
        run(0.25f);
    };
    struct Step {
        int pixels;
        float bar;
        // The bar shows the share divided by the standard of 0.95, not the bare share: 38 pixels
        // give 0.38 / 0.95 = 0.4 and 76 give 0.8. At 100 pixels the quotient would be about 1.05,
        // but the bar stops at 1 and is hidden.
        bool showing;
    } steps[] = {{38, 0.38f / 0.95f, true}, {76, 0.76f / 0.95f, true}, {100, 1.0f, false}};
    for (const Step& s : steps) {
        rubTo(s.pixels);
        EXPECT_EQ(bar->isShowing, s.showing) << s.pixels;
        EXPECT_NEAR(bar->slider->value(), s.bar, 1e-4f) << s.pixels;
    }
    // A later test of the done picture does not bring the bar back.
    run(0.5f);
    change->FinishCheck();
    EXPECT_FALSE(bar->isShowing);
    // Three tests from the rounds and one from the later call: testing a done picture still
    // reports its value to the listeners, although the bar stays away.
    EXPECT_EQ(heard.size(), 4u);
}

// ---- The start button's and the brush's sequences

TEST_F(LinkTest, APaintedPictureMovesTheButtonAndTheBrushOnOnceAndPlayRestartsTheButton) {
    ImageChangeManager* manager = nullptr;
    UIInteractiveManager* button = nullptr;
    UIInteractiveManager* brush = nullptr;
    int finished = 0;
    make<ImageChange2>(30, 20, true, 4, {0, 0, 0, 255}, [&](ImageChange2& c) {
        // The button's sequence does not start by itself, so its index after Play() is the
        // manager's work. Three steps leave room to see a surplus advance: a second one would show
        // as index 2.
        button = sequence("StartButton", root, 3, false);
        brush = sequence("Brush", root, 3, true);
        manager = root->addComponent<ImageChangeManager>();
        manager->imageTran = &c.gameObject();
        manager->startUI = &button->gameObject();
        manager->dragTool = &brush->gameObject();
    });
    manager->finEvent.addListener([&] { ++finished; });
    manager->Play();
    EXPECT_EQ(button->currentIndex, 0);
    EXPECT_EQ(brush->currentIndex, 0);
    // rubAll() paints with check = false and no time is run afterwards, so the finish has to come
    // out of the painting itself, within these calls.
    rubAll(*change);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log::count("ImageChangeManager.Finish"), 1u);
    EXPECT_EQ(button->currentIndex, 1);
    EXPECT_EQ(brush->currentIndex, 1);
    rubAll(*change);  // the child rubs on over the finished picture
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(button->currentIndex, 1) << "one step, not one per rub";
    EXPECT_EQ(brush->currentIndex, 1);
    // Moves the button on from index 1 first, so that the 0 expected after Play() can only come
    // from a restart.
    button->PlayNext();
    manager->Play();
    EXPECT_EQ(button->currentIndex, 0) << "Play starts the button's sequence over";
}

// The board starts without a picture component. The link is given its targets inside build(), and
// after the first frame the test expects to find an ImageChange2 on the board that nobody here
// added.
TEST_F(LinkTest, TheBrushGetsAPaintOverPictureWhenItHasNoneAndMovesOnOnceWhenItIsDone) {
    BrushChangeImage* link = nullptr;
    UIInteractiveManager* button = nullptr;
    UIInteractiveManager* brush = nullptr;
    GameObject* board = nullptr;
    ImageEar* ear = nullptr;
    build([&] {
        root = canvas();
        board = element("Board", root, {}, {40, 30});
        button = sequence("StartButton", root, 2, true);
        brush = sequence("Brush", root, 2, true);
        ear = root->addComponent<ImageEar>();
        link = root->addComponent<BrushChangeImage>();
        link->ImageTrigger = board;
        link->StartBtn = &button->gameObject();
        link->BrushDragItem = &brush->gameObject();
        link->finMsg = MyMessage(root, "Done");
    });
    frame();
    auto* picture = board->getComponent<ImageChange2>();
    ASSERT_NE(picture, nullptr) << "added to the picture it watches";
    int finished = 0;
    link->finEvent.addListener([&] { ++finished; });
    // Finish() is called directly, twice and without painting, to show that the link reacts to the
    // first notice only: the event, the message and both sequences each move by one.
    picture->Finish();
    picture->Finish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ear->done, 1);
    EXPECT_EQ(brush->currentIndex, 1);
    EXPECT_EQ(button->currentIndex, 1);
    // Without a picture to watch, nothing is added and nothing breaks.
    GameObject* bare = nullptr;
    build([&] {
        bare = GameObject::createUI("Bare", root);
        bare->addComponent<BrushChangeImage>();
    });
    frame();
    EXPECT_EQ(bare->getComponent<ImageChange2>(), nullptr);
}

// ---- Several pictures on one rubbing area

struct ChoiceTest : LinkTest {
    MulImageChange* choice = nullptr;
    ImageEar* ear = nullptr;
    ui::Image* rose = nullptr;
    ui::Image* tulip = nullptr;
    ui::Image* daisy = nullptr;

    ChoiceTest() {
        // This function runs before make() has set `change`, so it must reach the picture through
        // its argument. The picture starts with a plain fill of its own, which is none of the
        // three below.
        make(20, 10, true, 3, {200, 100, 50, 255}, [&](ImageChange& c) {
            GameObject* board = &c.gameObject();
            board->addComponent<TriggerActivation>();
            choice = board->addComponent<MulImageChange>();
            ear = root->addComponent<ImageEar>();
            choice->CompleteMessage = MyMessage(root, "Done");
            // The object's name matters here, as pictures are chosen by it. Each one has the same
            // 20 x 10 size as the rubbed picture it may replace.
            auto look = [&](const std::string& name, Rgba8 colour) {
                auto* image = element(name, root, {0, -300}, {20, 10})->getComponent<ui::Image>();
                image->setSprite(Sprite::whole(std::make_shared<Picture>(20, 10, colour), 100));
                return image;
            };
            rose = look("Rose", {220, 40, 90, 255});
            tulip = look("Tulip", {250, 200, 40, 255});
            daisy = look("Daisy", {250, 250, 250, 255});
            choice->allImageNew = {rose, tulip, daisy};
            // Daisy is in the list and is also the current one, which lets a test ask for a
            // picture that is known but already chosen.
            choice->currectImage = daisy;
        });
        run(0.5f);
    }
    TriggerActivation* area() const { return pictureObject->getComponent<TriggerActivation>(); }
    // Stands in for a picked decoration: valueName is the text compared with the names of the
    // pictures.
    GameObject* token(const std::string& valueName) {
        GameObject* t = GameObject::createUI("Token", root);
        t->addComponent<GameObjectInfo>()->valueName = valueName;
        return t;
    }
};

// Neither value is set by the fixture. The choice lowers the standard to 0.85 and points the
// finish message at the picture's own object, where the choice itself can receive it.
TEST_F(ChoiceTest, ItSetsThePicturesStandardAndFinishNoticeOnFirstUse) {
    EXPECT_FLOAT_EQ(change->completionStandard, 0.85f);
    EXPECT_EQ(change->finishMessage.MessageName, "CompletionImage");
    EXPECT_EQ(change->finishMessage.TargetGO.get(), pictureObject);
}

TEST_F(ChoiceTest, TouchesPaintAtOnceAndTheTestComesOneSecondAfterTheFirstOfThem) {
    // Drops whatever was reported while the fixture was being set up, so that the counts below
    // belong to the touches.
    heard.clear();
    area()->Activation(worldOf(5, 5), nullptr);
    EXPECT_EQ(change->GetPixel(5, 5).a, 255) << "painted at once";
    run(0.5f);
    area()->Activation(worldOf(12, 5), nullptr);  // a test is already due: it is not put off
    // This is 0.9375 seconds after the first touch, just short of the test. The next run reaches
    // 1.0625 seconds. Had the second touch restarted the wait, the test would come only at 1.5
    // seconds and the count there would still be 0.
    run(0.4375f);
    EXPECT_TRUE(heard.empty());
    run(0.125f);
    ASSERT_EQ(heard.size(), 1u) << "one test, a second after the first touch";
    EXPECT_GT(heard[0], 0.0f);
    run(3.0f);
    EXPECT_EQ(heard.size(), 1u) << "the picture's own delayed tests are not used";
}

TEST_F(ChoiceTest, APickedDecorationChoosesThePictureByNameAndFinishesAPartlyDoneOne) {
    // One touch and its test make the picture partly done. Without that, a choice wrongly accepted
    // below would send no notice and the check on `done` would prove nothing.
    area()->Activation(worldOf(5, 5), nullptr);
    run(1.25f);
    ASSERT_GT(change->completion, 0.0f);
    const struct {
        const char* what;
        GameObject* go;
    } ignored[] = {{"no information", GameObject::createUI("Plain", root)},
                   {"a name among none of the pictures", token("Tulipa")},
                   {"the picture scene-set as current", token("Daisy")},
                   {"nothing", nullptr}};
    const Picture* before = change->originTexture.get();
    for (const auto& c : ignored) {
        choice->ChangeImage(c.go);
        EXPECT_EQ(ear->done, 0) << c.what;
        EXPECT_EQ(change->originTexture.get(), before) << c.what;
    }
    choice->ChangeImage(token("Tulip"));
    EXPECT_EQ(choice->ImageName, "Tulip");
    EXPECT_EQ(ear->done, 1) << "the partly done picture is finished first";
    EXPECT_TRUE(shownEverywhere(*change)) << "and shown in its end state";
    // Compares the picture objects themselves and not their pixels: the rubbed picture takes over
    // the very Picture held by the chosen sprite. Its progress then starts again from 0.
    EXPECT_NE(change->originTexture.get(), before);
    EXPECT_EQ(change->originTexture.get(), tulip->sprite.picture.get());
    EXPECT_FLOAT_EQ(change->completion, 0.0f);
    EXPECT_FALSE(change->isFinish);
    // A picture not yet touched is changed without a notice.
    choice->ChangeImage(token("Rose"));
    EXPECT_EQ(ear->done, 1);
    EXPECT_EQ(change->originTexture.get(), rose->sprite.picture.get());
}

// The picture before shows whole under the next one; the next counts as
// done only as far as it is painted itself, in either kind of picture.
TEST_F(ChoiceTest, TheNextPictureIsDoneOnlyWhenItIsPaintedItself) {
    area()->Activation(worldOf(5, 5), nullptr);
    run(1.25f);
    choice->ChangeImage(token("Tulip"));
    ASSERT_EQ(ear->done, 1) << "the rose is finished";
    ASSERT_TRUE(shownEverywhere(*change));
    // The canvas is already opaque all over from the picture before, so alpha cannot measure
    // progress here. doneCount() has to follow what was painted since the change; otherwise the
    // new picture would be done at its first test.
    EXPECT_EQ(change->doneCount(), 0) << "nothing of the tulip is painted yet";

    area()->Activation(worldOf(5, 5), nullptr);
    run(1.25f);
    EXPECT_EQ(ear->done, 1) << "one touch does not finish the tulip";
    EXPECT_FALSE(change->isFinish);
    EXPECT_GT(change->completion, 0.0f);
    // The standard asks for 85 percent of 200 pixels, that is 170, and one touch with radius 3
    // stays well below it.
    EXPECT_LT(change->completion, 0.85f);
    const int once = change->doneCount();
    area()->Activation(worldOf(5, 5), nullptr);
    EXPECT_EQ(change->doneCount(), once) << "the same place painted again counts once";

    // Touches lie 2 pixels apart and the brush has radius 3, so neighbours overlap and the last
    // one at (18, 8) still reaches the corner (19, 9). No time passes within the loops, so one
    // test afterwards judges all of it.
    for (int y = 0; y < 10; y += 2)
        for (int x = 0; x < 20; x += 2) area()->Activation(worldOf(x, y), nullptr);
    run(1.25f);
    EXPECT_TRUE(change->isFinish) << "painted all over, the tulip is done";
    EXPECT_EQ(ear->done, 2);
}

// Follows the whole round trip: the test finishes the picture, its finish message arrives at the
// choice, and the choice sends CompleteMessage on to the ear. The sound is counted as well, to
// catch a finish handled twice.
TEST_F(ChoiceTest, ThePicturesFinishNoticeComesBackAsTheCompleteMessage) {
    for (int y = 0; y < 10; y += 2)
        for (int x = 0; x < 20; x += 2) area()->Activation(worldOf(x, y), nullptr);
    run(1.25f);
    EXPECT_TRUE(change->isFinish);
    EXPECT_EQ(ear->done, 1);
    EXPECT_EQ(soundCount("小成功"), 1);
}

// ---- A choice of pictures to paint over

struct CreaterTest : LinkTest {
    MulImageChangeCreater* creater = nullptr;
    std::vector<ImageChange2*> pictures;
    std::vector<GameObject*> buttons;
    ViewItemDisplay* choices = nullptr;
    ViewItemDisplay* brushes = nullptr;
    int completed = 0, startedNew = 0, finished = 0;

    CreaterTest() {
        // Templates and the effect manager have to be there before a picture is left half done, as
        // that sets off a particle effect. The fixed seed makes random choices repeat from run to
        // run.
        registerParticleTemplates(engine);
        GameRandom::Seed(3);
        build([&] {
            root = canvas();
            GameObject::createUI("Effects", root)->addComponent<ParticleManager>();
            GameObject* shelf = GameObject::createUI("Pictures", root);
            creater = root->addComponent<MulImageChangeCreater>();
            for (int i = 0; i < 3; ++i) {
                GameObject* p = addPicture<ImageChange2>("P" + std::to_string(i), shelf, {200, 0}, 30, 20, true, 4);
                pictures.push_back(p->getComponent<ImageChange2>());
                // The buttons are 160 high and 250 apart, at heights 300, 50 and -200, so a tap in
                // the middle of one cannot touch another.
                buttons.push_back(element("Choice" + std::to_string(i), root, {-600, 300.0f - 250 * i}, {160, 160}));
                creater->imageSelectArray.emplace_back(buttons.back());
                creater->imageDisplayArray.emplace_back(pictures.back());
            }
            choices = element("Choices", root, {0, -400}, {300, 100})->addComponent<ViewItemDisplay>();
            brushes = element("Brushes", root, {600, -400}, {300, 100})->addComponent<ViewItemDisplay>();
            creater->imageSelectView = &choices->gameObject();
            creater->dragItemParent = &brushes->gameObject();
        });
        frame();
        // make() is not used here, so `change` is set by hand for the inherited helpers that read
        // it. `heard` stays unconnected.
        change = pictures[0];
        creater->completionEvent.addListener([this] { ++completed; });
        creater->startNewEvent.addListener([this] { ++startedNew; });
        creater->finEvent.addListener([this] { ++finished; });
    }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (ImageChange2* p : pictures) out.push_back(p->gameObject().activeSelf());
        return out;
    }
    // The last child is drawn over its siblings. The shelf holds nothing but the pictures, so the
    // index compares them with each other alone.
    bool onTop(int i) const {
        GameObject* p = &pictures[i]->gameObject();
        return p->transform().siblingIndex() == static_cast<int>(p->parent()->children().size()) - 1;
    }
    int successEffects() const {
        int n = 0;
        // rfind with start 0 can match only at the beginning, which makes this a prefix test. Only
        // direct children of the canvas are counted.
        for (GameObject* c : root->children()) n += c->name().rfind("Success_", 0) == 0;
        return n;
    }
    // One dab at pixel (15, 10), the middle of a 30 x 20 picture: enough to make it partly painted
    // and far from enough to finish it.
    void rubSome(int i) { pictures[i]->DisplayOriginColor(worldOn(*pictures[i], 15, 10), nullptr, false); }
};

TEST_F(CreaterTest, ATapOnAChoiceBringsItsPictureToTheFrontAndTheSameChoiceAgainDoesNothing) {
    tap(buttons[1]);
    EXPECT_EQ(creater->currentImageIndex, 1);
    EXPECT_EQ(creater->currentImage(), pictures[1]);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(onTop(1));
    // The dab gives the second tap something to spoil: if it were taken as leaving the picture,
    // the half-done painting would be completed and cheered.
    rubSome(1);
    tap(buttons[1]);
    EXPECT_EQ(completed, 0) << "the same choice again: nothing";
    EXPECT_LT(pictures[1]->completion, 1.0f);
    EXPECT_EQ(soundCount("小成功"), 0);
}

TEST_F(CreaterTest, LeavingAPartlyPaintedPictureCompletesItWithACheerAndKeepsItUnderTheNewOne) {
    tap(buttons[1]);
    rubSome(1);
    tap(buttons[2]);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(startedNew, 1);
    EXPECT_EQ(soundCount("小成功"), 1);
    EXPECT_EQ(successEffects(), 1);
    EXPECT_FLOAT_EQ(pictures[1]->completion, 1.0f);
    EXPECT_TRUE(shownEverywhere(*pictures[1]));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true})) << "the old picture stays under the new one";
    EXPECT_TRUE(onTop(2));
    // Leaving a picture not painted at all: no cheer; the one before it goes.
    tap(buttons[0]);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(soundCount("小成功"), 1);
    // Only one picture is kept beneath the current one. Picture 2 stays as the one just left,
    // although unpainted, and picture 1 is hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
}

TEST_F(CreaterTest, PaintingTheCurrentPictureToTheEndCountsItOnce) {
    tap(buttons[0]);
    rubAll(*pictures[0]);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(soundCount("小成功"), 0) << "a finished picture needs no cheer of its own";
    // Init() puts the picture back so that it can be finished a second time; the unchanged count
    // then shows that the creater no longer listens.
    pictures[0]->Init();
    rubAll(*pictures[0]);
    EXPECT_EQ(completed, 1) << "the picture's notice is heard once, then let go";
    // Switching away from a finished picture completes nothing.
    tap(buttons[1]);
    EXPECT_EQ(completed, 1);
}

TEST_F(CreaterTest, AnIndexOutsideThePicturesHasNoCurrentPicture) {
    tap(buttons[1]);
    rubSome(1);
    // With three pictures the valid indexes are 0 to 2. An index outside them still leaves the old
    // picture properly, but selects nothing, so the later changes to -1 and 0 have no picture to
    // complete.
    creater->ChangeImage(7);
    EXPECT_EQ(creater->currentImage(), nullptr);
    EXPECT_EQ(completed, 1) << "the partly painted picture was completed on the way";
    creater->ChangeImage(-1);
    creater->ChangeImage(0);
    EXPECT_EQ(creater->currentImage(), pictures[0]);
    EXPECT_EQ(completed, 1);
}

TEST_F(CreaterTest, PlayShowsTheChoicesAndBrushesAndFinishPutsThemAwayThenTells) {
    creater->Play();
    run(1.5f);
    EXPECT_TRUE(choices->isShowing());
    EXPECT_TRUE(brushes->isShowing());
    tap(buttons[2]);
    rubSome(2);
    creater->Finish();
    EXPECT_EQ(soundCount("小成功"), 1) << "the partly painted picture is completed";
    EXPECT_TRUE(shownEverywhere(*pictures[2]));
    EXPECT_EQ(successEffects(), 1);
    EXPECT_FALSE(choices->isShowing());
    EXPECT_FALSE(brushes->isShowing());
    // Finish() completes the picture and closes both views at once, but the event waits: nothing
    // is heard at 0.4375 seconds, and it has come by 0.5625.
    run(0.4375f);
    EXPECT_EQ(finished, 0);
    run(0.125f);
    EXPECT_EQ(finished, 1) << "half a second later";
}

}  // namespace
}  // namespace fltest
