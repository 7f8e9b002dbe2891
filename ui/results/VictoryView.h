#pragma once
// The victory panel that ends every level: the panel's groups come in (its
// ViewDisplay), the "成功通关" fanfare plays, the confetti goes off, and the
// big next button leads on to `nextSceneName` (the map unless the level
// says otherwise). It is the only way on from a finished level.
//
//   VictoryView* view = VictoryView::Instance.get();   // set when the view is created
//   if (view) view->Victory();
//
// Every level uses the same panel, built from the template "VictoryView"
// (ui/VictoryViewTemplate.h).
//
// VictoryViewCtrl is an older entry point kept for the scenes that carry it;
// its Show() only notes the victory in the log.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace fl {

class ViewDisplay;

namespace ui {
class Button;
}

class VictoryView : public Component {
    FL_COMPONENT(VictoryView, Component)

    static constexpr const char* kSound = "成功通关";
    static inline Handle<VictoryView> Instance;

    // The effects that go off with the victory (inactive until then).
    std::vector<Handle<GameObject>> particles;
    // Kept for the scenes that set it.
    Handle<GameObject> particlePack;
    std::string nextSceneName = "Map";
    Handle<ui::Button> nextBtn;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Shows the panel, plays the fanfare and sets off the effects.
    void Victory();
    // The victory of a level that ends on a photo. Photo mode is not in the
    // game yet: the ordinary victory is shown instead.
    void VictoryWithSrceenShotModel();
    // Hides the panel, silences the fanfare, puts the effects away.
    void Stop();
    // Loads nextSceneName through the scene loader.
    void ToMap();

    void remapAfterClone(const CloneMap& map) override;

private:
    ViewDisplay* viewDisplay();
    void setEffectsActive(bool on);
    bool m_listening = false;
};

class VictoryViewCtrl : public Component {
    FL_COMPONENT(VictoryViewCtrl, Component)

    static inline Handle<VictoryViewCtrl> Instance;

    void awake() override;
    void Show();
};

}  // namespace fl
