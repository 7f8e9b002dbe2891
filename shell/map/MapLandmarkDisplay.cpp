/*
 * Dresses a landmark when it starts and makes it visible on request, with or without the reveal.
 * The derived displays supply ShowDecorations, which passes the stored names to showInGroups, and
 * may override layers() so that more objects fade together. Both overloads of showInGroups end in
 * ShowItem.
 */
#include "shell/map/MapLandmarkDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "effects/ParticleManager.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(MapLandmarkDisplay) {
    t.op("Show", &MapLandmarkDisplay::Show);
    t.op("ShowImmediate", &MapLandmarkDisplay::ShowImmediate);
}

void MapLandmarkDisplay::start() { ShowDecorations(); }

std::vector<GameObject*> MapLandmarkDisplay::layers() { return {&gameObject()}; }

void MapLandmarkDisplay::Show() {
    for (GameObject* layer : layers()) MyUGUI::Fade(layer, 1.0f, kRevealSeconds);
    if (ParticleManager* particles = ParticleManager::Instance()) particles->Success(&gameObject());
    MyPlaySound::Play(kRevealSound);
    // The delay of this sound is the fade time, so a changed kRevealSeconds moves both together.
    MyPlaySound::PlayDef(SoundName::SmallSuccess, kRevealSeconds);
    log::info("{}: \"{}\" is revealed", typeName(), gameObject().name());
}

void MapLandmarkDisplay::ShowImmediate() {
    for (GameObject* layer : layers()) MyUGUI::FadeImmediate(layer, 1.0f);
}

void MapLandmarkDisplay::ShowItem(GameObject* group, const std::string& item) {
    if (!group) return;
    for (GameObject* child : group->children()) child->setActive(child->name() == item);
}

void MapLandmarkDisplay::showInGroups(std::initializer_list<GameObject*> groups, const std::string& item) const {
    // A missing group is reported and skipped, and the remaining ones are still dressed.
    for (GameObject* g : groups) {
        if (!g) {
            log::warn("{} on \"{}\": a decoration group is not set; \"{}\" is not shown there", typeName(),
                      gameObject().name(), item);
            continue;
        }
        ShowItem(g, item);
    }
}

void MapLandmarkDisplay::showInGroups(const std::vector<Handle<GameObject>>& groups, const std::string& item) const {
    // One-element lists give each handle the same warning; an empty vector shows nothing and
    // reports nothing.
    for (const Handle<GameObject>& g : groups) showInGroups({g.get()}, item);
}

}  // namespace fl
