/*
 * Runs a level choice from the tap to the scene load. On start the buttons and marks are named by
 * their position, and the shared listener turns that name back into the index for LevelBtnClick.
 * That method locks out further taps, starts the zoom, the marker's walk and the button's pulse
 * side by side, stores the choice and schedules ToLevel. ToLevel loads the scene whose name was
 * left in levelName.
 */
#include "shell/map/MapSceneTemplate.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/all.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/map/ScaleController.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <charconv>

namespace fl {

FL_REGISTER_COMPONENT(MapSceneTemplate) {
    t.op("LevelBtnClick", &MapSceneTemplate::LevelBtnClick);
    t.op("LoadData", &MapSceneTemplate::LoadData);
    // LevelBtnClick schedules this method by its name, so the string must be the same in both
    // places.
    t.op("ToLevel", &MapSceneTemplate::ToLevel);
}

namespace {

// The level index a button carries in its object's name; -1 when the name is
// not a number.
int indexFromName(const std::string& name) {
    int value = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name has to be a number: "12" gives 12, while "12a" and an empty name give -1.
    if (ec != std::errc() || end != name.data() + name.size()) return -1;
    return value;
}

}  // namespace

void MapSceneTemplate::start() {
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        ui::Button* b = buttons[j].get();
        if (!b) {
            log::warn("MapSceneTemplate on \"{}\": level button {} is missing", gameObject().name(), j);
            continue;
        }
        // The name must be the position in `buttons`, because the listener reads the level index
        // from it.
        b->gameObject().setName(std::to_string(j));
        listen(b);
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        GameObject* m = marks[i].get();
        if (!m) {
            log::warn("MapSceneTemplate on \"{}\": map mark {} is missing", gameObject().name(), i);
            continue;
        }
        // Mark i gets the same number as button i, so a tap on either chooses the same level.
        m->setName(std::to_string(i));
        listen(m->getOrAddComponent<ui::Button>());
    }
    for (const auto& d : viewDisplays)
        if (ViewDisplay* v = d.get()) v->Show();
    for (const auto& d : viewItemDisplays)
        if (ViewItemDisplay* v = d.get()) v->Show();
    LevelBtnIsClicked = false;
    LoadData();
}

// The name is read at the tap, not when the listener is added. Both handles are checked because
// the map or the button may be gone by then.
void MapSceneTemplate::listen(ui::Button* button) {
    Handle<MapSceneTemplate> self(this);
    Handle<GameObject> owner(&button->gameObject());
    button->onClick.addListener([self, owner] {
        MapSceneTemplate* map = self.get();
        GameObject* o = owner.get();
        if (!map || !o) return;
        const int index = indexFromName(o->name());
        if (index < 0) {
            log::warn("MapSceneTemplate: the button \"{}\" carries no level number", o->name());
            return;
        }
        map->LevelBtnClick(index);
    });
}

void MapSceneTemplate::LoadData() {
    if (marks.empty()) return;
    // The empty case has to return first, as the clamp needs an upper bound of at least 0. With 5
    // marks a stored 9 becomes 4 and a stored -1 becomes 0.
    const int last = std::clamp(PlayerSaveData::GetLastLevel(), 0, static_cast<int>(marks.size()) - 1);
    GameObject* mark = marks[static_cast<std::size_t>(last)].get();
    GameObject* player = playerMark.get();
    if (!player || !mark) return;
    player->transform().setParent(mark, false);
    player->transform().setLocalPosition({0, 0, 0});
    player->transform().setLocalScale({1, 1, 1});
}

void MapSceneTemplate::LevelBtnClick(int levelIndex) {
    if (LevelBtnIsClicked) return;
    if (levelIndex < 0 || levelIndex >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(levelIndex)]) {
        log::warn("MapSceneTemplate on \"{}\": there is no level button {}; the tap is ignored", gameObject().name(),
                  levelIndex);
        return;
    }
    // Raised only after the index is checked, so an ignored tap does not use up the visit's one
    // choice. Only start() lowers it again.
    LevelBtnIsClicked = true;

    // Dragging or leftover scroll motion would otherwise move the map while it zooms.
    if (ui::ScrollRect* scroll = scrollRect.get()) {
        scroll->horizontal = false;
        scroll->vertical = false;
        scroll->stop();
    }

    GameObject* button = &buttons[static_cast<std::size_t>(levelIndex)]->gameObject();
    MyPlaySound::PlayDef(SoundName::Btn);

    if (ScaleController* zoom = scaleController.get()) {
        // The move that brings the button onto the target point, in the UI
        // units of the rectangle that moves.
        GameObject* moved = zoom->target();
        Vec3 worldDelta{};
        if (GameObject* target = targetTran.get()) worldDelta = target->transform().position() - button->transform().position();
        Vec3 delta = worldDelta;
        // A vector is transformed without the parent's translation, only its rotation and scale.
        // Under a parent scaled by 0.5, a world move of 100 becomes 200 local units.
        if (GameObject* parent = moved->parent()) delta = parent->transform().worldToLocal().transformVector(worldDelta);
        zoom->zoomPos = delta.xy();
        zoom->ToZoom();
    }

    if (!EffectGO.empty()) {
        if (GameObject* effect = Engine::instance().instantiate(EffectGO, button))
            effect->transform().setLocalPosition({0, 0, 0});  // on the button's own place
    }

    if (GameObject* player = playerMark.get()) {
        // There may be fewer marks than buttons; the marker then stays where it is and the level
        // still loads.
        if (levelIndex < static_cast<int>(marks.size())) {
            if (GameObject* mark = marks[static_cast<std::size_t>(levelIndex)].get()) {
                // Keeping the world position lets the marker walk from its old place to the new
                // mark's origin; LoadData passes false because it places the marker at once.
                player->transform().setParent(mark, true);
                tween::localMoveTo(player, {0, 0, 0}, 1.0f);
            }
        }
    }

    // A scale tween still running on the button would compete with the pulse, which goes to 1.2
    // and back to 1 in 0.7 s.
    tween::kill(button, tween::Channel::Scale);
    tween::sequence()
        .append(tween::scaleTo(button, 1.2f, 0.5f))
        .append(tween::scaleTo(button, 1.0f, 0.2f))
        .setTarget(button, tween::Channel::Scale);

    PlayerSaveData::SetLastLevel(levelIndex);
    levelName = "Level" + std::to_string(levelIndex + 1);
    // Two seconds leave room for the one-second walk and the pulse to finish. The scene name waits
    // in a field because ToLevel takes no argument; index 0 gives "Level1".
    invoke("ToLevel", 2.0f);
}

void MapSceneTemplate::ToLevel() { MySceneLoader::LoadScene(levelName); }

void MapSceneTemplate::remapAfterClone(const CloneMap& map) {
    targetTran = map.remap(targetTran);
    for (auto& b : buttons) b = map.remap(b);
    for (auto& m : marks) m = map.remap(m);
    playerMark = map.remap(playerMark);
    for (auto& d : viewDisplays) d = map.remap(d);
    for (auto& d : viewItemDisplays) d = map.remap(d);
    scaleController = map.remap(scaleController);
    scrollRect = map.remap(scrollRect);
}

}  // namespace fl
