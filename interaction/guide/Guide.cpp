/*
 * Shows where to touch with a tapping or sliding hand, a bouncing arrow or a particle ring.
 * Starting a guide sets a mode flag, shows its picture and moves ClickPosition to the spot to be
 * touched. While a flag is set, update calls End as soon as the held pointer is inside
 * ClickPosition; a tap cycle or slide that runs out calls End too. Hand guides and End raise
 * m_handGeneration, which lets callbacks from an earlier hand guide recognise that they are out of
 * date.
 */
#include "interaction/guide/Guide.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/punch.h"
#include "engine/tween/rotate.h"
#include "engine/tween/sequence.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "ui/helpers/CoordinateConversion.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(Guide) {
    t.op("End", &Guide::End);
}

FL_REGISTER_COMPONENT(GuideClickPos) {}

namespace {

Handle<Guide>& instance() {
    static Handle<Guide> guide;
    return guide;
}

void show(GameObject* go, Vec3 pos) {
    if (!go) return;
    go->transform().setPosition(pos);
    go->setActive(true);
}

void hide(GameObject* go) {
    if (go) go->setActive(false);
}

}  // namespace

Guide* Guide::Instance() { return instance().get(); }

void Guide::awake() {
    // The latest guide to wake becomes the one Instance returns, replacing an earlier one.
    instance() = Handle<Guide>(this);
    hide(hand.get());
    hide(circle.get());
    hide(arrow.get());
}

void Guide::onDestroy() {
    // An older guide destroyed after a newer one woke must leave the newer one registered, hence
    // the comparison.
    if (instance().get() == this) instance().reset();
}

// ---- The tapping hand.

void Guide::CreateAt(Vec3 pos) {
    isPointGuide = true;
    displayCount = 0;
    GameObject* h = hand.get();
    if (!h) {
        log::warn("Guide \"{}\": no hand to tap with", gameObject().name());
        return;
    }
    show(h, pos);
    show(circle.get(), pos);
    // Tweens from an earlier guide are dropped first, so two of them never pull on the same hand
    // or finger.
    tween::kill(h);
    if (GameObject* f = finger.get()) tween::kill(f);
    moveClickPositionTo(pos);
    tapCycle(++m_handGeneration);
}

void Guide::CreateAt(GameObject* start) {
    if (start) CreateAt(start->transform().position());
}

// The six taps: the finger rocks up and down, counting each tap; after the
// last the guide ends. A guide replaced or ended meanwhile hears nothing
// more from its taps.
void Guide::tapCycle(unsigned generation) {
    GameObject* f = finger.get();
    // With no finger to rock, no taps can be counted, so the guide just shown ends at once.
    if (!f) {
        End();
        return;
    }
    Handle<Guide> self(this);
    // Gives the guide only while it exists and its generation is unchanged. For example, a cycle
    // started at generation 4 compares 4 with 5 once End has run, gets null and neither counts nor
    // ends anything.
    auto mine = [self, generation]() -> Guide* {
        Guide* guide = self.get();
        return guide && generation == guide->m_handGeneration ? guide : nullptr;
    };
    // One loop turns to startRotate and then to endRotate, taking clickTime for each, and counts
    // its tap at the end. With six taps and a clickTime of 0.5 the whole run lasts 6 x (0.5 + 0.5)
    // = 6 seconds.
    tween::sequence()
        .append(tween::localRotateTo(f, startRotate, clickTime))
        .append(tween::localRotateTo(f, endRotate, clickTime))
        .appendCallback([mine] {
            if (Guide* guide = mine()) ++guide->displayCount;
        })
        .setLoops(kTaps)
        .setTarget(f, tween::Channel::Rotation)
        .onComplete([mine] {
            if (Guide* guide = mine()) guide->End();
        });
}

// ---- The sliding hand.

void Guide::CreateAt(Vec3 start, Vec3 end) {
    isLineGuide = true;
    GameObject* h = hand.get();
    if (!h) {
        log::warn("Guide \"{}\": no hand to slide", gameObject().name());
        return;
    }
    show(h, start);
    tween::kill(h);
    if (GameObject* f = finger.get()) tween::kill(f);
    // Raised before the slide starts, so callbacks left from an earlier tap cycle or slide no
    // longer match and cannot end this one.
    const unsigned generation = ++m_handGeneration;
    Handle<Guide> self(this);
    tween::moveTo(h, end, kSlideSeconds).setEase(tween::Ease::Linear).onComplete([self, generation] {
        Guide* guide = self.get();
        if (guide && generation == guide->m_handGeneration) guide->End();
    });
    // The touch is tested against the slide's destination, not the place where the hand sets out.
    moveClickPositionTo(end);
}

