// The reward effects at play: three candy buttons that each burst a
// different effect (a star burst, a small success, a confetti success) and
// a balloon that pops when touched and floats back a moment later.
#include "app/demo_scenes.h"
#include "engine/core/engine.h"
#include "engine/tween/control.h"
#include "engine/tween/scale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "effects/ClickBoom.h"
#include "effects/ParticleManager.h"
#include "effects/ParticleTemplates.h"
#include "sound/MyPlaySound.h"
#include "sound/PlayBGMusic.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/UiBuild.h"

#include <functional>

namespace fl::app {

// Brings a popped balloon back: it grows in again and can be popped anew.
class BalloonRefill : public Component {
    FL_COMPONENT(BalloonRefill, Component)

    Handle<ClickBoom> balloon;
    // Seconds from Refill to the first frame of growth, not the time the growth itself takes.
    float delay = 1.6f;

    // Grow is called by its registered name rather than directly, so the string here has to match
    // the one passed to t.op below.
    void Refill() { invoke("Grow", delay); }
    void Grow() {
        ClickBoom* b = balloon.get();
        if (!b) return;
        GameObject* o = &b->gameObject();
        // Opacity and the small starting size are set at once, because the tween that follows
        // animates scale alone.
        MyUGUI::FadeImmediate(o, 1.0f);
        o->transform().setLocalScale({0.2f, 0.2f, 1});
        // The flag is cleared only at full size, 1.6 + 0.45 = 2.05 seconds after Refill with the
        // default delay. The callback holds its own copy of the handle and looks the balloon up
        // again, as it may be gone by then.
        tween::scaleTo(o, 1.0f, 0.45f).setEase(tween::Ease::OutBack).onComplete([balloon = balloon] {
            if (ClickBoom* again = balloon.get()) again->isTrigger = false;
        });
    }
};

// These strings are the names that invoke and MyMessage use, so renaming one means changing its
// callers too.
FL_REGISTER_COMPONENT(BalloonRefill) {
    t.op("Refill", &BalloonRefill::Refill);
    t.op("Grow", &BalloonRefill::Grow);
}

namespace {

const Color kEffectsLabel = Color::white();
const Color kEffectsLabelOutline = Color::hex(0x5B36B0);

ui::Text* label(const std::string& name, GameObject* parent, const std::string& words, Vec2 pos, float size = 54,
                float width = 420) {
    // The box is 1.6 times the font size high: 86.4 for the default 54, 105.6 for the title's 66.
    ui::Text* t = build::text(name, parent, words, size, pos, {width, size * 1.6f}, kEffectsLabel);
    t->outline = true;
    t->outlineColor = kEffectsLabelOutline;
    t->outlineWidth = 5;
    return t;
}

// A candy button at `pos` with its caption below; a tap calls `onTap` with the button.
GameObject* candyButton(const std::string& name, GameObject* canvas, const std::string& sprite, Vec2 pos,
                        const std::string& caption, std::function<void(GameObject*)> onTap) {
    GameObject* b = build::picture(name, canvas, sprite, pos, {280, 280});
    // The picture reaches 140 below its centre, so the caption's centre sits 50 under its lower
    // edge.
    label(name + "Label", canvas, caption, pos + Vec2{0, -190});
    b->addComponent<ui::Button>()->onClick.addPersistentListener([self = Handle<GameObject>(b), onTap] {
        if (GameObject* o = self.get()) {
            // A bounce still running from an earlier tap is ended first; otherwise two tweens
            // would drive the same scale.
            tween::kill(o, tween::Channel::Scale, true);
            o->transform().setLocalScale({0.88f, 0.88f, 1});
            tween::scaleTo(o, 1.0f, 0.3f).setEase(tween::Ease::OutBack);
            onTap(o);
        }
    });
    return b;
}

}  // namespace

FL_DEMO_SCENE("Demo_Effects") {
    // Done before any button exists, so the templates are registered by the time a tap asks for an
    // effect.
    registerParticleTemplates(Engine::instance());

    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "loader/background");
    build::picture("Banner", canvas, "particles/demo/banner", {0, 390}, {960, 200});
    label("Title", canvas, "Tap for a surprise!", {0, 398}, 66, 860);

    GameObject* manager = build::node("ParticleManager", canvas);
    // The party button always throws confetti here.
    manager->addComponent<ParticleManager>()->SuccessPathArray = {particle_paths::kSuccessConfetti};
    manager->addComponent<PlayBGMusic>()->BGMusic = "bgm_start";

    candyButton("StarButton", canvas, "particles/demo/button_star", {-480, -40}, "Stars", [](GameObject* b) {
        MyPlaySound::PlayDef(SoundName::Btn);
        ParticleManager::Instance()->Show(b->transform().position(), "Star");
    });
    // Unlike its two neighbours, this handler makes no PlayDef call of its own.
    candyButton("SmallSuccessButton", canvas, "particles/demo/button_sparkle", {-160, -40}, "Well done",
                [](GameObject* b) { ParticleManager::Instance()->SmallSuccess(b, true, true); });
    candyButton("SuccessButton", canvas, "particles/demo/button_confetti", {160, -40}, "Hooray", [](GameObject* b) {
        MyPlaySound::PlayDef(SoundName::Cheer);
        ParticleManager::Instance()->Success(b);
    });

    GameObject* balloon = build::picture("Balloon", canvas, "particles/demo/balloon", {480, 0}, {240, 340});
    label("BalloonLabel", canvas, "Pop!", {480, -230});
    auto* boom = balloon->addComponent<ClickBoom>();
    boom->effectTemplate = particle_paths::kClickBoom;
    boom->soundName = "doudou";
    auto* refill = balloon->addComponent<BalloonRefill>();
    // Without this handle Grow returns early and the balloon never comes back.
    refill->balloon = boom;
    // Closes the loop: the message addresses the balloon's own BalloonRefill by component and
    // operation name, and Refill leads through Grow to a balloon that can be popped again.
    boom->finMessage = MyMessage(balloon, "Refill", "BalloonRefill");
}

}  // namespace fl::app
