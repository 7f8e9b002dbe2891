// Turning things round: a ring of arrows round the clay pot is traced with
// one finger (the pot spins round when it is done, a finger lifted half-way
// starts the ring over), then the dial's knob is turned round to the top,
// which lights the lamp.
//
//   Canvas_Main
//     BG, Pot                 the ring ArrowOrbitRoundBtn is made round the pot
//     Dial / Knob (RotateBtn round DialCentre), Lamp
//     DialRight, DialTop      places the play script moves the finger to
//   Canvas_Top                the guide: a hand taps the first arrow, then the knob
#include "app/demo_scenes.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/rotate.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/buttons/RotateBtn.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/marks/Mark.h"
#include "interaction/marks/MarkDisplayEffect.h"
#include "runtime/ObjectLook.h"
#include "ui/helpers/UiBuild.h"

#include <cmath>

namespace fl::app {

// The demo's side: the ring is made and played, the pot spins when it is
// traced, the dial comes next, and a dial turned to the top lights the lamp.
class TraceTour : public Component {
    FL_COMPONENT(TraceTour, Component)

    static constexpr float kLitAngle = 160;

    Handle<GameObject> pot;
    Handle<GameObject> dial;
    Handle<GameObject> knob;
    Handle<GameObject> lamp;
    Handle<ArrowOrbitBtn> ring;
    bool lit = false;

    void start() override {
        GameObject* p = pot.get();
        if (!p) return;
        ArrowOrbitBtn* made = ArrowOrbitBtn::CreateRound(p->transform().position(), p->parent());
        if (!made) return;
        ring = made;
        made->finishMessage = MyMessage(&gameObject(), "Traced", "TraceTour");
        made->Play();
        invoke("FirstHint", 0.6f);
        if (auto* rotate = knob ? knob.get()->getComponent<RotateBtn>() : nullptr)
            rotate->onValueChanged.addListener([self = Handle<TraceTour>(this)](float angle) {
                if (TraceTour* t = self.get()) t->Turned(angle);
            });
    }
    void FirstHint() {
        ArrowOrbitBtn* r = ring.get();
        if (Guide* guide = Guide::Instance(); guide && r && !r->btns.empty()) guide->CreateAt(r->btns[0].get());
    }
    void Traced() {
        log::info("the pot is turned round");
        if (Guide* guide = Guide::Instance()) guide->End();
        if (GameObject* p = pot.get()) tween::localRotateBy(p, {0, 0, 360}, 1.0f);
        if (GameObject* d = dial.get()) look::fade(d, 1.0f, 0.5f);
        invoke("DialHint", 1.0f);
    }
    void DialHint() {
        if (Guide* guide = Guide::Instance(); guide && knob) guide->CreateAt(knob.get());
    }
    void Turned(float angle) {
        if (lit || std::fabs(angle) < kLitAngle) return;
        lit = true;
        log::info("the dial is turned to the top");
        if (Guide* guide = Guide::Instance()) guide->End();
        if (GameObject* l = lamp.get()) {
            look::fade(l, 1.0f, 0.3f);
            if (MarkDisplayEffect* effect = MarkDisplayEffect::Instance())
                effect->Create(knob.get()->transform().position(), l->transform().position());
        }
    }
};

FL_REGISTER_COMPONENT(TraceTour) {
    t.op("Traced", &TraceTour::Traced);
    t.op("FirstHint", &TraceTour::FirstHint);
    t.op("DialHint", &TraceTour::DialHint);
}

FL_DEMO_SCENE("Demo_Trace") {
    registerParticleTemplates(Engine::instance());
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "buttons/bg");
    GameObject* pot = build::picture("Pot", canvas, "buttons/pot", {-420, 0}, {300, 250});

    GameObject* dial = build::picture("Dial", canvas, "buttons/dial", {480, -40}, {420, 420});
    GameObject* centre = build::node("DialCentre", dial, {0, 4}, {20, 20});
    GameObject* knob = build::picture("Knob", dial, "buttons/knob", {0, -146}, {110, 110});
    knob->addComponent<RotateBtn>()->Center = centre;
    GameObject* lamp = build::picture("Lamp", canvas, "common/tick", {480, 330}, {120, 120});
    look::setAlpha(lamp, 0);
    look::setAlpha(dial, 0.35f);
    build::node("DialRight", canvas, {780, -36}, {20, 20})->addComponent<Mark>();
    build::node("DialTop", canvas, {480, 260}, {20, 20})->addComponent<Mark>();

    buildGuide(build::rootCanvas("Canvas_Top", 50));
    auto* tour = canvas->addComponent<TraceTour>();
    tour->pot = pot;
    tour->dial = dial;
    tour->knob = knob;
    tour->lamp = lamp;
}

}  // namespace fl::app
