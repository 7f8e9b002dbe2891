// The "look what you got" show: fade-in, the picture's hop, and the sound
// when the spin ends.
#include "touch_fixture.h"

#include "interaction/motion/ItemShowAnim.h"
#include "ui/helpers/MyUGUI.h"

using namespace fl;

namespace fltest {
namespace {

// Follows one show along its timeline: opaque after 0.2 s, the picture 150 up at 0.5 s, back at 0
// by 2 s, and then the sound.
TEST_F(TouchTest, TheNewItemFadesInHopsAndChimesAfterTwoSeconds) {
    GameObject* root = canvas();
    GameObject* item = element("Item", root);
    GameObject* picture = element("Picture", item);
    ItemShowAnim* show = nullptr;
    build([&] {
        show = item->addComponent<ItemShowAnim>();
        show->image = picture;
    });
    // Starts fully transparent; otherwise the alpha of 1 checked below would prove nothing.
    MyUGUI::FadeImmediate(item, 0.0f);
    frame();

    // Started by name, the way a message from the scene would reach it.
    engine.sendMessage(item, "Show");
    run(0.25f);
    EXPECT_EQ(alphaOf(item), 1.0f) << "faded in over 0.2 s";
    run(0.25f);  // 0.5 s
    EXPECT_NEAR(picture->transform().localPosition().y, 150.0f, 1e-3f) << "at the top of its hop";
    run(1.0625f);  // 1.5625 s
    EXPECT_GT(picture->transform().localPosition().y, 0.0f) << "floating back down";
    EXPECT_LT(picture->transform().localPosition().y, 150.0f);
    EXPECT_EQ(soundCount(ItemShowAnim::kDoneSound), 0);
    run(0.5f);  // 2.0625 s
    EXPECT_NEAR(picture->transform().localPosition().y, 0.0f, 1e-3f);
    // The whole list is compared, so the chime is the only sound and plays once.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"小升级"}));
}

TEST_F(TouchTest, AShowWithoutAPictureStillFadesInAndChimes) {
    GameObject* item = element("Item", canvas());
    ItemShowAnim* show = item->addComponent<ItemShowAnim>();
    MyUGUI::FadeImmediate(item, 0.0f);
    show->Show();
    // The missing picture is logged, and the fade and the sound go ahead without it.
    EXPECT_TRUE(log::contains("no image to hop"));
    run(2.125f);
    EXPECT_EQ(alphaOf(item), 1.0f);
    EXPECT_EQ(soundCount("小升级"), 1);
}

TEST_F(TouchTest, AShowWhoseItemIsGoneBeforeTheChimeStaysSilent) {
    GameObject* item = element("Item", canvas());
    item->addComponent<ItemShowAnim>()->Show();
    // Stops halfway to the chime; the runs add up to 2.5 s, past the moment at which it would have
    // sounded.
    run(1.0f);
    destroy(item);
    run(1.5f);
    EXPECT_EQ(soundCount("小升级"), 0);
}

}  // namespace
}  // namespace fltest
