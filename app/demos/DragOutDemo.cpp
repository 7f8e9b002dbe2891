// Decorating the model house: five decorations wait in a list that scrolls
// up and down; pulling one sideways takes a copy out, and dropping the copy
// on the house puts that decoration on it (sparkles, "换装小件"). Moving the
// finger up or down on the list scrolls it and pulls nothing out; a copy let
// go over nothing glides back into the list and is gone.
//
//   Canvas_Main
//     BG
//     List / Content / Star, Flower, Heart, Cloud, Moon   (each with its Template)
//     Model / Looks / Star ... Moon   the looks on the house, one shown at a time
//     PullMid, PullLow, ListTop       places the play script moves the finger to
//   Canvas_Top                        the guide: a hand slides from the star to the house
#include "app/demo_scenes.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/engine.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/ScrollViewWithDragCreateBtn.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/marks/Mark.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/ObjectLook.h"
#include "ui/helpers/UiBuild.h"

namespace fl::app {

// The guide's first hint: the hand slides from a decoration to the house.
class DragOutGuide : public Component {
    FL_COMPONENT(DragOutGuide, Component)

    Handle<GameObject> from;
    Handle<GameObject> to;

    void start() override { invoke("Show", 0.3f); }
    void Show() {
        if (Guide* guide = Guide::Instance(); guide && from && to) guide->CreateAt(from.get(), to.get());
    }
};

FL_REGISTER_COMPONENT(DragOutGuide) { t.op("Show", &DragOutGuide::Show); }

FL_DEMO_SCENE("Demo_DragOut") {
    registerParticleTemplates(Engine::instance());
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "dragout/bg");

    // The house, its looks stacked where the decoration goes.
    GameObject* model = build::picture("Model", canvas, "dragout/house", {300, -40}, {600, 560});
    GameObject* looks = build::node("Looks", model, {0, -10}, {200, 200});
    const char* names[] = {"Star", "Flower", "Heart", "Cloud", "Moon"};
    for (const char* n : names) {
        std::string sprite = std::string("dragout/deco_") + static_cast<char>(n[0] + ('a' - 'A')) + (n + 1);
        GameObject* look = build::picture(n, looks, sprite, {}, {170, 170});
        look::setAlpha(look, 0);
    }
    model->addComponent<TriggerActivation>();
    triggers::addArea(model, {600, 560});
    model->addComponent<ChangeDisplayManager>()->content = looks;

    // The list: five decorations in a column taller than its window.
    GameObject* list = build::picture("List", canvas, "dragout/list", {-560, 0}, {300, 760});
    GameObject* content = build::node("Content", list, {0, -230}, {260, 1220});
    auto* scroll = list->addComponent<ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    auto* prepare = list->addComponent<ScrollViewWithDragCreateBtn>();
    prepare->triggerGameObject = model;
    prepare->content = content;
    for (int i = 0; i < 5; ++i) {
        std::string sprite = std::string("dragout/deco_") + static_cast<char>(names[i][0] + ('a' - 'A')) + (names[i] + 1);
        build::picture(names[i], content, sprite, {0, 490.0f - 240.0f * i}, {200, 200});
    }
    prepare->Prepare();

    // Places the play script moves the finger to.
    build::node("PullMid", canvas, {-200, 262}, {20, 20})->addComponent<Mark>();
    build::node("PullLow", canvas, {-250, 22}, {20, 20})->addComponent<Mark>();
    build::node("ListTop", canvas, {-555, 330}, {20, 20})->addComponent<Mark>();

    buildGuide(build::rootCanvas("Canvas_Top", 50));
    auto* hint = canvas->addComponent<DragOutGuide>();
    hint->from = content->child(0);
    hint->to = model;
}

}  // namespace fl::app
