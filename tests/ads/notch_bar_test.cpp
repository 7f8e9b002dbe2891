// The ad layer's "UpdateHeight" (the banner changed height) reaches the notch
// bars of the screen-shape kit: they lay themselves out again at once.
#include "ads/manager/MyADEvent.h"
#include "shell/screen/BangScreenView.h"

#include "tests/support/game_test.h"

using namespace fl;
using fltest::GameTest;

TEST_F(GameTest, TheBannersNewHeightLaysTheNotchBarOutAgain) {
    screen().setSize(1080, 1920);
    GameObject* bar = nullptr;
    build([&] {
        GameObject* root = canvas();
        bar = element("NotchBar", root, {}, {0, 40});
        bar->addComponent<BangScreenView>();
    });
    frame();
    EXPECT_EQ(alphaOf(bar), 0.0f);
    screen().setSize(1080, 2400);  // a long portrait phone
    MyADEvent::ShowBanner();       // other ad events leave it alone
    EXPECT_EQ(alphaOf(bar), 0.0f);
    MyADEvent::UpdateHeight();
    EXPECT_EQ(alphaOf(bar), 1.0f);
    EXPECT_EQ(bar->transform().anchoredPosition(), (Vec2{0, -64}));
}
