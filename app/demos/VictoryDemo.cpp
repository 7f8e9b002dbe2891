// The end of a level: a bright meadow with the watermelon house just built,
// then, a moment later, the victory panel comes in with its fanfare and
// confetti. Its next button leads (through the scene loader) to a plain
// map scene.
#include "app/demo_scenes.h"
#include "engine/core/engine.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIJumpAnim.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"

namespace fl::app {

// Calls the victory a moment after the scene starts, as a level's last step does.
class VictoryDemoCue : public Component {
    FL_COMPONENT(VictoryDemoCue, Component)

    float delay = 1.5f;

    void start() override { invoke("Celebrate", delay); }
    void Celebrate() {
        if (VictoryView* view = VictoryView::Instance.get()) view->Victory();
    }
};

FL_REGISTER_COMPONENT(VictoryDemoCue) { t.op("Celebrate", &VictoryDemoCue::Celebrate); }

FL_DEMO_SCENE("Demo_Victory") {
    VictoryViewTemplate::Register(Engine::instance());

    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "map/bg");
    GameObject* house = build::picture("XiGuaHouse", canvas, "map/xigua_base", {-80, -120});
    house->addComponent<UIJumpAnim>()->durationMin = 1.2f;
    GameObject* mushroom = build::picture("MoGu", canvas, "map/mogu_base", {560, -200});
    mushroom->transform().setLocalScale({0.8f, 0.8f, 1});
    mushroom->addComponent<UIMoveAnim>()->OffsetY = 12;

    GameObject* view = Engine::instance().instantiate(VictoryViewTemplate::kPath);
    if (view) view->getComponent<VictoryView>()->nextSceneName = "Demo_VictoryMap";
    GameObject::create("Cue")->addComponent<VictoryDemoCue>();
}

FL_DEMO_SCENE("Demo_VictoryMap") {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("MapBG", canvas, "map/bg");
}

}  // namespace fl::app
