#pragma once
// A map of numbered level buttons: a tap on a button (or on its mark) zooms
// the map onto it, walks the player's marker there, remembers the choice in
// "LastLevel" and two seconds later loads the scene "Level" + (index + 1).
// One level is chosen per visit; later taps are ignored.
//
// The levels of this game are loaded by MapItemCtrl; this map serves scenes
// that are made of numbered levels.
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace fl {

namespace ui {
class Button;
class ScrollRect;
}  // namespace ui

class ScaleController;
class ViewDisplay;
class ViewItemDisplay;

class MapSceneTemplate : public Component {
    FL_COMPONENT(MapSceneTemplate, Component)

    // The point a chosen button is brought to.
    Handle<GameObject> targetTran;
    // Level buttons in level order, and the map marks of the same levels.
    std::vector<Handle<ui::Button>> buttons;
    std::vector<Handle<GameObject>> marks;
    Handle<GameObject> playerMark;
    // Shown when the map starts.
    std::vector<Handle<ViewDisplay>> viewDisplays;
    std::vector<Handle<ViewItemDisplay>> viewItemDisplays;
    Handle<ScaleController> scaleController;
    // Resource path of the tap effect shown on the chosen button.
    std::string EffectGO;
    Handle<ui::ScrollRect> scrollRect;
    bool LevelBtnIsClicked = false;
    std::string levelName = "";

    void start() override;

    void LevelBtnClick(int levelIndex);
    // Puts the player's marker on the mark of the level chosen last.
    void LoadData();
    void ToLevel();

    void remapAfterClone(const CloneMap& map) override;

private:
    void listen(ui::Button* button);
};

}  // namespace fl
