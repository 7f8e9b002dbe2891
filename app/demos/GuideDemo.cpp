// The guide showing a child the way on the melon field: the hand taps on the
// harp, slides from a leaf to the tray, an arrow bounces over the tray and a
// ring of sparkles plays on the harp, one after another and round again. A
// finger held on the spot a guide points at takes it away.
#include "app/demo_scenes.h"
#include "engine/core/engine.h"
#include "interaction/guide/GuideBuild.h"
#include "ui/helpers/UiBuild.h"

namespace fl::app {

// Plays the four guides in turn, every `interval` seconds.
class GuideTour : public Component {
    FL_COMPONENT(GuideTour, Component)

    Handle<GameObject> harp;
    Handle<GameObject> leaf;
    Handle<GameObject> tray;
    float interval = 2.0f;
    int next = 0;

    void start() override { invoke("Next", 0.5f); }
    void Next() {
        Guide* guide = Guide::Instance();
        if (guide && harp.get() && leaf.get() && tray.get()) {
            switch (next % 4) {
            case 0: guide->CreateAt(harp.get()); break;
            case 1: guide->CreateAt(leaf.get(), tray.get()); break;
            case 2: guide->CreateArrowAt(tray.get()); break;
            default: guide->CreateParticleAt(harp.get()->transform().position()); break;
            }
        }
        ++next;
        invoke("Next", interval);
    }
};

FL_REGISTER_COMPONENT(GuideTour) { t.op("Next", &GuideTour::Next); }

FL_DEMO_SCENE("Demo_Guide") {
    GameObject* main = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", main, "lv1/bg");
    GameObject* harp = build::picture("Harp", main, "lv1/harp", {-480, -60}, {260, 300});
    GameObject* leaf = build::picture("Leaf", main, "lv1/leaf_1", {80, -10}, {160, 120});
    GameObject* tray = build::picture("Tray", main, "lv1/tray", {480, -300}, {420, 160});  // inside the 4:3 middle

    GameObject* top = build::rootCanvas("Canvas_Top", 50);
    buildGuide(top);

    auto* tour = main->addComponent<GuideTour>();
    tour->harp = harp;
    tour->leaf = leaf;
    tour->tray = tray;
}

}  // namespace fl::app
