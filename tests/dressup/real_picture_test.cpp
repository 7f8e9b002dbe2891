// Pieces that the child rubs in with a finger (real pictures, ImageChange),
// under the dress-up controller and the typed model.
#include "dressup/controller/ImageChangeReveal.h"
#include "dressup/typed/DressModelManager.h"
#include "interaction/info/DataInt.h"
#include "tests/dressup/house_fixture.h"

namespace fltest {
namespace {

using Shown = std::vector<std::string>;

int effects() { return static_cast<int>(fl::ParticleManager::Instance()->effectParent()->childCount()); }

TEST_F(HouseTest, RailingsRubbedInAndOutWithTheFinger) {
    buildHouse({.realPictures = {"langan/Straight", "langan/Cross"}});
    frame(2);
    fl::GameObject* straight = pieces["langan/Straight"];
    fl::GameObject* cross = pieces["langan/Cross"];
    auto* straightPicture = straight->getComponent<fl::ImageChange>();
    auto* crossPicture = cross->getComponent<fl::ImageChange>();
    ASSERT_NE(straight->getComponent<fl::ImageChangeReveal>(), nullptr) << "made on first use";
    // The default railing is whole from the start, though its picture got
    // ready to be painted only after the controller had shown it.
    EXPECT_EQ(middleAlpha(straight), 255);
    EXPECT_FLOAT_EQ(straightPicture->completion, 1);
    EXPECT_EQ(shown(), (Shown{"langan/Straight", "yanse/Yellow", "zhuangshi/Bell"}));

    // The cross railing is chosen over the straight one: it is to be rubbed in,
    // the straight one to be rubbed away.
    open("langan");
    choose("langan/Cross");
    EXPECT_TRUE(active(cross));
    EXPECT_TRUE(crossPicture->Hide2Display);
    EXPECT_LT(middleAlpha(cross), 13);
    EXPECT_FALSE(straightPicture->Hide2Display);
    EXPECT_EQ(middleAlpha(straight), 255) << "still there until wiped";
    EXPECT_TRUE(active(straight));
    EXPECT_EQ(shown(), (Shown{"yanse/Yellow", "zhuangshi/Bell"}));

    const int before = effects();
    const int successes = soundCount("小成功");
    rub(cross);
    run(0.5f);
    EXPECT_EQ(middleAlpha(cross), 255);
    EXPECT_FLOAT_EQ(crossPicture->completion, 1);
    EXPECT_GT(effects(), before) << "a sparkle when the railing is whole";
    EXPECT_EQ(soundCount("小成功"), successes + 1);
    EXPECT_EQ(shown(), (Shown{"langan/Cross", "yanse/Yellow", "zhuangshi/Bell"}));

    rub(straight);
    run(0.5f);
    EXPECT_LT(middleAlpha(straight), 13);
    EXPECT_EQ(shown(), (Shown{"langan/Cross", "yanse/Yellow", "zhuangshi/Bell"}));

    // Back to the straight railing when nothing else is left to wipe: the
    // cross one turns to be rubbed away, the straight one is painted in afresh.
    choose("langan/Straight");
    EXPECT_TRUE(straightPicture->Hide2Display);
    EXPECT_FALSE(crossPicture->Hide2Display);
    EXPECT_EQ(middleAlpha(cross), 255);
}

TEST_F(HouseTest, StoredChoicesOfPaintedPiecesComeBackWhole) {
    buildHouse({.realPictures = {"yanse/Yellow", "yanse/Green"}});
    open("yanse");
    choose("yanse/Green");
    rub(pieces["yanse/Green"]);
    run(0.5f);
    dresser->Finish();
    run(1);
    ASSERT_EQ(level->getComponent<TestFinishListener>()->finished, 1);
    fl::engine().destroy(canvasObj);
    frame();

    buildHouse({.autoLoad = true, .realPictures = {"yanse/Yellow", "yanse/Green"}});
    frame(2);
    EXPECT_TRUE(active(pieces["yanse/Green"]));
    EXPECT_EQ(middleAlpha(pieces["yanse/Green"]), 255);
    EXPECT_FALSE(active(pieces["yanse/Yellow"]));
    EXPECT_EQ(shown(), (Shown{"langan/Straight", "yanse/Green", "zhuangshi/Bell"}));
}

TEST_F(HouseTest, APaintedPieceWithoutItsPictureCountsAsWhole) {
    fl::GameObject* piece = nullptr;
    fl::GameObject* screen = nullptr;
    build([&] {
        screen = canvas();
        piece = element("Odd", screen, {}, {100, 100});
        piece->addComponent<fl::ImageChangeReveal>();
    });
    frame();
    auto* reveal = piece->getComponent<fl::ImageChangeReveal>();
    EXPECT_TRUE(reveal->revealMode());
    EXPECT_FLOAT_EQ(reveal->completion(), 1);
    reveal->restartPainting();
    reveal->showFullPicture();
    EXPECT_FLOAT_EQ(reveal->completion(), 1);
    EXPECT_EQ(fl::ImageChangeReveal::Of(*screen), nullptr);
}

// The typed model: the chosen piece is painted in afresh, a whole one of the
// same type turns to be wiped away.
TEST_F(HouseTest, TheModelPaintsInTheChosenPieceAndTurnsTheOldOneToWipe) {
    fl::GameObject* parent = nullptr;
    fl::DressModelManager* manager = nullptr;
    std::vector<fl::GameObject*> hats;
    build([&] {
        fl::GameObject* model = element("Spirit", canvas(), {}, {400, 600});
        manager = model->addComponent<fl::DressModelManager>();
        parent = fl::GameObject::createUI("Other1", model);
        for (int id = 0; id < 2; ++id) {
            fl::GameObject* hat = element("Hat" + std::to_string(id), parent, {}, {100, 100});
            hat->addComponent<fl::DataInt>()->TypeId = id;
            realPicture(hat);
            hat->setActive(id == 0);
            hats.push_back(hat);
        }
    });
    frame(2);
    rub(hats[0]);
    run(0.5f);
    ASSERT_EQ(middleAlpha(hats[0]), 255);

    manager->EntitySetDisplay(parent, 1);
    frame(2);
    EXPECT_TRUE(active(hats[1]));
    EXPECT_TRUE(hats[1]->getComponent<fl::ImageChange>()->Hide2Display);
    EXPECT_LT(middleAlpha(hats[1]), 13);
    EXPECT_TRUE(active(hats[0]));
    EXPECT_FALSE(hats[0]->getComponent<fl::ImageChange>()->Hide2Display);
    EXPECT_EQ(middleAlpha(hats[0]), 255) << "whole until wiped";
    rub(hats[1]);
    run(0.5f);
    EXPECT_EQ(middleAlpha(hats[1]), 255);

    // A hat not painted at all just goes when another is chosen.
    manager->EntitySetDisplay(parent, 0);
    frame(2);
    EXPECT_TRUE(hats[0]->getComponent<fl::ImageChange>()->Hide2Display);
    EXPECT_FALSE(hats[1]->getComponent<fl::ImageChange>()->Hide2Display);
}

}  // namespace
}  // namespace fltest