void Guide::CreateAt(GameObject* start, GameObject* end) {
    if (start && end) CreateAt(start->transform().position(), end->transform().position());
}

// ---- The bouncing arrow.

void Guide::CreateArrowAt(Vec3 pos) {
    isPointGuide = true;
    displayCount = 0;
    GameObject* a = arrow.get();
    if (!a) {
        log::warn("Guide \"{}\": no arrow to show", gameObject().name());
        return;
    }
    show(a, pos);
    tween::kill(a);
    // A bounce of 15 UI units straight up and back (the arrow's own units),
    // whatever the arrow's place.
    const Vec3 bounce{0, kArrowBounceUi, 0};
    tween::punchPosition(a, bounce, kArrowBounceSeconds, kArrowVibrato, kArrowElasticity).setEase(tween::Ease::Linear);
    // The fade-in does not cut short a fade-out an earlier arrow guide left
    // pending: that one still comes, on the same arrow.
    Handle<ui::CanvasGroup> group(look::group(a));
    // The group is looked up again through its handle, since the arrow may be gone when the
    // fade-in completes. Fading out changes alpha only: isPointGuide stays set until End, so
    // update goes on watching for the touch.
    tween::fadeTo(group.get(), 1.0f, kArrowFadeSeconds).onComplete([group] {
        if (ui::CanvasGroup* g = group.get()) tween::fadeTo(g, 0.0f, kArrowFadeSeconds).setDelay(kArrowStaySeconds);
    });
    moveClickPositionTo(pos);
}

void Guide::CreateArrowAt(GameObject* start) {
    if (start) CreateArrowAt(start->transform().position());
}

// ---- The particle ring.

void Guide::CreateParticleAt(Vec3 pos) {
    isPointGuide = true;
    GameObject* ring = particleCircle.get();
    if (!ring) {
        log::warn("Guide \"{}\": no particle ring to show", gameObject().name());
        return;
    }
    show(ring, pos);
    for (ParticleSystem* ps : ring->getComponentsInChildren<ParticleSystem>(false)) ps->play(false);
    moveClickPositionTo(pos);
    Handle<GameObject> ringHandle(ring);
    // End does not hide the ring; this timer does. A ring destroyed before then reaches hide as
    // null and is skipped.
    MySuperInvoke::Run(kRingSeconds, [ringHandle] { hide(ringHandle.get()); });
}

// ---- Ending.

void Guide::End() {
    isPointGuide = false;
    isLineGuide = false;
    // A newer generation first, so that what completing the tweens calls back
    // (a tap cycle, a slide's arrival) finds its guide gone.
    ++m_handGeneration;
    // Completing jumps a tween to its final state, where killing would stop it midway and could
    // leave the finger half turned for the next guide.
    for (GameObject* go : {hand.get(), finger.get(), arrow.get(), circle.get()})
        if (go) tween::complete(go);
    // The arrow's fade runs on its CanvasGroup, not on the arrow object, so it is completed
    // separately.
    if (GameObject* a = arrow.get())
        if (auto* group = a->getComponent<ui::CanvasGroup>()) tween::complete(group);
    hide(hand.get());
    hide(arrow.get());
    hide(circle.get());
}

void Guide::update() {
    // Any held pointer counts, so a finger that was already down or slides in ends the guide
    // without a fresh press.
    if (!(isPointGuide || isLineGuide) || !input().pointerHeld()) return;
    if (pointerOnTarget()) {
        log::info("点上了");
        End();
    }
}

void Guide::moveClickPositionTo(Vec3 pos) {
    if (GameObject* target = ClickPosition.get()) target->transform().setPosition(pos);
}

bool Guide::pointerOnTarget() const {
    const GameObject* target = ClickPosition.get();
    // Without a ClickPosition no touch can match, and the guide has to end some other way.
    if (!target) return false;
    const Vec2 p = CoordinateConversion::Screen2World(input().pointerPosition());
    // The test uses the upright box around the four corners, edges included, so a turned target
    // accepts somewhat more than its own shape. A 2 x 2 square turned by 45 degrees has corners
    // about 1.41 from its centre, which makes the box about 2.83 wide and high. Starting from the
    // first corner rather than from 0 keeps the box right for targets far from the origin.
    const auto corners = target->transform().worldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

void Guide::remapAfterClone(const CloneMap& map) {
    hand = map.remap(hand);
    finger = map.remap(finger);
    circle = map.remap(circle);
    ClickPosition = map.remap(ClickPosition);
    arrow = map.remap(arrow);
    particleCircle = map.remap(particleCircle);
}

// Only writes to the log; the touch that ends a guide is found by pointerOnTarget, not by this
// event.
void GuideClickPos::onPointerEnter(ui::PointerEventData&) { log::info("Pointer enter"); }

}  // namespace fl
