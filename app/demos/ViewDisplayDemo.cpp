// A workshop panel entering group after group through a ViewDisplay: the
// board pops up, the title ribbon slides in from the left, the round buttons
// pop one after another, the tip fades in, and once the panel is up a star
// badge (a ViewItemDisplay) pops onto its corner. The close button sends it
// all away again, last group first; a tap on the meadow brings it back.
#include "app/demo_scenes.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewController.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <functional>

namespace fl::app {
namespace {

const Color kTitle = Color::white();
const Color kTitleOutline = Color::hex(0xA8285B);
const Color kCaption = Color::hex(0x5F3AA6);
const Color kCaptionOutline = Color::white();

ui::Text* outlined(const std::string& name, GameObject* parent, const std::string& words, float size, Vec2 pos,
                   float width, Color color, Color outline) {
    ui::Text* t = build::text(name, parent, words, size, pos, {width, size * 1.6f}, color);
    t->outline = true;
    t->outlineColor = outline;
    t->outlineWidth = 5;
    return t;
}

// Calls `onTap` with the object when it is tapped.
void onTap(GameObject* o, std::function<void(GameObject*)> fn) {
    o->addComponent<ui::Button>()->onClick.addPersistentListener([self = Handle<GameObject>(o), fn] {
        if (GameObject* g = self.get()) fn(g);
    });
}

// A round button with its caption underneath; it bounces when tapped.
GameObject* roundButton(const std::string& name, GameObject* group, const std::string& sprite, Vec2 pos,
                        const std::string& caption) {
    GameObject* b = build::picture(name, group, "demo/" + sprite, pos, {240, 240});
    outlined(name + "Caption", b, caption, 46, {0, -160}, 300, kCaption, kCaptionOutline);
    onTap(b, [](GameObject* g) {
        MyPlaySound::PlayDef(SoundName::Btn);
        MyUGUI::Spring(g, 0.15f);
    });
    return b;
}

}  // namespace

FL_DEMO_SCENE("Demo_ViewDisplay") {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    GameObject* meadow = build::background("BG", canvas, "loader/background");

    GameObject* panel = build::node("Panel", canvas, {}, {1200, 760});

    GameObject* board = build::node("group_board", panel);
    build::picture("Board", board, "demo/panel", {0, -20}, {1200, 760});

    GameObject* ribbonGroup = build::node("group_ribbon_move", panel);
    GameObject* ribbon = build::picture("Ribbon", ribbonGroup, "demo/ribbon", {0, 330}, {940, 200});
    outlined("Title", ribbon, "Fairy Workshop", 72, {0, 8}, 700, kTitle, kTitleOutline);

    GameObject* buttons = build::node("group_buttons", panel);
    roundButton("PlayButton", buttons, "button_play", {-330, 40}, "Play");
    roundButton("MusicButton", buttons, "button_music", {0, 40}, "Music");
    roundButton("GiftButton", buttons, "button_gift", {330, 40}, "Gifts");
    GameObject* close = build::picture("CloseButton", buttons, "demo/button_close", {540, 300}, {130, 130});

    GameObject* tip = build::node("group_tip_fade", panel);
    build::picture("TwinkleLeft", tip, "demo/twinkle", {-380, -250}, {80, 80});
    outlined("Tip", tip, "Tap a button to begin!", 48, {0, -250}, 620, kCaption, kCaptionOutline);
    build::picture("TwinkleRight", tip, "demo/twinkle", {380, -250}, {80, 80});

    auto* view = panel->addComponent<ViewDisplay>();
    view->playNextGroupWhenFinish = true;
    view->delayTimeCoefficient = 0.15f;
    auto* controller = panel->addComponent<ViewController>();

    GameObject* badgeObj = build::picture("Badge", canvas, "demo/badge", {-560, 300}, {200, 200});
    badgeObj->transform().setLocalEulerAngles({0, 0, 12});
    auto* badge = badgeObj->addComponent<ViewItemDisplay>();

    // The badge pops on once the panel is up.
    view->finishDelegate.addPersistentListener([v = Handle<ViewDisplay>(view), b = Handle<ViewItemDisplay>(badge)] {
        if (v && b && v->isShowing()) b->Show(true);
    });
    onTap(close, [v = Handle<ViewDisplay>(view), b = Handle<ViewItemDisplay>(badge)](GameObject*) {
        MyPlaySound::PlayDef(SoundName::Btn);
        if (b) b->Hide(true);
        if (v) v->Hide();
    });
    onTap(meadow, [v = Handle<ViewDisplay>(view)](GameObject*) {
        if (v && !v->isShowing()) v->Show();
    });

    // The panel enters half a second after the scene opens.
    controller->invoke("Play", 0.5f);
}

}  // namespace fl::app
