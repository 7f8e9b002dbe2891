/*
 * Runs a timed loading card alongside a native advert. Attach finds or builds the animation on a
 * screen; Play resets the bar, asks for the advert and stores the caller's action; update then
 * moves bar and percentage by game time until AnimEnd closes the advert and raises finEvent. The
 * view handles are tested at each use, so a missing view stops neither the timing nor the final
 * event.
 */
#include "ads/loading/NativeADLoadAnim.h"

#include "ads/manager/MyADManager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/all.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/helpers/UiBuild.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(NativeADLoadAnim) { t.op("AnimEnd", &NativeADLoadAnim::AnimEnd); }

void NativeADLoadAnim::Play(std::function<void()> finAction) {
    startTime = Time::time();
    if (GameObject* pack = displayPack.get()) pack->setActive(true);
    if (ui::Text* t = text.get()) t->text = "0";
    if (ui::Image* f = fill.get()) f->fillAmount = 0;
    isPlaying = true;
    MyADManager::StaticShowNative();
    // Cleared first, so a replay doesn't also call the previous caller's action; an empty
    // finAction leaves no listener.
    finEvent.removeEveryListener();
    if (finAction) finEvent.addListener(std::move(finAction));
}

void NativeADLoadAnim::update() {
    if (!isPlaying) return;
    // With animTime 4, one elapsed second gives 0.25 and "25%"; an animTime of 0 or less ends on
    // the first update.
    const float p = animTime > 0 ? (Time::time() - startTime) / animTime : 1.0f;
    const float shown = std::clamp(p, 0.0f, 1.0f);
    if (ui::Text* t = text.get()) t->text = std::to_string(static_cast<int>(std::lround(shown * 100))) + "%";
    if (ui::Image* f = fill.get()) f->fillAmount = shown;
    if (p >= 1) {
        // Cleared before AnimEnd, so a listener that calls Play again keeps its new run.
        isPlaying = false;
        AnimEnd();
    }
}

void NativeADLoadAnim::AnimEnd() {
    log::info("Nimbo CloseNative 1");
    MyADManager::StaticCloseNative();
    finEvent.invoke();
}

namespace {

struct BrandLook {
    Color text;
    Color fill;
};

BrandLook lookOf(CompanyType brand) {
    switch (brand) {
        case CompanyType::Tovamo: return {{0.85f, 0.38f, 0.12f, 1}, {1.0f, 0.72f, 0.30f, 1}};
        case CompanyType::kestrix: return {{0.10f, 0.45f, 0.50f, 1}, {0.45f, 0.85f, 0.80f, 1}};
        default: return {{0.36f, 0.23f, 0.16f, 1}, Color::white()};
    }
}

}  // namespace

LoadingScreenAnimation* NativeADLoadAnim::Attach(GameObject& screen, CompanyType brand) {
    // An animation of whatever kind already on the screen wins, so a second call adds no second
    // card and ignores brand.
    for (const auto& c : screen.components())
        if (auto* anim = dynamic_cast<LoadingScreenAnimation*>(c.get())) return anim;

    const BrandLook look = lookOf(brand);
    // The card sits just below the advert's frame (at the foot of the screen
    // when the screen has no frame).
    GameObject* card = build::picture("NativeLoadCard", &screen, "ads/native_load_card", {}, {760, 200});
    if (GameObject* frame = screen.find("AdFrame")) {
        const Transform& f = frame->transform();
        // A frame at y 100 with height 400 puts the card at 100 - 200 - 125 = -225.
        card->transform().setAnchoredPosition({f.anchoredPosition().x, f.anchoredPosition().y - f.height() / 2 - 125});
    } else {
        card->transform().setAnchors({0.5f, 0}, {0.5f, 0});
        card->transform().setAnchoredPosition({0, 125});
    }
    GameObject* spirit = build::picture("Spirit", card, "loader/spirit", {-300, 10}, {150, 150});
    // Real time keeps the spirit bobbing even while game time, which drives the bar, is slowed or
    // stopped.
    tween::localMoveTo(spirit, spirit->transform().localPosition() + Vec3{0, 18, 0}, 0.5f)
        .setEase(tween::Ease::InOutSine)
        .setLoops(-1, tween::LoopType::Yoyo)
        .setTimeBase(tween::TimeBase::Real);
    ui::Text* loading = build::text("LoadingTxt", card, "Loading…", 44, {70, 40}, {520, 60}, look.text);
    GameObject* bar = build::node("Bar", card, {70, -35}, {520, 48});
    build::picture("Frame", bar, "loader/bar_frame", {}, {520, 48});
    GameObject* fillObj = build::picture("Fill", bar, "loader/bar_fill", {}, {496, 28}, look.fill);
    auto* fillImage = fillObj->getComponent<ui::Image>();
    fillImage->imageType = ui::ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillOrigin = FillOrigin::Left;
    fillImage->fillAmount = 0;
    ui::Text* percent = build::text("Percent", card, "0", 40, {70, -35}, {200, 48}, look.text);

    auto* anim = screen.addComponent<NativeADLoadAnim>();
    anim->text = percent;
    anim->fill = fillImage;
    anim->loadingTxt = loading;
    anim->displayPack = card;
    return anim;
}

}  // namespace fl
