/*
 * Start wires the button, starts the music and the title, and leaves the detail view to a delayed
 * call; a tap then schedules the way to the map. The delayed calls go by name, so the strings
 * given to invoke have to match the registered operations. The title, the view and the button may
 * each be absent, and the step that needs them is then skipped.
 */
#include "shell/start/StartSceneTemplate.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "shell/loader/MySceneLoader.h"
#include "sound/AudioManager.h"
#include "sound/MyPlaySound.h"
#include "ui/results/TitleDisplay.h"
#include "ui/tweens/UIScaleAnim.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(StartSceneTemplate) {
    t.op("StartBtnClick", &StartSceneTemplate::StartBtnClick);
    t.op("TitleDisplay", &StartSceneTemplate::TitleDisplay);
    t.op("DetailDisplay", &StartSceneTemplate::DetailDisplay);
    t.op("ToMap", &StartSceneTemplate::ToMap);
}

void StartSceneTemplate::start() {
    if (GameObject* btn = startBtn.get()) {
        // The button can outlive this component, so the listener holds a handle and looks it up at
        // each click.
        Handle<StartSceneTemplate> self(this);
        btn->getOrAddComponent<ui::Button>()->onClick.addListener([self] {
            if (StartSceneTemplate* s = self.get()) s->StartBtnClick();
        });
        // Breathing from nine tenths to six fifths, a second each way.
        UIScaleAnim* breath = btn->getComponent<UIScaleAnim>();
        const bool added = !breath;
        if (added) breath = btn->addComponent<UIScaleAnim>();
        breath->scaleMin = {0.9f, 0.9f, 0.0f};
        breath->scaleMax = {1.2f, 1.2f, 0.0f};
        breath->durationMin = 1;
        breath->durationMax = 1;
        breath->autoStart = true;
        // A breath that was already there may have passed its own start, so it is played by hand;
        // a new one relies on autoStart.
        if (!added) breath->Play();
    } else {
        log::warn("StartSceneTemplate on \"{}\": there is no start button; the map cannot be reached",
                  gameObject().name());
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(BGMusic);
    TitleDisplay();
    invoke("DetailDisplay", kDetailDelay);
}

void StartSceneTemplate::StartBtnClick() {
    MyPlaySound::Play(kStartSound);
    invoke("ToMap", kToMapDelay);
    GameObject* btn = startBtn.get();
    // The map is already scheduled by now, so a missing effect does not hold it up.
    if (!btn || EffectPrefab.empty()) return;
    if (GameObject* effect = Engine::instance().instantiate(EffectPrefab, btn))
        effect->transform().setLocalPosition({0, 0, 0});  // on the button's own place
}

void StartSceneTemplate::TitleDisplay() {
    // Qualified because inside the class the plain name means this method.
    if (fl::TitleDisplay* t = title.get())
        t->Play();
    else
        log::warn("StartSceneTemplate on \"{}\": there is no title to play", gameObject().name());
}

void StartSceneTemplate::DetailDisplay() {
    if (ViewDisplay* v = detailView.get()) v->Show();
}

void StartSceneTemplate::ToMap() { MySceneLoader::LoadScene("Map"); }

void StartSceneTemplate::remapAfterClone(const CloneMap& map) {
    title = map.remap(title);
    detailView = map.remap(detailView);
    startBtn = map.remap(startBtn);
    musicBtn = map.remap(musicBtn);
    moreBtn = map.remap(moreBtn);
}

}  // namespace fl
