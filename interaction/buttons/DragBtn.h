#pragma once
// The copy the player pulled out of a list: it follows the finger and, when
// it passes over a drop target (a TriggerActivation, through its trigger
// check), activates the target with itself and is gone. Released over empty
// space it glides back in 0.5 s to where it appeared, fades out in 0.2 s and
// is gone; passing over a target on the way back still counts.
//
// Every copy that has started and is not yet gone is in ActiveDragBtns;
// ClearGroup(g) takes away the copies of one group at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "interaction/triggers/MyTriggerCheck.h"

#include <string>
#include <vector>

namespace fl {

class DragBtn : public Component {
    FL_COMPONENT(DragBtn, Component)

    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.2f;
    // The copy tests for targets each time it has moved this far (world units).
    static constexpr float kCheckDistance = 0.2f;

    bool isActive = false;
    Vec3 defPos;
    Vec3 lastPos;
    int id = 0;  // kept for scenes that set it; it changes nothing
    MyTriggerCheck myTriggerCheck;
    std::string groupId;

    static inline std::vector<Handle<DragBtn>> ActiveDragBtns;

    void SetActive() { isActive = true; }
    // Lets go of the copy: it glides home once (a second call while it is on
    // its way changes nothing), then fades and is gone.
    void Cancel();
    static void ClearGroup(const std::string& targetGroupId);

    // The copy is on its way home (released over nothing).
    bool returning() const { return m_returning; }

    void start() override;
    void update() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    void hit(GameObject* target);
    void leave();
    bool m_returning = false;
};

}  // namespace fl
