#pragma once
// The "look what you got" show of a new item: the object fades in over
// 0.2 s and starts spinning (its UIRotate), its picture hops up to (0, 150)
// in 0.5 s and floats back to (0, 0) in 1.5 s; 2 s after the start the spin
// stops and "小升级" plays.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace fl {

class ItemShowAnim : public Component {
    FL_COMPONENT(ItemShowAnim, Component)

    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kUpSeconds = 0.5f;
    static constexpr float kDownSeconds = 1.5f;
    static constexpr float kHopHeight = 150.0f;
    static constexpr float kSpinSeconds = 2.0f;
    static constexpr const char* kDoneSound = "小升级";

    // The picture that hops.
    Handle<GameObject> image;

    void Show();

    void remapAfterClone(const CloneMap& map) override;

private:
    void done();
    // Starts or stops the object's UIRotate (a UI animation component, found
    // by its name; without one the item shows without spinning).
    void spin(bool on);
};

}  // namespace fl
