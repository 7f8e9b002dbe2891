/*
 * Runs a chain of arrows that the pointer must pass over in order while held. start() hooks the
 * segments' pointer events to trace(), Play() shows the chain, and update() handles presses,
 * releases and the blinking first arrow. currentIndex is the segment due next, -1 while idle;
 * ActiveNext() moves it on, and Cancel() puts it back on release. When it reaches the number of
 * segments, the finish message is sent and the object fades out and is destroyed.
 */
#include "interaction/buttons/ArrowOrbitBtn.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprites.h"
#include "engine/tween/control.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "runtime/ObjectLook.h"
#include "runtime/touch/PointerDown.h"
#include "runtime/touch/PointerEnter.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

#include <cmath>
#include <numbers>

namespace fl {

FL_REGISTER_COMPONENT(ArrowOrbitBtn) {
    t.op("Play", &ArrowOrbitBtn::Play);
    t.op("Cancel", &ArrowOrbitBtn::Cancel);
}

namespace {

constexpr Vec2 kSegmentSize{130, 96};

GameObject* segment(GameObject* parent, int i, Vec2 pos, float angle) {
    GameObject* s = GameObject::createUI("Arrow_" + std::to_string(i), parent);
    s->transform().setSizeDelta(kSegmentSize);
    s->transform().setAnchoredPosition(pos);
    s->transform().setLocalEulerAngles({0, 0, angle});
    s->addComponent<ui::Image>()->setSprite(loadSprite("buttons/arrow_segment"));
    return s;
}

// The chain itself: a node holding "Btns", hidden until played.
GameObject* chain(GameObject* parent, const std::string& name, const std::vector<std::pair<Vec2, float>>& path) {
    // The root starts at alpha 0, which also keeps listening() false. The btns list stays empty
    // here; start() fills it from the children of btnParent.
    GameObject* root = GameObject::createUI(name, parent);
    root->transform().setSizeDelta({100, 100});
    GameObject* btns = GameObject::createUI("Btns", root);
    for (int i = 0; i < static_cast<int>(path.size()); ++i) segment(btns, i, path[i].first, path[i].second);
    look::setAlpha(root, 0);
    auto* c = root->addComponent<ArrowOrbitBtn>();
    c->btnParent = btns;
    return root;
}

ArrowOrbitBtn* copyAt(const char* path, Vec3 position, GameObject* parent) {
    Engine& e = Engine::instance();
    // Templates are registered on first use, so callers need not do it beforehand; one call
    // registers both shapes.
    if (!e.hasTemplate(path)) ArrowOrbitBtn::RegisterTemplates();
    GameObject* made = e.instantiate(path, parent);
    if (!made) return nullptr;
    made->transform().setPosition(position);
    return made->getComponent<ArrowOrbitBtn>();
}

}  // namespace

void ArrowOrbitBtn::RegisterTemplates() {
    Engine& e = Engine::instance();
    // Five segments left to right.
    e.registerTemplate(kTemplate, [](GameObject* parent) {
        std::vector<std::pair<Vec2, float>> path;
        // Centres lie at -280, -140, 0, 140 and 280, so the row is symmetric about the root, and
        // segments 130 wide leave gaps of 10.
        for (int i = 0; i < 5; ++i) path.push_back({{-280.0f + 140.0f * i, 0}, 0});
        return chain(parent, kTemplate, path);
    });
    // Eight segments round a circle of 240 units, counter-clockwise from the bottom.
    e.registerTemplate(kRoundTemplate, [](GameObject* parent) {
        std::vector<std::pair<Vec2, float>> path;
        constexpr float radius = 240;
        for (int i = 0; i < 8; ++i) {
            // Adding 90 degrees to the angle turns each arrow along the circle. Segment 0 sits at
            // (0, -240) with rotation 0; segment 2 sits at (240, 0) with rotation 90.
            const float a = -std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / 8;
            path.push_back({{radius * std::cos(a), radius * std::sin(a)}, a * 180 / std::numbers::pi_v<float> + 90});
        }
        return chain(parent, kRoundTemplate, path);
    });
}

ArrowOrbitBtn* ArrowOrbitBtn::Create(Vec3 position, GameObject* parent) { return copyAt(kTemplate, position, parent); }

ArrowOrbitBtn* ArrowOrbitBtn::Build(GameObject* parent, const std::string& name,
                                    const std::vector<std::pair<Vec2, float>>& path) {
    return chain(parent, name, path)->getComponent<ArrowOrbitBtn>();
}

ArrowOrbitBtn* ArrowOrbitBtn::CreateRound(Vec3 position, GameObject* parent) {
    return copyAt(kRoundTemplate, position, parent);
}

void ArrowOrbitBtn::start() {
    // A list that is already filled is kept; otherwise child order becomes the order of tracing.
    if (btns.empty())
        if (GameObject* parent = btnParent.get())
            for (GameObject* c : parent->children()) btns.emplace_back(c);
    for (int i = 0; i < count(); ++i) {
        GameObject* s = btns[i].get();
        if (!s) continue;
        // Listeners hold a handle instead of this, so an event arriving after the component is
        // gone does nothing.
        auto self = Handle<ArrowOrbitBtn>(this);
        s->getOrAddComponent<PointerEnter>()->trigger.addListener([self, i] {
            if (ArrowOrbitBtn* c = self.get()) c->trace(i);
        });
        // The first arrow also answers a press, since the pointer may already be over it when the
        // press comes.
        if (i == 0)
            s->getOrAddComponent<PointerDown>()->trigger.addListener([self] {
                if (ArrowOrbitBtn* c = self.get()) c->trace(0);
            });
    }
    Cancel();
}

bool ArrowOrbitBtn::listening() const {
    // Needs Play() to have run and the chain not to be finished; the alpha test also covers groups
    // above, so a fully faded chain ignores the pointer.
    return m_shown && !m_done && gameObject().activeInHierarchy() && ui::effectiveAlpha(gameObject()) > 0.0f;
}

void ArrowOrbitBtn::setSegment(int index, bool enabled) {
    // ActiveNext() relies on this check: it passes -1 at the first step and count() at the last.
    if (index < 0 || index >= count()) return;
    GameObject* s = btns[index].get();
    if (!s) return;
    // The first segment stays on whatever is asked, because each attempt starts there.
    const bool on = enabled || index == 0;
    if (auto* enter = s->getComponent<PointerEnter>()) enter->setEnabled(on);
    look::group(s)->blocksRaycasts = on;
}

void ArrowOrbitBtn::Cancel() {
    for (int i = 0; i < count(); ++i) {
        GameObject* s = btns[i].get();
        if (!s) continue;
        setSegment(i, false);
        // A fade-in from trace() may still be running on this group and would work against the
        // fade-out.
        tween::kill(look::group(s));
        look::fade(s, 0.0f, kSegmentFade);
    }
    currentIndex = -1;
    isFlicker = true;
}

void ArrowOrbitBtn::update() {
    if (currentIndex >= count() || !listening()) return;
    // From idle, a press moves currentIndex from -1 to 0. If it lands away from the arrows,
    // passing over arrow 0 makes it 1, and in a chain of five, arrow 4 makes it 5, which finishes.
    if (input().pointerPressedThisFrame()) ActiveNext();
    if (input().pointerReleasedThisFrame()) Cancel();
    // Hard blinking without a fade: hidden in the first half of each period, shown in the second.
    // It sets alpha every frame, so trace() must switch it off before lighting the first arrow.
    if (isFlicker && count() > 0)
        if (GameObject* first = btns[0].get())
            look::setAlpha(first, std::fmod(Time::time(), kBlinkPeriod) > kBlinkPeriod / 2 ? 1.0f : 0.0f);
}

void ArrowOrbitBtn::trace(int index) {
    if (!listening() || currentIndex >= count()) return;
    // Only the segment due next counts (or the first, pressed to begin).
    const bool begins = index == 0 && currentIndex <= 0;
    if (!begins && index != currentIndex) return;
    isFlicker = false;
    MyPlaySound::Play(soundName);
    // Lights every segment up to the current one, not just the newest. From idle the loop does not
    // run, as currentIndex is still -1.
    for (int i = 0; i <= currentIndex && i < count(); ++i)
        if (GameObject* s = btns[i].get()) look::fade(s, 1.0f, kSegmentFade);
    ActiveNext();
}

void ArrowOrbitBtn::ActiveNext() {
    ++currentIndex;
    // Moves the active spot along: the segment just passed stops taking the pointer and the next
    // one starts.
    setSegment(currentIndex - 1, false);
    setSegment(currentIndex, true);
    if (currentIndex < count()) return;
    // Set before the message goes out, so listening() is already false for whatever the receiver
    // does.
    m_done = true;
    finishMessage.SendMessage();
    look::setTouchable(&gameObject(), false);
    // The object outlives the message by the length of the fade; the handle covers the case that
    // it is destroyed sooner.
    look::fade(&gameObject(), 0.0f, kShowSeconds).onComplete([self = Handle<ArrowOrbitBtn>(this)] {
        if (ArrowOrbitBtn* c = self.get()) Engine::instance().destroy(&c->gameObject());
    });
}

void ArrowOrbitBtn::Play() {
    MyUGUI::ToTop(&gameObject());
    m_shown = true;
    // Clearing this lets a finished chain listen again if it is replayed before being destroyed.
    m_done = false;
    MyUGUI::FadeWithRay(&gameObject(), 1.0f, kShowSeconds);
    // Added when the object carries a canvas of its own and lacks a raycaster, so repeated calls
    // do not add a second one.
    if (auto* canvas = gameObject().getComponent<ui::Canvas>(); canvas && !gameObject().getComponent<ui::GraphicRaycaster>())
        gameObject().addComponent<ui::GraphicRaycaster>();
}

void ArrowOrbitBtn::remapAfterClone(const CloneMap& map) {
    // Copied handles still refer to the source's objects; without remapping, the clone would light
    // and switch the source's arrows.
    btnParent = map.remap(btnParent);
    for (auto& h : btns) h = map.remap(h);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
