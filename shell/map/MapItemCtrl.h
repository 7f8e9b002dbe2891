#pragma once
// The world map: shows every landmark the player has reached, with the
// reveal for the one earned since the last visit, makes the reached
// landmarks and their enter badges lead into their levels, and a second
// after the map opens offers the next level in the thought bubble.
//
// Progress p (PlayerSaveData): landmark i (0 watermelon .. 4 bamboo) is
// reached when p >= i, and its level is the scene "Lv" + (i + 1); the next
// level is "Lv" + (p + 2).
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace fl {

class MapLandmarkDisplay;
class MapLiZiDisplay;
class MapMoGuDisplay;
class MapNanGuaDisplay;
class MapXiGuaDisplay;
class MapZhuZiDisplay;
class ViewItemDisplay;

class MapItemCtrl : public Component {
    FL_COMPONENT(MapItemCtrl, Component)

    static constexpr int kLandmarkCount = 5;
    static constexpr float kBubbleDelay = 1.0f;

    // The next-level thought bubble, and its pictures: entry k shows when the
    // progress is k - 1.
    Handle<ViewItemDisplay> xiangFaView;
    std::vector<Handle<GameObject>> xiangFaItemArray;
    Handle<MapXiGuaDisplay> xiGuaDisplay;
    Handle<MapMoGuDisplay> moGuDisplay;
    Handle<MapNanGuaDisplay> nanGuaDisplay;
    Handle<MapLiZiDisplay> liZiDisplay;
    Handle<MapZhuZiDisplay> zhuZiDisplay;
    // The enter badges beside the landmarks (each carries a ViewItemDisplay).
    Handle<GameObject> xiGuaInterBtn;
    Handle<GameObject> moGuInterBtn;
    Handle<GameObject> nanGuaInterBtn;
    Handle<GameObject> liZiInterBtn;
    Handle<GameObject> zhuZiInterBtn;
    // The bamboo landmark is tapped here rather than on the landmark itself.
    Handle<GameObject> zhuZiInterBtnSP;

    void start() override;

    // Shows the reached landmarks and their badges.
    void Load();
    // Makes the reached landmarks and their badges lead into their levels.
    void CreateBtn();
    // The bubble with the picture of the next level (nothing once all are passed).
    void ShowXiangFa();
    void ToNextLevel();

    // Maintenance (hidden buttons of debug builds).
    void ClearData();
    void OpenAllLevel();
    void LevelUp();
    // Erases every stored preference of the game.
    void ClearSaveData();

    void remapAfterClone(const CloneMap& map) override;

    // The scene of landmark `index` (0-based): "Lv1" .. "Lv5".
    static std::string LevelScene(int index);

private:
    struct Landmark {
        MapLandmarkDisplay* display;
        GameObject* interBtn;
        GameObject* tapArea;  // the landmark itself, or the bamboo's own area
        int (*getMark)();
        void (*setMark)(int);
        const char* name;
    };
    std::vector<Landmark> landmarks() const;
    bool m_buttonsMade = false;
    bool m_bubbleHooked = false;
};

}  // namespace fl
