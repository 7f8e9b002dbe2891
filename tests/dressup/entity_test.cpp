// A painted decoration under the controller's hand: how showing and hiding
// it depends on whether it is being painted in or wiped, and how far.
#include "tests/dressup/house_fixture.h"

namespace fltest {
namespace {

struct PictureCase {
    bool activeBefore;
    bool reveal;
    float done;
    bool show;
    // After:
    bool active;
    bool revealAfter;
    float doneAfter;
    bool sparkles;
};

TEST_F(HouseTest, APaintedPieceShowsAndHidesByHowFarItIsPainted) {
    const PictureCase cases[] = {
        // Shown: a picture hardly painted appears whole; one partly wiped is painted in afresh.
        {false, false, 0.005f, true, true, true, 1, false},
        {false, false, 0.5f, true, true, true, 0, false},
        {true, true, 0.4f, true, true, true, 1, false},
        {false, true, 0, true, true, true, 0, false},
        // Hidden: a picture painted in turns into one to wipe away (a sparkle
        // when it was not whole); one not painted at all just goes.
        {true, true, 0.5f, false, true, false, 0, true},
        {true, true, 1, false, true, false, 0, false},
        {true, true, 0, false, false, true, 0, false},
        {true, false, 0.3f, false, false, false, 0.3f, false},
        {true, false, 0, false, true, false, 0, false},
        {false, true, 1, false, false, true, 1, false},
    };
    buildHouse({.painted = {"zhuangshi/Bell"}});
    fl::GameObject* bell = pieces["zhuangshi/Bell"];
    auto* picture = bell->getComponent<TestPicture>();
    auto* ctrl = bell->getComponent<fl::DressUpEntityCtrl>();
    int n = 0;
    for (const auto& c : cases) {
        bell->setActive(c.activeBefore);
        picture->reveal = c.reveal;
        picture->done = c.done;
        const auto effectsBefore = fl::ParticleManager::Instance()->effectParent()->childCount();
        ctrl->Show(c.show);
        EXPECT_EQ(bell->activeSelf(), c.active) << "case " << n;
        EXPECT_EQ(picture->reveal, c.revealAfter) << "case " << n;
        EXPECT_FLOAT_EQ(picture->done, c.doneAfter) << "case " << n;
        EXPECT_EQ(fl::ParticleManager::Instance()->effectParent()->childCount() > effectsBefore, c.sparkles)
            << "case " << n;
        ++n;
    }
}

TEST_F(HouseTest, APaintedPieceCountsAsShownOnlyWhenWholeAndSparklesWhenPaintingEnds) {
    buildHouse({.painted = {"zhuangshi/Bell"}});
    fl::GameObject* bell = pieces["zhuangshi/Bell"];
    auto* picture = bell->getComponent<TestPicture>();
    auto* ctrl = bell->getComponent<fl::DressUpEntityCtrl>();
    EXPECT_TRUE(ctrl->isImageChange());
    // Its finish notice comes back to the piece.
    EXPECT_EQ(picture->finish.TargetGO.get(), bell);
    EXPECT_EQ(picture->finish.MessageName, "ShowParticle");
    EXPECT_EQ(picture->finish.ComponentName, "DressUpEntityCtrl");

    picture->reveal = true;
    picture->done = 0.99f;
    EXPECT_FALSE(ctrl->IsShowing());
    picture->done = 1;
    EXPECT_TRUE(ctrl->IsShowing());
    const auto before = fl::ParticleManager::Instance()->effectParent()->childCount();
    picture->finish.SendMessage();
    EXPECT_GT(fl::ParticleManager::Instance()->effectParent()->childCount(), before);
    picture->reveal = false;
    EXPECT_FALSE(ctrl->IsShowing());
}

}  // namespace
}  // namespace fltest
