/*
 * Switches a panel, its effects and its sound on and off together, and loads the next scene from
 * its button. Showing and hiding go through the ViewDisplay when there is one, otherwise straight
 * through MyUGUI. Victory belongs after start, because start puts the effects away and hides a
 * panel that has no ViewDisplay.
 */
#include "ui/results/VictoryView.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "runtime/SceneChange.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(VictoryView) {
    t.op("Victory", &VictoryView::Victory);
    t.op("VictoryWithSrceenShotModel", &VictoryView::VictoryWithSrceenShotModel);
    t.op("Stop", &VictoryView::Stop);
    t.op("ToMap", &VictoryView::ToMap);
}

FL_REGISTER_COMPONENT(VictoryViewCtrl) { t.op("Show", &VictoryViewCtrl::Show); }

void VictoryView::awake() { Instance = this; }

void VictoryView::onDestroy() {
    // Clears the shared handle only if it still points here, so destroying an old panel doesn't
    // unset a newer one.
    if (Instance.get() == this) Instance.reset();
}

void VictoryView::start() {
    setEffectsActive(false);
    if (!viewDisplay()) MyUGUI::DisplayTran(&gameObject(), false);
    // Guards against a second listener, which would make one press load the scene twice.
    if (m_listening) return;
    if (ui::Button* button = nextBtn.get()) {
        m_listening = true;
        button->onClick.addListener([self = Handle<VictoryView>(this)] {
            if (VictoryView* v = self.get()) v->ToMap();
        });
    } else {
        log::error("{}: the victory view has no next button; a finished level cannot go on", name());
    }
}

ViewDisplay* VictoryView::viewDisplay() { return gameObject().getComponent<ViewDisplay>(); }

void VictoryView::setEffectsActive(bool on) {
    for (const auto& h : particles)
        if (GameObject* effect = h.get()) effect->setActive(on);
}

void VictoryView::Victory() {
    log::info("Victory: {}", nextSceneName);
    if (ViewDisplay* display = viewDisplay()) {
        display->Show();
    } else {
        // Without its display the panel still appears, at once.
        log::warn("{}: the victory view has no ViewDisplay; shown at once", name());
        MyUGUI::DisplayTran(&gameObject(), true);
    }
    MyPlaySound::Play(kSound);
    // The effects are activated before play() is called on them; those without a ParticleSystem
    // are only activated.
    setEffectsActive(true);
    for (const auto& h : particles)
        if (GameObject* effect = h.get())
            if (auto* ps = effect->getComponent<ParticleSystem>()) ps->play();
}

void VictoryView::VictoryWithSrceenShotModel() {
    log::warn("{}: photo mode is not available; showing the ordinary victory", name());
    Victory();
}

void VictoryView::Stop() {
    // Undoes Victory by the same route that showed the panel.
    if (ViewDisplay* display = viewDisplay())
        display->Hide();
    else
        MyUGUI::DisplayTran(&gameObject(), false);
    MyPlaySound::Stop(kSound);
    setEffectsActive(false);
}

void VictoryView::ToMap() { scene_change::load(nextSceneName); }

void VictoryView::remapAfterClone(const CloneMap& map) {
    for (auto& h : particles) h = map.remap(h);
    particlePack = map.remap(particlePack);
    nextBtn = map.remap(nextBtn);
    // The clone has its own button to listen to; a copied true would make its start() return
    // before adding the listener.
    m_listening = false;
}

void VictoryViewCtrl::awake() { Instance = this; }

void VictoryViewCtrl::Show() { log::info("Victory"); }

}  // namespace fl
