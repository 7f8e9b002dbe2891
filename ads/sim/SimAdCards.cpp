/*
 * Draws the simulated adverts as three cards under one root canvas, built hidden on the first
 * Instance() call and kept through a handle. present() then switches a card on or off for each
 * Showing it is given, and for the full card it also sets the title and the end time. update()
 * turns that end time into the countdown text. It reads the unscaled time, so the `now` given to
 * present() has to come from the same clock.
 */
#include "ads/sim/SimAdCards.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/native_bridge.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/helpers/UiBuild.h"

#include <cmath>

namespace fl::ads::sim {

FL_REGISTER_COMPONENT(SimAdCards) {}

namespace {

Handle<SimAdCards> s_cards;

// Banner and Native have cards of their own in present(), so they do not come here.
const char* titleOf(Format f) {
    switch (f) {
        case Format::Interstitial: return "INTERSTITIAL ADVERT";
        case Format::ChartBoost: return "INTERSTITIAL ADVERT (second network)";
        case Format::JuHe: return "INTERSTITIAL ADVERT (mediation)";
        case Format::Reward: return "REWARDED VIDEO ADVERT";
        case Format::Open: return "OPENING ADVERT";
        default: return "ADVERT";
    }
}

ui::Text* label(const std::string& name, GameObject* parent, const std::string& content, float size, Vec2 pos,
                Vec2 box, Color color) {
    ui::Text* t = build::text(name, parent, content, size, pos, box, color);
    // The words let touches through, so the card's image behind them is what takes the touch.
    t->raycastTarget = false;
    return t;
}

}  // namespace

SimAdCards* SimAdCards::Instance() {
    // An empty handle leads to a fresh build, so callers ask here each time and keep no pointer of
    // their own.
    if (SimAdCards* c = s_cards.get()) return c;
    if (!Engine::exists()) return nullptr;
    Engine& e = Engine::instance();
    GameObject* root = build::rootCanvas("SimAdvertCards", 5000);
    e.dontDestroyOnLoad(root);

    // Full screen: the striped frame takes every touch.
    GameObject* full = build::stretched("SimAdvertFull", root);
    build::image(full, "ads/sim_advert_card");
    label("Mark", full, "SIMULATED ADVERT", 88, {0, 250}, {1000, 130}, Color{1, 0.82f, 0, 1});
    ui::Text* title = label("Title", full, "", 64, {0, 90}, {1000, 100}, Color::white());
    label("Note", full, "A real build shows an advert here.", 44, {0, -40}, {1000, 80}, Color{0.8f, 0.85f, 0.9f, 1});
    ui::Text* left = label("Countdown", full, "", 56, {0, -200}, {1000, 90}, Color::white());
    full->setActive(false);

    // The native advert, over the loading screen's advert frame.
    GameObject* native = build::node("SimAdvertNative", root, {0, 20}, {820, 420});
    build::image(native, "ads/sim_advert_card");
    label("Mark", native, "SIMULATED NATIVE ADVERT", 48, {0, 40}, {780, 80}, Color{1, 0.82f, 0, 1});
    label("Note", native, "A real build shows an advert here.", 34, {0, -50}, {760, 60}, Color::white());
    native->setActive(false);

    // The banner, along the foot of the screen.
    GameObject* banner = build::node("SimAdvertBanner", root, {}, {0, 100});
    // The anchors span the parent's width, so a width delta of 0 means full width and 100 is the
    // height. The pivot at the bottom middle puts position 0 on the lower edge.
    banner->transform().setAnchors({0, 0}, {1, 0});
    banner->transform().setPivot({0.5f, 0});
    banner->transform().setAnchoredPosition({0, 0});
    banner->transform().setSizeDelta({0, 100});
    build::image(banner, "ui/white", Color{0.19f, 0.2f, 0.23f, 0.92f});
    label("Mark", banner, "SIMULATED BANNER ADVERT", 44, {}, {1000, 80}, Color{1, 0.82f, 0, 1});
    banner->setActive(false);

    // The component sits on the root, which stays active while the cards beneath it are switched
    // off.
    auto* cards = root->addComponent<SimAdCards>();
    cards->fullCard = full;
    cards->nativeCard = native;
    cards->bannerStrip = banner;
    cards->title = title;
    cards->countdown = left;
    s_cards = cards;
    return cards;
}

void SimAdCards::present(const Showing& s, double now) {
    switch (s.format) {
        case Format::Banner:
            if (GameObject* b = bannerStrip.get()) b->setActive(s.visible);
            break;
        case Format::Native:
            if (GameObject* n = nativeCard.get()) n->setActive(s.visible);
            break;
        // The other formats share the full card. A hide arrives with 0 seconds and sets fullEnds
        // to now, which update() ignores once the card is inactive.
        default:
            if (GameObject* f = fullCard.get()) {
                f->setActive(s.visible);
                if (ui::Text* t = title.get()) t->text = titleOf(s.format);
            }
            fullEnds = now + s.seconds;
            break;
    }
}

void SimAdCards::update() {
    GameObject* f = fullCard.get();
    if (!f || !f->activeSelf()) return;
    ui::Text* text = countdown.get();
    if (!text) return;
    const double left = fullEnds - Time::unscaledTimeExact();
    // Rounded up, so 2.1 s left reads "3" and 0.4 s reads "1". The card may outlast its end until
    // the next pump; the lower bound then keeps the text at 0.
    text->text = "closes in " + std::to_string(std::max(0, static_cast<int>(std::ceil(left)))) + " s";
}

}  // namespace fl::ads::sim
