/*
 * Shows and hides a panel as a chain of item groups. Show runs from the first group to the last,
 * Hide from the last back to the first, and currentIndex holds the next group to play. A step
 * starts the tweens of one group and hangs the following step on one of them; running past the end
 * leads to FinishShow or FinishHide. The tweens started are collected in m_tweens so that a new
 * Show or Hide can cut off the chain in progress. The groups and their resting states have to be
 * recorded before a step can play them.
 */
#include "ui/views/ViewDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas_group.h"
#include "sound/MyPlaySound.h"
#include "ui/views/DefaultUIAnim.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/UIAnimatorSample.h"

#include <algorithm>
#include <cctype>

namespace fl {

FL_REGISTER_COMPONENT(ViewDisplay) {
    t.op("Show", &ViewDisplay::Show);
    t.op("ShowAndPlay", &ViewDisplay::ShowAndPlay);
    t.op("Hide", &ViewDisplay::Hide);
    t.op("HideImmediately", &ViewDisplay::HideImmediately);
    t.op("UpdateItem", &ViewDisplay::UpdateItem);
    t.op("ShowNext", [](ViewDisplay& d, const Value& v) { d.ShowNext(!isEmpty(v) && asBool(v)); });
    t.op("HideNext", [](ViewDisplay& d, const Value& v) { d.HideNext(!isEmpty(v) && asBool(v)); });
}

namespace {

constexpr const char* kTweenMissing = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

std::string lowered(const std::string& s) { return lowerAscii(s); }

void playParticlesBelow(GameObject& panel) {
    for (ParticleSystem* ps : panel.getComponentsInChildren<ParticleSystem>()) ps->play();
}

void stopParticlesBelow(GameObject& panel) {
    for (ParticleSystem* ps : panel.getComponentsInChildren<ParticleSystem>()) ps->stop();
}

}  // namespace

// ---------------------------------------------------------------- creation

void ViewDisplay::awake() {
    if (UseStartPos) {
        Transform& t = transform();
        if (!t.isRect()) t.makeRect();
        t.setAnchoredPosition3D({0, 0, 0});
    }
    if (AutoGetItems && viewItems.empty()) {
        UpdateItem();
    } else {
        for (ViewItem& group : viewItems) group.RecordInfos();
    }
    // After recording: ItemInfo stores the alpha it finds, and hiding first would record a resting
    // alpha of 0, which a later fade-in would end at.
    if (HideAtStart) HideImmediately();
}

void ViewDisplay::remapAfterClone(const CloneMap& map) {
    for (ViewItem& group : viewItems) group.Remap(map);
    m_tweens.clear();
}

void ViewDisplay::PresetsFor(const std::string& groupName, ViewItem& group) const {
    // Lowered so that the case of scene names does not matter; the suffixes are tried in order and
    // the first match wins. A name that matches none keeps the scale presets.
    const std::string name = lowered(groupName);
    const ViewAnim* in = &DefaultUIAnim::ScaleInAnim();
    const ViewAnim* out = &DefaultUIAnim::ScaleOutAnim();
    if (name.ends_with(fadeKey)) {
        in = &DefaultUIAnim::FadeInAnim();
        out = &DefaultUIAnim::FadeOutAnim();
    } else if (name.ends_with(fadeFastKey)) {
        in = &DefaultUIAnim::FadeFastInAnim();
        out = &DefaultUIAnim::FadeFastOutAnim();
    } else if (name.ends_with(moveKey)) {
        if (defaultAnimIndex == 0) {
            in = &DefaultUIAnim::MoveInAnim2();
            out = &DefaultUIAnim::MoveOutAnim2();
        } else if (defaultAnimIndex == 1) {
            in = &DefaultUIAnim::MoveInAnim();
            out = &DefaultUIAnim::MoveOutAnim();
        } else {
            // No preset of that number: the group keeps blank descriptions.
            group.inAnim = ViewAnim(ViewAnim::Phase::In);
            group.outAnim = ViewAnim(ViewAnim::Phase::Out);
            return;
        }
    } else if (name.ends_with(moveRight) || name.ends_with(springKey)) {
        in = &DefaultUIAnim::ListMoveInRightAnim();
        out = &DefaultUIAnim::ListMoveOutRightAnim();
    }
    group.inAnim = *in;
    group.outAnim = *out;
}

void ViewDisplay::UpdateItem() {
    GameObject& panel = gameObject();
    std::vector<GameObject*> groupObjects;
    for (GameObject* c : panel.children())
        if (!c->destroyed() && c->name().starts_with(startName)) groupObjects.push_back(c);
    // No child with the prefix: the panel itself is the one group, and its name chooses the
    // presets. This also keeps front() below valid.
    if (groupObjects.empty()) groupObjects.push_back(&panel);

    viewItems.clear();
    for (GameObject* g : groupObjects) {
        ViewItem group;
        PresetsFor(g->name(), group);
        for (GameObject* c : g->children())
            if (!c->destroyed()) group.itemGameObjects.emplace_back(c);
        viewItems.push_back(std::move(group));
    }
    // When the first group object has no children, the panel's direct children become its items,
    // other group objects included.
    if (viewItems.front().itemGameObjects.empty())
        for (GameObject* c : panel.children())
            if (!c->destroyed()) viewItems.front().itemGameObjects.emplace_back(c);
    for (ViewItem& group : viewItems) group.RecordInfos();
}

// ---------------------------------------------------------------- state

bool ViewDisplay::isShowing() const {
    // Looks at the panel's own group, not at the items'; a panel without one counts as showing.
    const auto* g = gameObject().getComponent<ui::CanvasGroup>();
    return (g ? g->alpha : 1.0f) > 0.9f;
}

// Has to come before a new chain starts: two running chains would both step currentIndex and skip
// groups.
void ViewDisplay::NewChain() {
    // The running chain goes on only through its tweens' callbacks: with
    // them stopped it goes no further.
    for (tween::Tween& t : m_tweens) t.kill(false);
    m_tweens.clear();
}

std::function<void()> ViewDisplay::Next(bool show, bool instantAnimation) {
    // A handle, not the raw pointer, as the panel can be destroyed while a tween still holds this
    // callback.
    return [self = Handle<ViewDisplay>(this), show, instantAnimation] {
        ViewDisplay* d = self.get();
        if (!d) return;
        if (show)
            d->ShowNext(instantAnimation);
        else
            d->HideNext(instantAnimation);
    };
}

// ---------------------------------------------------------------- showing

void ViewDisplay::Show() {
    NewChain();
    MyPlaySound::Play("chuxian", SoundDelayTime);
    MyUGUI::DisplayTran(&gameObject(), true);
    currentIndex = 0;
    ShowNext(false);
}

void ViewDisplay::ShowNext(bool instantAnimation) {
    // A finished hide leaves -1 here, so a show step called on its own begins at the first group.
    if (currentIndex < 0) currentIndex = 0;
    if (currentIndex >= static_cast<int>(viewItems.size())) {
        FinishShow();
        return;
    }
    // Advanced before anything plays, since the instant path calls the next step from inside this
    // one.
    const int index = currentIndex++;
    ViewItem& group = viewItems[static_cast<std::size_t>(index)];
    group.DropVanished();
    const std::size_t n = group.itemInfos.size();
    if (n == 0) {
        log::warn("ViewDisplay on \"{}\": group {} has no element; the show stops there", gameObject().name(), index);
        return;
    }
    UIAnimatorSample::Result last;
    for (std::size_t i = 0; i < n; ++i) {
        const ItemInfo& info = group.itemInfos[i];
        // Undoes the 0 from HideImmediately for presets without a fade; an enabled fade-in sets
        // its own start of 0 inside Play.
        info.setAlpha(1);
        UIAnimatorSample::Result r = UIAnimatorSample::Play(info, group.inAnim, instantAnimation,
                                                            delayTimeCoefficient * static_cast<float>(i), &m_tweens);
        // The last item has the longest stagger: with coefficient 0.1 three items wait 0, 0.1 and
        // 0.2 s, and the third carries the chain.
        if (i + 1 == n) last = r;
    }
    std::function<void()> next = Next(true, instantAnimation);
    if (instantAnimation) {
        next();
    } else if (!last) {
        log::error("{}", kTweenMissing);
    } else if (playNextGroupWhenFinish) {
        last->onComplete(std::move(next));
    } else {
        // Here the next group overlaps this one, beginning as the last item's tween starts.
        last->onStart(std::move(next));
    }
}

void ViewDisplay::FinishShow() {
    // Without playNextGroupWhenFinish an animated show gets here as the last group's final item
    // starts, so colliders, listeners and particles come on while it is still moving.
    ColliderEnable(&transform(), true);
    finishDelegate.invoke();
    playParticlesBelow(gameObject());
}

// ---------------------------------------------------------------- hiding

void ViewDisplay::Hide() {
    NewChain();
    stopParticlesBelow(gameObject());
    currentIndex = static_cast<int>(viewItems.size()) - 1;
    HideNext(false);
}

void ViewDisplay::HideNext(bool instantAnimation) {
    // A finished show leaves the index at the group count, say 3, so a single hide step starts at
    // 2.
    if (currentIndex >= static_cast<int>(viewItems.size())) currentIndex = static_cast<int>(viewItems.size()) - 1;
    if (currentIndex < 0) {
        FinishHide();
        return;
    }
    const int index = currentIndex--;
    ViewItem& group = viewItems[static_cast<std::size_t>(index)];
    group.DropVanished();
    const std::size_t n = group.itemInfos.size();
    if (n == 0) {
        log::warn("ViewDisplay on \"{}\": group {} has no element; the hide stops there", gameObject().name(), index);
        return;
    }
    UIAnimatorSample::Result first;
    std::string firstName;
    // Counts down without letting the unsigned index wrap. The stagger is mirrored: at coefficient
    // 0.1, of three items k = 2 waits 0, k = 1 waits 0.1 and k = 0 waits 0.2 s, so item 0 carries
    // the chain.
    for (std::size_t k = n; k-- > 0;) {
        const ItemInfo& info = group.itemInfos[k];
        const float delay = delayTimeCoefficient * static_cast<float>(n - 1 - k);
        UIAnimatorSample::Result r = UIAnimatorSample::Play(info, group.outAnim, instantAnimation, delay, &m_tweens);
        if (k == 0) {
            first = r;
            firstName = info.go ? info.go->name() : std::string();
        }
    }
    std::function<void()> next = Next(false, instantAnimation);
    if (instantAnimation) {
        next();
    } else if (first) {
        first->onComplete(std::move(next));
    } else {
        log::error("{} :{}", kTweenMissing, firstName);
        // Unlike a show, a hide goes on without a tween, so FinishHide can still be reached.
        next();
    }
}

void ViewDisplay::FinishHide() {
    MyUGUI::DisplayTran(&gameObject(), false);
    ColliderEnable(&transform(), false);
    finishDelegate.invoke();
}

// Skips the chain and its end: finishDelegate is not invoked and DisplayTran is not called.
void ViewDisplay::HideImmediately() {
    NewChain();
    for (ViewItem& group : viewItems)
        for (const ItemInfo& info : group.itemInfos) info.setAlpha(0);
    ColliderEnable(&transform(), false);
    MyUGUI::Ray(&gameObject(), false);
    stopParticlesBelow(gameObject());
}

// ---------------------------------------------------------------- touches

void ViewDisplay::ColliderEnable(Transform* parentTran, bool enable) {
    if (!parentTran) return;
    const GameObject& top = parentTran->gameObject();
    top.walk([&](const GameObject& o) {
        // An object below with its own ViewDisplay is left alone, since that panel switches its
        // own colliders; the top is exempt from the test because it carries one itself.
        if (&o != &top && o.getComponent<ViewDisplay>()) return false;
        for (Collider2D* c : o.getComponents<Collider2D>()) c->setEnabled(enable);
        return true;
    });
}

}  // namespace fl
