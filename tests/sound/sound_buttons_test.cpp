// The music switch, button click sounds, the sound step and the shutter.
#include "engine/platform/prefs.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "runtime/touch/PointerDown.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "sound/AudioManager.h"
#include "sound/MusicBtnScript.h"
#include "sound/MyButtonSound.h"
#include "sound/ScreenshotSound.h"
#include "sound/UIItemSound.h"
#include "sound_test_support.h"

namespace fltest {
namespace {

using namespace fl;
using Kind = audio::Recorded::Kind;

// Each call makes a new picture, so the tests can tell two sprites apart by the address of their
// picture.
Sprite solid(Rgba8 c) { return Sprite::whole(std::make_shared<const Picture>(4, 4, c)); }

// Input is global and outlives the fixture. It is reset before and after, so a press left over
// from one test cannot reach the next.
struct ButtonTest : SoundTest {
    GameObject* canvas = nullptr;
    ButtonTest() { input().reset(); }
    ~ButtonTest() override { input().reset(); }
    ui::Button* makeButton(const std::string& name) {
        // The canvas is made with the first button and shared by the later ones; until then the
        // member is null.
        if (!canvas) {
            canvas = GameObject::createUI("Canvas");
            canvas->addComponent<ui::Canvas>();
            canvas->addComponent<ui::GraphicRaycaster>();
        }
        GameObject* o = GameObject::createUI(name, canvas);
        o->addComponent<ui::Image>();
        return o->addComponent<ui::Button>();
    }
};

// The fixture gives the switch two distinct sprites, so what it shows can be read from the image.
// A test calls makeSwitch() itself, which lets it store settings beforehand.
struct MusicSwitchTest : ButtonTest {
    Sprite on = solid({0, 255, 0, 255});
    Sprite off = solid({255, 0, 0, 255});
    ui::Button* button = nullptr;
    MusicBtnScript* music = nullptr;

    void makeSwitch() {
        Engine::BuildScope scope;
        button = makeButton("MusicBtn");
        music = button->gameObject().addComponent<MusicBtnScript>();
        // The script is handed its button here; it does not go by sitting on the same object, as
        // the test without a button shows.
        music->btn = button;
        music->openSprite = on;
        music->closeSprite = off;
    }
    const Picture* shown() const { return button->gameObject().getComponent<ui::Image>()->sprite.picture.get(); }
};

// The wiring falls between 0.4 s and 0.6 s. The first click finds no listener, so the music stays
// on and nothing is heard; the same click afterwards switches it off.
TEST_F(MusicSwitchTest, TheSwitchIsWiredHalfASecondAfterStartUp) {
    makeSwitch();
    engine.advance(0.4f);
    button->click();
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn()) << "a click before the switch is wired does nothing";
    EXPECT_TRUE(audio.played().empty());
    engine.advance(0.2f);
    EXPECT_EQ(shown(), on.picture.get()) << "wired, it shows the music's state";
    button->click();
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
}

// The order within a click matters: the sound is played first and the silence comes after. The
// other way round, the click that switches off would never be heard.
TEST_F(MusicSwitchTest, AClickSoundsThenSilencesMusicAndEffectsTogether) {
    makeSwitch();
    engine.advance(0.6f);
    button->click();
    EXPECT_EQ(audio.played(), std::vector<std::string>{"dianji"}) << "the click is heard before the silence";
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    EXPECT_TRUE(audio::engine().musicMuted());
    EXPECT_FLOAT_EQ(audio.recorder().events(Kind::EffectsLevel).back().volume, 0.0f);
    EXPECT_EQ(shown(), off.picture.get());
    // The click stores the music switch too, as 0 for off, so the next run starts with it off.
    EXPECT_EQ(prefs().getInt("BGMMute", -1), 0);

    // Switching back on: its own click falls in the silence, the next sounds.
    button->click();
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
    EXPECT_FLOAT_EQ(audio.recorder().events(Kind::EffectsLevel).back().volume, 1.0f);
    EXPECT_EQ(shown(), on.picture.get());
    EXPECT_EQ(audio.played(), std::vector<std::string>{"dianji"});
    button->click();
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"dianji", "dianji"}));
}

TEST_F(MusicSwitchTest, ASwitchStartingWithTheMusicOffShowsItOffAndKeepsEffectsQuiet) {
    // Stored before the switch is made, so that it is already there when the settings are read.
    // Only the music is stored as off; the effects follow because the switch applies its one state
    // to both.
    prefs().setInt("BGMMute", 0);
    makeSwitch();
    engine.advance(0.6f);
    EXPECT_EQ(shown(), off.picture.get());
    EXPECT_FLOAT_EQ(audio::engine().effectsVolume(), 0.0f);
}

TEST_F(MusicSwitchTest, TheTogglesSetTheManagersSwitches) {
    // No time passes before the toggles, so they must work without the wiring that the click
    // needs. They are also separate: turning the effects back on is done on its own.
    makeSwitch();
    music->ToggleBGMusic(false);
    music->ToggleSoundFx(false);
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    EXPECT_FALSE(AudioManager::Instance()->IsSoundFxOn());
    music->ToggleSoundFx(true);
    EXPECT_TRUE(AudioManager::Instance()->IsSoundFxOn());
}

