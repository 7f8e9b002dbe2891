#pragma once
// A saw at work on the watermelon house. The saw is dropped on the start
// mark of an opening; AnimPlay (sent by the saw's ItemActionTrigger with the
// object the saw was dropped on) runs it round the opening: when that object
// carries a path mover, the saw's own path mover takes over its waypoints and
// times and runs them, ending with "AnimStop" to the saw; in every case the
// blade's back-and-forth starts half a second later. AnimStop ends the
// back-and-forth and brings the blade picture back to its place in 0.2 s.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

namespace kit {
struct CutDriver;
}

class GameObject;
class UIMoveAnim;
class UIMovePath;

class Lv1_2JuAnim : public Component {
    FL_COMPONENT(Lv1_2JuAnim, Component)

    static constexpr float kSawDelay = 0.5f;
    static constexpr float kDisplayHomeSeconds = 0.2f;

    Handle<UIMovePath> uIMovePath;  // moves the whole saw round the opening
    Handle<UIMoveAnim> uiMoveAnim;  // the blade's back-and-forth, on `display`
    Handle<GameObject> display;     // the saw picture inside the moving object

    // A saw built by the level kit's cut driver, given its run round the opening.
    static Lv1_2JuAnim* Attach(const kit::CutDriver& saw);

    void AnimPlay(GameObject* triggerGO);
    void AnimStop();
    // The back-and-forth, half a second after AnimPlay.
    void StartSawing();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
