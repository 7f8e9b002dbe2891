// Rubbing pictures: where the brush lands, how many pixels it covers, when
// the picture counts as done, and that painting reuses one map.
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "interaction/image/Brush.h"
#include "interaction/image/ImageChange.h"
#include "interaction/image/ImageChange2.h"
#include "interaction/triggers/TriggerActivation.h"
#include "tests/interaction_image/image_fixture.h"

#include <memory>
#include <random>

namespace fltest {
namespace {

using namespace fl;

// Rubs small pictures pixel by pixel and checks the arithmetic behind them. The Brush tests cover
// the centre and the size of the disc alone; the ImageTest ones build a picture with make(), touch
// it with paint() and read alphas, counts and reports back. For ImageChange a stroke changes the
// map and the running done count, and a delayed FinishCheck turns that count into a share, reports
// it and may finish the picture. ImageChange2 keeps its own count and can finish during the stroke
// itself. Both are started over by Init.
TEST(Brush, TheCentreIsTheNearestPixelToThePointFromTheMapsCentre) {
    struct Case {
        Vec2 local;
        int w, h;
        Point expected;
    } cases[] = {
        {{0, 0}, 1920, 1080, {960, 540}},
        {{-960, -540}, 1920, 1080, {0, 0}},
        {{959, 539}, 1920, 1080, {1919, 1079}},
        {{10.4f, -3.6f}, 1920, 1080, {970, 536}},
        {{10.5f, -0.5f}, 1920, 1080, {971, 540}},  // halves away from zero... of the sum
        {{0, 0}, 101, 51, {50, 25}},                // integer halves of odd sizes
        {{-0.6f, 0.6f}, 101, 51, {49, 26}},
        {{-2000, 0}, 1920, 1080, {-1040, 540}},  // off the map: still a centre
    };
    for (const Case& c : cases) {
        // Half the size, cut to an integer, is added first and the sum is then rounded: 960 + 10.4
        // gives 970, and 540 - 0.5 gives 539.5 and so 540. Nothing is clamped to the map, since a
        // centre outside it can still have part of its disc inside.
        const Point p = brush::centre(c.local, c.w, c.h);
        EXPECT_EQ(p.x, c.expected.x) << c.local.x << "," << c.local.y;
        EXPECT_EQ(p.y, c.expected.y) << c.local.x << "," << c.local.y;
    }
}

TEST(Brush, ItCoversTheOffsetsInsideTheCircleWithBothBelowTheRadius) {
    for (int R : {1, 2, 5, 30, 60}) {
        int expected = 0;
        // The circle alone would include its four tips, such as (R, 0); the strict bounds cut them
        // off. For R = 1 that leaves just the centre, and for R = 2 the 3 by 3 square.
        for (int i = -R; i < R; ++i)
            for (int k = -R; k < R; ++k)
                expected += (i * i + k * k <= R * R && -R < i && i < R && -R < k && k < R);
        EXPECT_EQ(brush::area(R), expected) << R;
    }
    EXPECT_EQ(brush::area(1), 1);
    // The timing tests below use radius 30 as their big stroke, so its area has to stay above this
    // limit.
    EXPECT_GT(brush::area(30), ImageChange::kBigStroke);
}

TEST_F(ImageTest, ATouchLandsOnThePixelUnderItAndPaintsTheDiscThere) {
    make(200, 100, true, 10);
    EXPECT_EQ(change->BrushCentreAt(worldOf(37, 81)), Point(37, 81));
    // Hidden means at most 5 % of 255, which is 12.75, so an alpha of 13 is the first that counts
    // as shown.
    EXPECT_LT(change->GetPixel(37, 81).a, 13) << "hidden at first";
    paint(37, 81);
    EXPECT_EQ(change->GetPixel(37, 81).a, 255);
    EXPECT_EQ(change->GetPixel(46, 81).a, 255) << "9 away: inside";
    EXPECT_LT(change->GetPixel(47, 81).a, 13) << "10 away: outside (|i| < R)";
    // 49 + 49 is 98, within the squared radius of 100; 64 + 49 is 113, beyond it.
    EXPECT_EQ(change->GetPixel(44, 88).a, 255) << "7,7: inside the circle";
    EXPECT_LT(change->GetPixel(45, 88).a, 13) << "8,7: beyond the circle";
    EXPECT_EQ(change->lastPaintCount(), brush::area(10));
}

TEST_F(ImageTest, ABrushOverTheEdgeCountsItsPixelsOffTheMapToo) {
    make(200, 100, true, 30);
    paint(0, 0);
    EXPECT_EQ(change->lastPaintCount(), brush::area(30)) << "counted on and off the map";
    int onMap = 0;  // the quarter of the disc over the corner
    for (int i = 0; i < 30; ++i)
        for (int k = 0; k < 30; ++k) onMap += i * i + k * k <= 900;
    // doneCount keeps to pixels that exist, unlike lastPaintCount, which is the brush's full area.
    EXPECT_EQ(change->doneCount(), onMap);
    // Well over 50 counted: the test follows 0.1 s later.
    run(0.3f);
    // The first stroke's test has been made by now. It is also long enough ago that the next one,
    // due 0.1 s after the coming stroke, is not skipped for being too close.
    heard.clear();
    paint(-100, -100);  // wholly off the map: nothing changes, the count is still there
    EXPECT_EQ(change->lastPaintCount(), brush::area(30));
    run(0.1f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ImageTest, TheDoneShareDecidesTheSnapAtTheStandard) {
    struct Case {
        int done;
        float reported;
        bool finished;
    } cases[] = {{96, 1.0f, true}, {95, 0.95f, true}, {94, 0.94f, false}, {0, 0.0f, false}};
    for (const Case& c : cases) {
        heard.clear();
        make(20, 5, true, 1);  // 100 pixels; a brush of radius 1 paints one
        int n = 0;
        // Pixels are painted row by row: 96 of them fill four rows and 16 pixels of the last, so
        // (19, 4) stays unpainted in both finishing cases. Only the snap can make it opaque.
        for (int y = 0; y < 5 && n < c.done; ++y)
            for (int x = 0; x < 20 && n < c.done; ++x, ++n) paint(x, y, false);
        run(0.5f);
        // One painted pixel is a small stroke, whose own test would come after 3 s. The half
        // second before this call brings none, so the single report is from here.
        change->FinishCheck();
        ASSERT_EQ(heard.size(), 1u) << c.done;
        EXPECT_FLOAT_EQ(heard[0], c.reported) << c.done;
        // A share of exactly 0.95 already finishes the picture but is reported as it is, while
        // 0.96 is reported as 1.
        EXPECT_EQ(change->isFinish, c.finished) << c.done;
        if (c.finished) {
            EXPECT_EQ(change->GetPixel(19, 4).a, 255) << "the whole picture snapped to its end state";
        }
    }
}

TEST_F(ImageTest, TestsComeSoonAfterABigStrokeLateAfterASmallOneAndNotTooClose) {
    make(200, 100, true, 30);
    run(1.0f);
    paint(100, 50);  // over 50 pixels
    run(0.0625f);
    EXPECT_TRUE(heard.empty());
    run(0.0625f);
    EXPECT_EQ(heard.size(), 1u) << "0.1 s after the stroke";

    // The radius is read at each stroke, so a change takes effect without another Init. Nine
    // pixels lie below kBigStroke, which selects the long delay.
    change->drawRange = 2;  // 9 pixels
    run(1.0f);
    paint(10, 10);
    run(2.9f);
    EXPECT_EQ(heard.size(), 1u);
    run(0.2f);
    EXPECT_EQ(heard.size(), 2u) << "3 s after a small stroke";

    // A test due 0.2 s or less after the last one does not test, and none follows.
    change->drawRange = 30;
    paint(150, 50);
    run(0.125f);
    change->FinishCheck();  // the test itself
    EXPECT_EQ(heard.size(), 3u);
    paint(160, 50);
    run(0.125f);  // due 0.125 s after the last test: skipped
    run(2.0f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ImageTest, ThePictureWithNothingVisibleNeverFinishes) {
    make(20, 20, true, 30, Rgba8{10, 10, 10, 5});
    // An alpha of 5 is about 0.02 of full, too faint for a pixel to become a check point. With no
    // points there is no share to work out, and that must not pass for a finished picture.
    EXPECT_EQ(change->checkPointsCount, 0);
    paint(10, 10);
    run(1.0f);
    change->FinishCheck();
    EXPECT_FALSE(change->isFinish);
}

TEST_F(ImageTest, CleaningLeavesTheColoursAtAHundredthOfAlphaAndFinishesOnce) {
    make(40, 40, false, 30, Rgba8{40, 160, 90, 255});
    EXPECT_EQ(change->GetPixel(5, 5).a, 255) << "erase mode starts shown";
    change->finishMessage = MyMessage(pictureObject, "Nothing");
    // One stroke already covers the map: its farthest corner, (0, 0), gives 400 + 400 = 800,
    // within 900. The repeats add nothing to be counted.
    for (int i = 0; i < 3; ++i) paint(20, 20);
    run(1.0f);
    change->FinishCheck();
    ASSERT_TRUE(change->isFinish);
    for (Point p : {Point(0, 0), Point(39, 39), Point(20, 3)}) {
        const Rgba8 c = change->GetPixel(p.x, p.y);
        // A hundredth of 255 is 2.55, stored as 3. The colour stays in the map although almost
        // nothing of it shows.
        EXPECT_EQ(c.a, 3);
        EXPECT_EQ(c.g, 160);
    }
    // The picture is finished already, so another Finish must not play the sound again.
    change->Finish();
    EXPECT_EQ(soundCount("小成功"), 1);
}

TEST_F(ImageTest, TheRunningDoneCountMatchesTheMapAfterAnyRubbing) {
    for (bool reveal : {true, false}) {
        make(120, 80, reveal, 9);
        // A fixed seed repeats the same strokes for both modes. Centres run from -15 to 134 across
        // and -15 to 94 up, so with radius 9 some discs are cut by the edge and some miss the map.
        std::mt19937 random(7);
        for (int i = 0; i < 200; ++i) paint(static_cast<int>(random() % 150) - 15, static_cast<int>(random() % 110) - 15, false);
        int done = 0;
        for (const Point& p : change->checkPoints) {
            const int a = change->GetPixel(p.x, p.y).a;
            // The recount uses the same limit of 12.75 for both modes, above it when revealing and
            // below it when erasing. The running count is updated stroke by stroke, so a pixel
            // counted twice or missed would show here.
            done += reveal ? a > 0.05f * 255 : a < 0.05f * 255;
        }
        EXPECT_EQ(change->doneCount(), done) << reveal;
        EXPECT_GT(done, 0);
    }
}

TEST_F(ImageTest, PaintingEditsOneMapInPlaceAndReInitReusesIt) {
    make(400, 300, true, 30);
    const Picture* map = change->map.get();
    auto* image = pictureObject->getComponent<ui::Image>();
    EXPECT_EQ(image->sprite.picture.get(), map) << "the image shows the map itself";
    // Building the map leaves changes pending; clearing them first makes the rectangle below
    // belong to this one stroke. Offsets from -29 to 29 make its side 59.
    map->acknowledgeChanges();
    paint(200, 150);
    const PixelRect dirty = map->pendingChanges().rect;
    EXPECT_EQ(dirty.w, 59);
    EXPECT_EQ(dirty.h, 59) << "only the brush's square goes to the texture";
    for (int i = 0; i < 50; ++i) paint(i * 7, 150);
    change->Init();
    // The image holds the same picture object, so a new map here would leave it showing the old
    // one.
    EXPECT_EQ(change->map.get(), map);
    EXPECT_EQ(image->sprite.picture.get(), map);
    EXPECT_EQ(change->doneCount(), 0);
    EXPECT_LT(change->GetPixel(200, 150).a, 13) << "hidden again";
}

TEST_F(ImageTest, AnErasedPictureChangedForAnotherCountsOnlyWhatIsErasedAfter) {
    make(20, 10, false, 3, {200, 100, 50, 255});
    ui::Image* next = nullptr;
    build([&] {
        next = element("Next", root, {0, -300}, {20, 10})->getComponent<ui::Image>();
        next->setSprite(Sprite::whole(std::make_shared<Picture>(20, 10, Rgba8{10, 200, 90, 255}), 100));
    });
    // Wiping the first picture fully would leave a full count behind if ChangeImage did not start
    // it again from 0.
    change->DisplayOriginColor();  // the first one all wiped away
    change->ChangeImage(next);
    EXPECT_EQ(change->doneCount(), 0);
    paint(10, 5);
    // The disc of radius 3 is a 5 by 5 square here, since 4 + 4 is within 9. It lies wholly on the
    // map, so 25 of its 200 pixels are erased.
    EXPECT_GT(change->doneCount(), 0);
    EXPECT_LT(change->doneCount(), change->checkPointsCount);
}

TEST_F(ImageTest, TouchesOfTheTriggerAreaPaintOnceConnected) {
    make(200, 100, true, 10);
    auto* area = pictureObject->addComponent<TriggerActivation>();
    // The TriggerActivation is added first, so that it is there to be connected to. After
    // Disconnect an untouched pixel is used, as the first one would stay opaque either way.
    change->Connect();
    area->Activation(worldOf(50, 50), nullptr);
    EXPECT_EQ(change->GetPixel(50, 50).a, 255);
    change->Disconnect();
    area->Activation(worldOf(150, 50), nullptr);
    EXPECT_LT(change->GetPixel(150, 50).a, 13);
}

TEST_F(ImageTest, PaintOverCountsEachPixelOnceAndFinishesAtTheStandard) {
    auto* paintOver = make<ImageChange2>(20, 10, true, 3);
    paintOver->completionStandard = 0.5f;
    int finished = 0;
    paintOver->finishEvent.addListener([&] { ++finished; });
    paint(5, 5);
    const int first = paintOver->rightCount;
    EXPECT_EQ(first, brush::area(3));
    paint(5, 5);
    EXPECT_EQ(paintOver->rightCount, first) << "painted pixels are not counted twice";
    EXPECT_EQ(finished, 0);
    // These strokes fill rows 3 to 7. The one at x = 15 reaches column 17, and the last, at x =
    // 18, completes 100 of 200 pixels: exactly the standard of 0.5, so reaching it is enough.
    for (int x = 0; x < 20; x += 3) paint(x, 5);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(paintOver->completion, 1.0f);
    // Row 0 was never under the brush, so its alpha comes from the filling in at the finish.
    EXPECT_EQ(paintOver->GetPixel(19, 0).a, 255) << "filled in";
}

// Reveal paints a clear layer black, erase clears a black one; either way the
// layer can be finished, says so once however long the child rubs on, and a
// new Init starts it over.
TEST_F(ImageTest, PaintOverFinishesInBothModesOnceUntilTheNextInit) {
    struct Case {
        const char* what;
        bool reveal;
        std::uint8_t startAlpha, endAlpha;
    } cases[] = {{"reveal", true, 0, 255}, {"erase", false, 255, 0}};
    for (const Case& c : cases) {
        auto* paintOver = make<ImageChange2>(30, 20, c.reveal, 4);
        int finished = 0;
        paintOver->finishEvent.addListener([&] { ++finished; });
        EXPECT_EQ(paintOver->GetPixel(15, 10).a, c.startAlpha) << c.what << ": the layer as it starts";
        // 30 by 20 makes 600: the count takes in the whole layer, in erase mode and also in reveal
        // mode, where it starts clear.
        EXPECT_EQ(paintOver->pointCount, 600) << c.what;
        paint(15, 10);
        // The disc of radius 4 has 45 pixels, the 7 by 7 square without its corners, as 9 + 9 is
        // more than 16. Centred at (15, 10) it stays on the map, so the whole area counts.
        EXPECT_EQ(paintOver->rightCount, brush::area(4)) << c.what << ": the brush counts";
        EXPECT_EQ(finished, 0) << c.what;
        rubAll(*paintOver);
        EXPECT_EQ(finished, 1) << c.what << ": rubbed all over, it is done";
        EXPECT_FLOAT_EQ(paintOver->completion, 1.0f) << c.what;
        for (Point p : {Point(0, 0), Point(29, 19), Point(15, 10)})
            EXPECT_EQ(paintOver->GetPixel(p.x, p.y).a, c.endAlpha) << c.what << ": the end state everywhere";
        for (int i = 0; i < 5; ++i) paint(3 * i, 2);
        EXPECT_EQ(finished, 1) << c.what << ": rubbing on over the finished layer says nothing more";
        EXPECT_FLOAT_EQ(paintOver->completion, 1.0f) << c.what;

        // Init clears the finished state and the share and restores the layer, but keeps the
        // listener added above: the second finish raises the same counter to 2.
        paintOver->Init();
        EXPECT_FALSE(paintOver->isFinish) << c.what;
        EXPECT_FLOAT_EQ(paintOver->completion, 0.0f) << c.what;
        EXPECT_EQ(paintOver->GetPixel(15, 10).a, c.startAlpha) << c.what << ": started over";
        rubAll(*paintOver);
        EXPECT_EQ(finished, 2) << c.what << ": a new round finishes again";
    }
}

TEST_F(ImageTest, PaintOverStopsAtTheMapsEdgeAndAnEmptyMapNeverFinishes) {
    auto* paintOver = make<ImageChange2>(10, 10, true, 5);
    paint(0, 0);
    int onMap = 0;  // the quarter of the disc over the corner, on the map
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k) onMap += i * i + k * k <= 25;
    // Of the 25 offsets from 0 to 4 both ways, only (4, 4) falls outside the circle, which leaves
    // 24.
    EXPECT_EQ(paintOver->rightCount, onMap) << "pixels off the map are not counted";
    paint(-50, -50);
    EXPECT_EQ(paintOver->rightCount, onMap);

    auto* none = make<ImageChange2>(0, 0, true, 5, Rgba8{0, 0, 0, 0}, [](ImageChange2& c) { c.originTexture.reset(); });
    int finished = 0;
    none->finishEvent.addListener([&] { ++finished; });
    paint(0, 0);
    EXPECT_EQ(none->pointCount, 0);
    // With 0 points, dividing would give not-a-number, which this comparison does not accept; the
    // share has to stay at 0.
    EXPECT_FLOAT_EQ(none->completion, 0.0f);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace fltest