// With no button to listen to, the script has to log the gap and go on; a crash at the time of the
// wiring would end the test here.
TEST_F(MusicSwitchTest, WithoutAButtonTheSwitchDoesNothing) {
    {
        Engine::BuildScope scope;
        GameObject::create("Lonely")->addComponent<MusicBtnScript>();
    }
    engine.advance(0.6f);
    EXPECT_TRUE(log::contains("no button is set"));
}

TEST_F(MusicSwitchTest, AGoneSwitchNoLongerHearsTheButton) {
    makeSwitch();
    engine.advance(0.6f);
    // Destroys the script alone; the button stays and can still be clicked. A listener left behind
    // would be called on an object that is gone.
    engine.destroy(music);
    frame();
    button->click();
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
    // Shows that the listener was taken off the button, and did not merely ignore the click.
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

// The click after one frame comes too early and is silent. After another 0.15 s each click counts,
// including the second on the same button. The plain one has no sound name set and falls back to
// "click_btn".
TEST_F(ButtonTest, AButtonPlaysItsSoundOnEveryClickFromATenthOfASecondOn) {
    ui::Button *plain, *custom;
    {
        Engine::BuildScope scope;
        plain = makeButton("Plain");
        plain->gameObject().addComponent<MyButtonSound>();
        custom = makeButton("Custom");
        custom->gameObject().addComponent<MyButtonSound>()->soundName = "ok";
    }
    frame();
    plain->click();
    EXPECT_TRUE(audio.played().empty());
    engine.advance(0.15f);
    plain->click();
    custom->click();
    plain->click();
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"click_btn", "ok", "click_btn"}));
}

TEST_F(ButtonTest, AnObjectThatHearsPressesSoundsOnEveryPress) {
    GameObject* pad;
    {
        Engine::BuildScope scope;
        // This button is here for its canvas, which makeButton() creates and the pad needs as its
        // parent. It is moved 600 units aside so that it does not lie over the pad and take the
        // presses.
        makeButton("Elsewhere")->gameObject().transform().setAnchoredPosition({600, 0});
        pad = GameObject::createUI("Pad", canvas);
        pad->addComponent<ui::Image>();
        // Stands in for a button: the sound script has to find this helper on its own object and
        // listen to presses instead of clicks.
        pad->addComponent<PointerDown>();
        pad->addComponent<MyButtonSound>()->soundName = "doudou";
    }
    engine.advance(0.15f);
    ui::ScreenBox box;
    ASSERT_TRUE(ui::screenBoxOf(*pad, box));
    // A frame after the press and another after the release make two separate presses; without the
    // release the second would not be a new one.
    for (int i = 0; i < 2; ++i) {
        input().pointerDown(box.center().x, box.center().y);
        frame();
        input().pointerUp(box.center().x, box.center().y);
        frame();
    }
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"doudou", "doudou"}));
    EXPECT_FALSE(log::contains("stays silent"));
}

// The object has neither a button nor a PointerDown, so there is nothing to listen to. It has to
// say so in the log and leave it at that.
TEST_F(ButtonTest, WithNothingToHearItStaysSilent) {
    {
        Engine::BuildScope scope;
        GameObject::createUI("Deco")->addComponent<MyButtonSound>();
    }
    engine.advance(0.2f);
    EXPECT_TRUE(log::contains("no button and no press helper"));
}

TEST_F(SoundTest, TheSoundStepPlaysAndMovesOnAtOnce) {
    UIInteractiveManager* sequence;
    UIItemSound* sound;
    {
        Engine::BuildScope scope;
        GameObject* tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        // Keeps the sequence still until Play(), so the check after the first frame can show that
        // the sound does not come by itself.
        sequence->AutoPlayFirst = false;
        sound = GameObject::create("Sound", tool)->addComponent<UIItemSound>();
        sound->soundName = "shua";
        // A second step that does not finish by itself here, so the sequence has somewhere to stop
        // and the index can be read.
        GameObject::create("Wait", tool)->addComponent<UIInteractiveItem>();
    }
    frame();
    EXPECT_TRUE(audio.played().empty());
    sequence->Play();
    EXPECT_EQ(audio.played(), std::vector<std::string>{"shua"});
    // No frame runs after Play(): the sound step, index 0, must report its end within the call for
    // the index to be 1 already.
    EXPECT_EQ(sequence->currentIndex, 1) << "the sequence went on to the next step";
}

TEST_F(SoundTest, TheShutterSoundsAndSaysSo) {
    GameObject* o = GameObject::create("Photo");
    o->addComponent<ScreenshotSound>();
    // The shutter is reached by the text "Sound" alone, so renaming the operation would break its
    // callers without a compile error; the result shows that the message was taken.
    EXPECT_EQ(engine.sendMessage(o, "Sound"), 1);
    EXPECT_TRUE(log::contains("ScreenShot Sound"));
    EXPECT_EQ(audio.played(), std::vector<std::string>{"拍照"});
}

}  // namespace
}  // namespace fltest
