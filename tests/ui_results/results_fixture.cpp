/*
 * Sets up and takes down the shared engine state around each test, and supplies the helpers that
 * build scenes, step time and read back what happened. Input, screen, log, journal and audio are
 * reached through global functions and outlive a test, so the constructor resets them before
 * installing the UI, tween and audio systems. Tests then build objects, step frames, and compare
 * the journal or the recorded sounds.
 */
#include "results_fixture.h"

#include "ui/helpers/ArrayTools.h"

namespace fltest {

FL_REGISTER_COMPONENT(RtHoldStep) {}
// The name given here is what a MyMessage must carry to reach the method; RtHoldStep offers none.
FL_REGISTER_COMPONENT(RtProbe) { t.op("Done", &RtProbe::Done); }

std::vector<std::string>& resultsJournal() {
    // One list for the whole program, which is why each test must start by clearing it.
    static std::vector<std::string> j;
    return j;
}

ResultsTest::ResultsTest() {
    fl::input().reset();
    fl::screen().reset();
    fl::log::clear();
    resultsJournal().clear();
    fl::GameRandom::Seed(7);
    fl::ui::setRenderer(nullptr);
    fl::ui::install(engine);
    fl::tween::install(engine);
    fl::audio::install(nullptr);
    engine.addSystem(fl::Phase::Late, "audio", [] { fl::audio::engine().update(fl::Time::deltaTime()); });
}

ResultsTest::~ResultsTest() {
    // This body runs before the engine member is destroyed, so audio is already shut down when the
    // remaining objects go.
    fl::audio::shutdown();
    fl::input().reset();
    fl::screen().reset();
}

void ResultsTest::watch(float seconds, const std::function<void()>& each) {
    // Adding a half rounds to the nearest frame: 0.3 s is 4.8 frames and runs 5.
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine.step(kStep);
        each();
    }
}

fl::GameObject* ResultsTest::canvas(const std::string& name) {
    fl::GameObject* c = fl::GameObject::createUI(name);
    c->addComponent<fl::ui::Canvas>();
    c->addComponent<fl::ui::CanvasScaler>();
    c->addComponent<fl::ui::GraphicRaycaster>();
    return c;
}

fl::GameObject* ResultsTest::node(const std::string& name, fl::GameObject* parent, fl::Vec2 pos, fl::Vec2 size) {
    fl::GameObject* o = fl::GameObject::createUI(name, parent);
    o->transform().setSizeDelta(size);
    o->transform().setAnchoredPosition(pos);
    return o;
}

fl::GameObject* ResultsTest::element(const std::string& name, fl::GameObject* parent, fl::Vec2 pos, fl::Vec2 size) {
    fl::GameObject* o = node(name, parent, pos, size);
    o->addComponent<fl::ui::Image>();
    return o;
}

fl::GameObject* ResultsTest::object(const std::string& name, fl::Vec3 at, fl::GameObject* parent) {
    fl::GameObject* o = fl::GameObject::create(name, parent);
    o->transform().setLocalPosition(at);
    return o;
}

static std::vector<std::string> recorded(fl::audio::Recorded::Kind kind) {
    std::vector<std::string> names;
    // The cast is unchecked, so it relies on the audio engine being installed with a Recorder as
    // its backend.
    auto& rec = static_cast<fl::audio::Recorder&>(fl::audio::engine().backend());
    for (const auto& e : rec.events(kind)) names.push_back(e.name);
    return names;
}

std::vector<std::string> ResultsTest::sounds() { return recorded(fl::audio::Recorded::Kind::Play); }
std::vector<std::string> ResultsTest::stoppedSounds() { return recorded(fl::audio::Recorded::Kind::Stop); }

float wrapped(float degrees) { return fl::wrapAngle180(degrees); }

}  // namespace fltest
