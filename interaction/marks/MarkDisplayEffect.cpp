/*
 * Celebrates a finished task with three flying ticks. Create moves the markers pos1 and pos2 to
 * the start and end places and calls Play, which starts the sounds and launches a copy of the
 * hidden template for each offset. From there a copy runs on timers and tweens that hold handles,
 * so one destroyed on the way ends its flight quietly. awake has to come first, since launch does
 * nothing without a template and a start marker.
 */
#include "interaction/marks/MarkDisplayEffect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/move.h"
#include "engine/tween/scale.h"
#include "engine/ui/canvas.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "interaction/drag/PointerFollow.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/MarkFlight.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/tweens/UIRotate.h"

#include <SDL_keycode.h>

namespace fl {

FL_REGISTER_COMPONENT(MarkDisplayEffect) { t.op("Play", &MarkDisplayEffect::Play); }

namespace {

constexpr const char* kFlyingName = "FlyingMark";

// Finished sequences and tools fly the scene's effect.
[[maybe_unused]] const bool kFlightRegistered = [] {
    // Installed while static objects are initialised, before an effect need exist, so the instance
    // is asked for at each flight and not here. A null start means the flight leaves from
    // screenCenterPos.
    mark_flight::setFlight([](const Vec3* start, Vec3 end) {
        MarkDisplayEffect* effect = MarkDisplayEffect::Instance();
        if (!effect) return;
        if (start)
            effect->Create(*start, end);
        else
            effect->Create(end);
    });
    return true;
}();

GameObject* defaultTick(GameObject* parent) {
    GameObject* tick = GameObject::createUI("MarkTemplate", parent);
    tick->transform().setSizeDelta({120, 120});
    auto* image = tick->addComponent<ui::Image>();
    image->setSprite(loadSprite("common/tick"));
    image->raycastTarget = false;
    // The tick must not spin while it pops out; launch starts its UIRotate by hand at set-off.
    tick->addComponent<UIRotate>()->AutoStart = false;
    return tick;
}

}  // namespace

void MarkDisplayEffect::awake() {
    if (!gameObject().getComponentInParent<ui::Canvas>(true)) {
        // Made on first use: a canvas of its own above the scene's, taking no touches.
        GameObject* canvasObject = GameObject::createUI("MarkDisplayEffectCanvas");
        auto* canvas = canvasObject->addComponent<ui::Canvas>();
        canvas->sortingOrder = kSortingOrder;
        canvasObject->addComponent<ui::CanvasScaler>();
        gameObject().transform().setParent(canvasObject, false);
    }
    // Places and a template set in the scene are kept; what is unset is made here, with this
    // object itself as the centre.
    if (!screenCenterPos) screenCenterPos = &gameObject();
    if (!pos1) pos1 = GameObject::createUI("pos1", &gameObject());
    if (!pos2) pos2 = GameObject::createUI("pos2", &gameObject());
    if (!markTemplate) markTemplate = defaultTick(&gameObject());
    if (GameObject* tpl = markTemplate.get()) tpl->setActive(false);
}

GameObject* MarkDisplayEffect::root() {
    GameObject* top = &gameObject();
    while (top->parent()) top = top->parent();
    return top;
}

void MarkDisplayEffect::update() {
    if (input().keyPressedThisFrame(SDLK_w)) Play();
}

void MarkDisplayEffect::Create(Vec3 endPos) {
    GameObject* from = screenCenterPos.get();
    Create(from ? from->transform().position() : transform().position(), endPos);
}

void MarkDisplayEffect::Create(Vec3 startPos, Vec3 endPos) {
    // The flight is kept in the two markers and not in arguments, which is why a bare Play repeats
    // the last one.
    if (GameObject* p = pos1.get()) p->transform().setPosition(startPos);
    if (GameObject* p = pos2.get()) p->transform().setPosition(endPos);
    Play();
}

void MarkDisplayEffect::Play() {
    MyPlaySound::Play("daojuchuxian");
    for (Vec2 offset : kOffsets) launch(offset);
    // Both delays count from now. A tick sets off at 0.8 s and its 1.5 s move ends at 2.3 s, so
    // the sound at 2.0 s falls into the last 0.3 s of the move.
    MyPlaySound::Play("变身音效", kSetOffAfter);
    MyPlaySound::PlayDef(SoundName::SmallSuccess, kArrivalSound);
}

void MarkDisplayEffect::launch(Vec2 offsetUi) {
    GameObject* tpl = markTemplate.get();
    GameObject* start = pos1.get();
    if (!tpl || !start) return;
    // Copies go under the root and not beside the template, since flying() looks for them among
    // the root's children.
    GameObject* mark = Engine::instance().instantiate(tpl, root());
    if (!mark) return;
    mark->setName(kFlyingName);
    mark->setActive(true);
    mark->transform().setPosition(start->transform().position());
    mark->transform().setLocalScale({kStartScale, kStartScale, kStartScale});
    const Vec3 offset{pointer::uiToWorld(offsetUi.x), pointer::uiToWorld(offsetUi.y), 0};
    tween::scaleTo(mark, 1.0f, kPopSeconds).setEase(tween::Ease::OutQuint);
    tween::moveBy(mark, offset, kPopSeconds).setEase(tween::Ease::OutQuint);
    const Handle<GameObject> flying(mark);
    MySuperInvoke::Run(kPopSeconds, [flying] {
        if (GameObject* m = flying.get()) MyUGUI::PunchRotation(m);
    });
    // The marker is captured, but its position is read when the tick sets off, so a Create within
    // those 0.8 s also redirects ticks still waiting.
    MySuperInvoke::Run(kSetOffAfter, [flying, end = pos2] {
        GameObject* m = flying.get();
        GameObject* target = end.get();
        if (!m || !target) return;
        if (auto* spin = m->getComponent<UIRotate>()) spin->Play();
        tween::moveTo(m, target->transform().position(), kFlySeconds).onComplete([flying] {
            GameObject* arrived = flying.get();
            if (!arrived) return;
            look::fade(arrived, 0.0f, kFadeSeconds);
            // The 1 s wait outlasts the 0.5 s fade, so the tick is out of sight before it is
            // removed.
            Engine::instance().destroy(arrived, kGoneAfterFade);
        });
    });
}

int MarkDisplayEffect::flying() const {
    int n = 0;
    GameObject* top = const_cast<MarkDisplayEffect*>(this)->root();
    // Adds 1 for each match; a tick already destroyed but still in the list is not counted.
    for (GameObject* c : top->children()) n += c->name() == kFlyingName && !c->destroyed();
    return n;
}

void MarkDisplayEffect::onDestroy() { Singleton<MarkDisplayEffect>::onDestroy(); }

void MarkDisplayEffect::remapAfterClone(const CloneMap& map) {
    screenCenterPos = map.remap(screenCenterPos);
    pos1 = map.remap(pos1);
    pos2 = map.remap(pos2);
    markTemplate = map.remap(markTemplate);
}

}  // namespace fl
