/*
 * Shows, hides, raises, sizes and moves interface objects, either by setting values at once or by
 * starting tweens. Alpha and touch blocking go through the object's canvas group by way of the
 * look functions, which the motions that fade share with the plain fades. Several motions first
 * stop or finish the object's running tweens, and this must happen before the new tween exists, or
 * it would be caught as well. Sequences are tied to the object and a channel so that later calls
 * can find them. Work that runs later holds a Handle instead of a raw pointer, since the object
 * may be gone by then.
 */
#include "ui/helpers/MyUGUI.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/punch.h"
#include "engine/tween/rotate.h"
#include "engine/tween/scale.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "ui/helpers/CoordinateConversion.h"
#include "ui/helpers/MethodExtensionForNimbo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fl {

using tween::Channel;
using tween::Ease;

namespace {

constexpr float kShowItemFadeSeconds = 0.5f;
constexpr float kImmediateFadeBelow = 0.01f;
// This limit is inclusive while the next one is not: a FadeWithRay to exactly 0.5 blocks touches,
// yet IsDisplay is false at that alpha.
constexpr float kRaysFromAlpha = 0.5f;
constexpr float kDisplayedAbove = 0.5f;
constexpr float kFullScreen2Scale = 1.5f;
constexpr float kSmallScale = 0.1f;

// The canned punches.
constexpr float kSpringSeconds = 0.5f;
constexpr int kPunchSwings = 4;
// The punches swing back past the start as far as they went out: the
// fullest springiness a punch has.
constexpr float kPunchElasticity = 1.0f;

constexpr float kSpringShowSeconds = 0.5f;
constexpr float kSpringSwell = 1.3f;
constexpr float kSpringSwellSeconds = 0.3f;
constexpr float kSpringSettleSeconds = 0.2f;
constexpr float kSpringHideSwellSeconds = 0.5f;
constexpr float kSpringHideSeconds = 0.5f;

// The object's own canvas, for raising it above its canvas. Only an object
// that already draws under a canvas gets one: a canvas with nothing above it
// would become a root canvas and take over the object's rectangle.
ui::Canvas* nestedCanvas(GameObject* go, const char* what) {
    // An object with its own canvas skips the test of its ancestors, so a root canvas is accepted
    // here too.
    if (ui::Canvas* own = go->getComponent<ui::Canvas>()) {
        own->setEnabled(true);
        return own;
    }
    // The search starts at the parent, as the object itself is already known to have no canvas.
    GameObject* parent = go->parent();
    if (!parent || !parent->getComponentInParent<ui::Canvas>(true)) {
        log::warn("{}: \"{}\" is not under a canvas; its draw order stays as it is", what, go->name());
        return nullptr;
    }
    return MethodExtensionForNimbo::GetOrAddComponent<ui::Canvas>(go);
}

void raise(GameObject* go, int order, const char* what) {
    // nestedCanvas reads the object without a test, so null has to be stopped here.
    if (!go) return;
    ui::Canvas* canvas = nestedCanvas(go, what);
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

// The pixel size of the object's image sprite; false (with a warning) when
// there is none to measure.
bool spriteSize(GameObject* go, Vec2& size, const char* what) {
    const auto* image = go->getComponent<ui::Image>();
    if (!image || image->sprite.empty()) {
        log::warn("{}: \"{}\" has no image with a sprite to size by", what, go->name());
        return false;
    }
    size = image->sprite.nativeSize();
    // Written as a negated test so that a NaN size fails too. Callers divide by either side, so
    // both must be above zero.
    if (!(size.x > 0 && size.y > 0)) {
        log::warn("{}: the sprite of \"{}\" has no size", what, go->name());
        return false;
    }
    return true;
}

void setUniformScale(GameObject* go, float s) { go->transform().setLocalScale({s, s, s}); }

// The scale (and alpha) part of ScaleAndFade, added to `seq`. Showing sets
// its start at once.
void appendScaleAndFade(tween::Sequence& seq, GameObject* go, bool isShow, float duration, Ease ease) {
    if (isShow) {
        setUniformScale(go, kSmallScale);
        MyUGUI::FadeImmediate(go, 1);
        seq.append(tween::scaleTo(go, 1.0f, duration).setEase(ease));
    } else {
        // The alpha drops only in the callback after the shrink, which keeps the object visible
        // while it gets smaller. The callback may run after the object is destroyed; the handle
        // then gives null, which FadeImmediate accepts.
        seq.append(tween::scaleTo(go, kSmallScale, duration));
        seq.appendCallback([target = Handle<GameObject>(go)] { MyUGUI::FadeImmediate(target.get(), 0); });
    }
}

// A sequence found and stopped with the object's scale tweens.
tween::Sequence scaleSequence(GameObject* go) {
    tween::Sequence seq = tween::sequence();
    seq.setTarget(go, Channel::Scale);
    return seq;
}

// Turns the local Euler angles by `d` in equal steps no larger than the limit.
tween::Sequence turnInSteps(GameObject* go, Vec3 d, float time, const char* what) {
    const float largest = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    // An infinite angle would make the step count infinite, and converting that to int is
    // undefined. The test stands before the kill, so a refused turn leaves the running tweens
    // alone.
    if (!std::isfinite(largest)) {
        log::warn("{}: \"{}\" cannot turn by an endless angle", what, go->name());
        return {};
    }
    tween::kill(go);
    // A turn of 360 degrees gives 360 / 170 = 2.1, rounded up to 3 steps of 120 degrees, each
    // taking a third of the time. Staying below half a turn keeps the direction of every step
    // unambiguous. A turn of zero still makes one step, so the sequence lasts as long as asked.
    const int steps = std::max(1, static_cast<int>(std::ceil(largest / MyUGUI::kRotateStepLimit)));
    const Vec3 step = d / static_cast<float>(steps);
    const float stepTime = time / static_cast<float>(steps);
    tween::Sequence seq = tween::sequence();
    for (int i = 0; i < steps; ++i) seq.append(tween::localRotateBy(go, step, stepTime).setEase(Ease::Linear));
    seq.setTarget(go, Channel::LocalRotation);
    return seq;
}

}  // namespace

// ---------------------------------------------------------------- fades and touches

ui::CanvasGroup* MyUGUI::Group(GameObject* go) { return look::group(go); }

tween::Tween MyUGUI::Fade(GameObject* go, float value, float duration) { return look::fade(go, value, duration); }

void MyUGUI::FadeImmediate(GameObject* go, float value) { look::setAlpha(go, value); }

tween::Tween MyUGUI::FadeWithRay(GameObject* go, float value, float duration) {
    ui::CanvasGroup* group = Group(go);
    if (!group) return {};
    // Set from the target value before any fade starts, so touches change over immediately and
    // don't wait for the alpha to get there.
    group->blocksRaycasts = value >= kRaysFromAlpha;
    // This branch hands back an empty handle, so callers can't count on a tween whose end they
    // could wait for.
    if (std::abs(duration) < kImmediateFadeBelow) {
        FadeImmediate(go, value);
        return {};
    }
    return Fade(go, value, duration);
}

void MyUGUI::Ray(GameObject* go, bool isDisplay, float /*duration: blocking switches at once*/) {
    look::setTouchable(go, isDisplay);
}

void MyUGUI::DisplayTran(GameObject* go, bool isDisplay) {
    ui::CanvasGroup* group = Group(go);
    if (!group) return;
    FadeImmediate(go, isDisplay ? 1.0f : 0.0f);
    group->blocksRaycasts = isDisplay;
}

bool MyUGUI::IsDisplay(GameObject* go) {
    // Asking can change the object, because Group adds a canvas group when there is none. During a
    // fade the answer flips as the alpha passes the limit.
    const ui::CanvasGroup* group = Group(go);
    return group && group->alpha > kDisplayedAbove;
}

void MyUGUI::ShowItem(GameObject* go, float scaleValue, float time) {
    if (!go) return;
    // The fade starts from the alpha it finds, so the zero has to be set first. The fade and the
    // scale run on separate channels and don't disturb each other.
    FadeImmediate(go, 0);
    Fade(go, 1.0f, kShowItemFadeSeconds);
    setUniformScale(go, scaleValue);
    tween::scaleTo(go, 1.0f, time);
}

float MyUGUI::GetTouchDistance(GameObject* go) {
    if (!go || !input().pointerHeld()) return std::numeric_limits<float>::max();
    // The pointer is brought from screen to world coordinates so that it can be compared with the
    // object's world position.
    const Vec2 pointer = CoordinateConversion::Screen2World(input().pointerPosition());
    return Vec2::distance(go->transform().position().xy(), pointer);
}

bool MyUGUI::IsTouch(GameObject* go, float distance) {
    if (!go || !input().pointerHeld()) return false;
    // `distance` is turned into world units before comparing: at 0.01 world units per UI unit, 50
    // becomes 0.5. A pointer exactly at the limit doesn't count as touching.
    return GetTouchDistance(go) < CoordinateConversion::UIDistance2World * distance;
}

// ---------------------------------------------------------------- draw order and layout

void MyUGUI::ToTop(GameObject* go) { raise(go, kTopOrder, "ToTop"); }

void MyUGUI::ToTop2(GameObject* go) { raise(go, kTopOrder2, "ToTop2"); }

void MyUGUI::ToNormal(GameObject* go, bool withRay) {
    if (!go) return;
    // Going through nestedCanvas means that an object never raised before also gets a canvas here.
    // The canvas stays on the object afterwards; only its override is switched off.
    ui::Canvas* canvas = nestedCanvas(go, "ToNormal");
    if (!canvas) return;
    canvas->overrideSorting = false;
    canvas->sortingOrder = 0;
    // Passing false adds no receiver, but it doesn't remove one that is already there.
    if (withRay) MethodExtensionForNimbo::GetOrAddComponent<ui::GraphicRaycaster>(go);
}

void MyUGUI::RectScale(GameObject* go, int maxWidth, int maxHeight) {
    if (!go) return;
    if (maxWidth <= 0 || maxHeight <= 0) {
        log::warn("RectScale: \"{}\" cannot fit into {} x {}", go->name(), maxWidth, maxHeight);
        return;
    }
    // A 200 x 100 sprite in a 300 x 300 box has aspect 2 against 1, so the width leads and the
    // result is 300 x 150. With equal aspects the height leads, and both sides meet the box.
    Vec2 size;
    if (!spriteSize(go, size, "RectScale")) return;
    // The sprite's own shape decides which side meets the box, so the result
    // always fits whatever size the rectangle had before.
    if (size.x / size.y > static_cast<float>(maxWidth) / static_cast<float>(maxHeight))
        RectScaleWithWidth(go, maxWidth);
    else
        RectScaleWithHeight(go, maxHeight);
}

void MyUGUI::RectScaleWithWidth(GameObject* go, int width) {
    if (!go) return;
    Vec2 size;
    if (!spriteSize(go, size, "RectScaleWithWidth")) return;
    const auto w = static_cast<float>(width);
    // The rectangle is made only after the sprite has been measured, so an object without a usable
    // sprite is left unchanged.
    go->transform().makeRect();
    go->transform().setSize({w, w * size.y / size.x});
}

void MyUGUI::RectScaleWithHeight(GameObject* go, int height) {
    if (!go) return;
    Vec2 size;
    if (!spriteSize(go, size, "RectScaleWithHeight")) return;
    const auto h = static_cast<float>(height);
    go->transform().makeRect();
    go->transform().setSize({h * size.x / size.y, h});
}

void MyUGUI::ToFullScreen(GameObject* go) {
    if (go) go->transform().stretchToParent();
}

void MyUGUI::ToFullScreen2(GameObject* go) {
    if (!go) return;
    go->transform().stretchToParent();
    // The scale must come after the stretch, which resets it to 1.
    setUniformScale(go, kFullScreen2Scale);
}

void MyUGUI::LookAt(GameObject* go, Vec3 targetPos) {
    if (!go) return;
    const Vec2 d = (targetPos - go->transform().position()).xy();
    // With almost no offset the direction is meaningless, and atan2 of two zeros would snap the
    // object to angle 0.
    if (d.length() < 1e-6f) return;
    // The up axis (0, 1) turned by a about z is (-sin a, cos a).
    const float degrees = std::atan2(-d.x, d.y) * kRad2Deg;
    // A target straight to the right, d = (1, 0), gives atan2(-1, 0) = -90 degrees, which turns
    // the up axis to the right. Any earlier tilt about x or y is cleared.
    go->transform().setEulerAngles({0, 0, degrees});
}

void MyUGUI::LookAt(GameObject* go, GameObject* target) {
    if (go && target) LookAt(go, target->transform().position());
}

// ---------------------------------------------------------------- motion

tween::Tween MyUGUI::MoveToCenter(GameObject* go, float duration) {
    if (!go) return {};
    // The root's x serves as the centre of the screen. An object that is its own root is already
    // there.
    const float x = go->transform().root()->transform().position().x;
    if (duration <= 0) {
        Vec3 p = go->transform().position();
        p.x = x;
        go->transform().setPosition(p);
        return {};
    }
    return tween::moveXTo(go, x, duration).setEase(Ease::Linear);
}

tween::Tween MyUGUI::MoveToOutScreen(GameObject* go, float duration, bool isMoveLeft) {
    if (!go) return {};
    GameObject* root = go->transform().root();
    const auto* scaler = root->getComponent<ui::CanvasScaler>();
    if (!scaler) {
        log::warn("MoveToOutScreen: \"{}\" has no canvas scaler to tell the screen width; \"{}\" stays", root->name(),
                  go->name());
        return {};
    }
    // The shift is a whole screen width, not half of one, which leaves room for the object's own
    // width. A reference width of 1080 gives 10.8 world units.
    const float width = scaler->referenceResolution.x * CoordinateConversion::UIDistance2World;
    const float x = root->transform().position().x + (isMoveLeft ? -width : width);
    return tween::moveXTo(go, x, duration).setEase(Ease::Linear);
}

tween::Tween MyUGUI::AnchorMoveTo(GameObject* go, Vec2 direction, float duration) {
    if (!go) return {};
    Transform& t = go->transform();
    t.makeRect();
    // The target is counted from where the object is now, so a call during another move adds to
    // the point reached so far. The rectangle has to exist before its anchored position is read.
    const Vec2 to = t.anchoredPosition() + direction;
    if (duration <= 0) {
        t.setAnchoredPosition(to);
        return {};
    }
    return tween::anchorMoveTo(go, to, duration).setEase(Ease::Linear);
}

tween::Tween MyUGUI::AnchorMoveToWithFade(GameObject* go, Vec2 direction, float duration) {
    if (!go) return {};
    tween::Tween move = AnchorMoveTo(go, direction, duration);
    // For a duration of 2 s the fade starts at 1.5 s and lasts 0.5 s, so both end together. The
    // returned handle covers the move alone.
    MySuperInvoke::Run(0.75f * duration, [target = Handle<GameObject>(go), duration] {
        if (GameObject* o = target.get()) Fade(o, 0.0f, 0.25f * duration);
    });
    return move;
}

tween::Tween MyUGUI::AnchorMoveToWithDisplay(GameObject* go, Vec2 direction, float duration, bool returnOriginalPos) {
    if (!go) return {};
    Transform& t = go->transform();
    t.makeRect();
    // At x 100 with a direction of 50, the object jumps to 50 and then moves back to 100. Without
    // the flag it would end at 150.
    if (returnOriginalPos) t.setAnchoredPosition(t.anchoredPosition() - direction);
    tween::Tween move = AnchorMoveTo(go, direction, duration);
    // The alpha isn't reset first, so an object that is already opaque shows no fade; callers
    // wanting one must hide it beforehand.
    Fade(go, 1.0f, 0.25f * duration).setEase(Ease::Linear);
    return move;
}

tween::Sequence MyUGUI::Rotate(GameObject* go, Vec3 angle, float time) {
    if (!go) return {};
    // The difference is taken axis by axis, not the short way round: from z 350 to z 10 it is
    // -340, done as two steps of -170. Stopping the tweens afterwards leaves the object in place,
    // so the difference still holds.
    return turnInSteps(go, angle - go->transform().localEulerAngles(), time, "Rotate");
}

tween::Sequence MyUGUI::RotateAdd(GameObject* go, Vec3 angle, float time) {
    if (!go) return {};
    return turnInSteps(go, angle, time, "RotateAdd");
}

tween::Tween MyUGUI::PunchRotation(GameObject* go) { return look::punchRotation(go); }

tween::Tween MyUGUI::Spring(GameObject* go, float scaleValue) {
    if (!go) return {};
    // Finished rather than stopped, because a punch returns to the scale it starts from; starting
    // in mid-pulse would leave the object at the wrong size.
    tween::complete(go);
    return tween::punchScale(go, {scaleValue, scaleValue, scaleValue}, kSpringSeconds, kPunchSwings, kPunchElasticity)
        .setEase(Ease::Linear);
}

tween::Tween MyUGUI::YinZhang(GameObject* go, float scaleStart, float scaleEnd, float duration) {
    if (!go) return {};
    // Stopped before the scale is set, or a running scale tween would overwrite the start value on
    // its next update.
    tween::kill(go);
    setUniformScale(go, scaleStart);
    return tween::scaleTo(go, scaleEnd, duration);
}

tween::Sequence MyUGUI::ScaleAndFade(GameObject* go, bool isShow, float duration, Ease ease) {
    if (!go) return {};
    // Must come before scaleSequence, whose result is tied to this same object and would be
    // stopped too.
    tween::kill(go);
    tween::Sequence seq = scaleSequence(go);
    appendScaleAndFade(seq, go, isShow, duration, ease);
    return seq;
}

tween::Sequence MyUGUI::ScaleFadeWithSpring(GameObject* go, bool isShow) {
    if (!go) return {};
    tween::kill(go);
    tween::Sequence seq = scaleSequence(go);
    if (isShow) {
        // This part goes first because it sets scale 0.1 right away, not when the sequence reaches
        // it. The scale is then 1 at 0.5 s, 1.3 at 0.8 s and 1 again at 1.0 s.
        appendScaleAndFade(seq, go, true, kSpringShowSeconds, Ease::Linear);
        seq.append(tween::scaleTo(go, kSpringSwell, kSpringSwellSeconds));
        seq.append(tween::scaleTo(go, 1.0f, kSpringSettleSeconds));
    } else {
        // The swell ends at 0.5 s, the shrink to 0.1 ends at 1.0 s, and only then does the alpha
        // drop. The Linear passed on below has no effect when hiding.
        seq.append(tween::scaleTo(go, kSpringSwell, kSpringHideSwellSeconds).setEase(Ease::InOutBack));
        appendScaleAndFade(seq, go, false, kSpringHideSeconds, Ease::Linear);
    }
    return seq;
}

}  // namespace fl
