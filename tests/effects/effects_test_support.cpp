/*
 * Gives each effect test a clean world and turns touches, sounds and particles into plain values
 * to compare. Input, screen, log, audio and the random seed are shared beyond one fixture, so the
 * constructor resets them before it installs the UI, tweens, audio update and templates on its own
 * engine. Each finger call feeds one event and then runs one frame, so its effect can be checked
 * on return.
 */
#include "effects_test_support.h"

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/tween/control.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "effects/ParticleTemplates.h"
#include "runtime/GameRandom.h"

namespace fltest {

using namespace fl;

// Ties the text "Done" to the method, which is how a MyMessage carrying that name reaches heard.
FL_REGISTER_COMPONENT(Listener) { t.op("Done", &Listener::Done); }

EffectsTest::EffectsTest() {
    input().reset();
    screen().reset();
    log::clear();
    audio::shutdown();
    // Whatever backend this leaves in place must be an audio::Recorder, because played() casts to
    // that type.
    audio::install(nullptr);
    ui::setRenderer(nullptr);
    ui::install(engine);
    tween::install(engine);
    engine.addSystem(Phase::Late, "audio", [] { audio::engine().update(Time::deltaTime()); });
    registerParticleTemplates(engine);
    // The fixed seed makes random choices repeat from run to run.
    GameRandom::Seed(7);
}

EffectsTest::~EffectsTest() {
    input().reset();
    screen().reset();
    audio::shutdown();
}

GameObject* EffectsTest::mainCanvas() {
    if (canvas && canvas->alive()) return canvas;
    canvas = GameObject::createUI("Canvas");
    canvas->addComponent<ui::Canvas>();
    canvas->addComponent<ui::CanvasScaler>();
    canvas->addComponent<ui::GraphicRaycaster>();
    return canvas;
}

GameObject* EffectsTest::picture(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent) {
    GameObject* o = GameObject::createUI(name, parent ? parent : mainCanvas());
    o->transform().setSizeDelta(size);
    o->transform().setAnchoredPosition(pos);
    o->addComponent<ui::Image>();
    return o;
}

Vec2 EffectsTest::screenCenter(const GameObject* o) {
    ui::ScreenBox box;
    EXPECT_TRUE(ui::screenBoxOf(*o, box));
    return box.center();
}

void EffectsTest::press(Vec2 p) {
    input().pointerDown(p.x, p.y);
    frame();
}
void EffectsTest::moveTo(Vec2 p) {
    input().pointerMove(p.x, p.y);
    frame();
}
void EffectsTest::release(Vec2 p) {
    input().pointerUp(p.x, p.y);
    frame();
}

std::vector<std::string> EffectsTest::played() const {
    std::vector<std::string> out;
    // A cast to a reference throws std::bad_cast on a mismatch, so another backend cannot pass as
    // silence.
    auto& r = dynamic_cast<audio::Recorder&>(audio::engine().backend());
    for (const audio::Recorded& e : r.events(audio::Recorded::Kind::Play)) out.push_back(e.name);
    return out;
}

std::vector<ParticleView> EffectsTest::particlesOf(const GameObject* effect) {
    std::vector<ParticleView> out;
    if (!effect) return out;
    for (ParticleSystem* ps : effect->getComponentsInChildren<ParticleSystem>(true))
        for (const ParticleView& v : ps->particles()) out.push_back(v);
    return out;
}

Vec3 EffectsTest::centreOf(const std::vector<ParticleView>& particles) {
    Vec3 sum;
    for (const ParticleView& v : particles) sum = sum + v.position;
    // An empty list divides by 1, avoiding a division by zero.
    const float n = particles.empty() ? 1.0f : static_cast<float>(particles.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

}  // namespace fltest
