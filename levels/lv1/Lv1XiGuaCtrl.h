#pragma once
// The watermelon with what leaves with it: the tray the leaves are cleared
// onto, the ropes lying on the ground and lifted to the pole, the pole.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <vector>

namespace fl {

class RepeatedlyDragItemToChange;

class Lv1XiGuaCtrl : public Component {
    FL_COMPONENT(Lv1XiGuaCtrl, Component)

    static constexpr float kTrayFadeSeconds = 0.5f;
    static constexpr float kTrayMoveDelay = 0.5f;
    static constexpr float kTrayMoveSeconds = 1.0f;
    static constexpr float kRopeFadeSeconds = 0.5f;

    Handle<GameObject> panZi;
    Handle<GameObject> panZiMovePos;
    Handle<RepeatedlyDragItemToChange> xiGuaDrag;
    Handle<GameObject> xiGuaDragItemSlot;
    std::vector<Handle<GameObject>> shengZiFangXiaArray;
    std::vector<Handle<GameObject>> shengZiNaQiArray;
    Handle<GameObject> bianDan;

    // The tray fades in and the leaves wake up above everything, with the
    // guide's hand on the first leaf.
    void ShowPanZi();
    // Every leaf is on the tray: the tray slides away, then the level hears
    // PanZiGameOver.
    void PanZiMove();
    // The ropes lie on the ground.
    void ShowShengZiFangXia();
    // The ropes lying down go, the lifted ones come.
    void ShowShengZiNaQi();
    // The pole fades in.
    void ShowBianDan();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
