/*
 * A local move tween carries the tool back; its completion callback holds a handle because the
 * object may be gone by then.
 */
#include "levels/kit/ToolHome.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "interaction/drag/FollowMouse.h"

namespace fl {

FL_REGISTER_COMPONENT(ToolHome) { t.op("GlideHome", &ToolHome::GlideHome); }

void ToolHome::GlideHome() {
    GameObject* tool = &gameObject();
    log::info("{} glides home", tool->name());
    tween::kill(tool);
    tween::localMoveTo(tool, {}, seconds).onComplete([t = Handle<GameObject>(tool)] {
        GameObject* back = t.get();
        if (!back) return;
        // A follow step that is no longer the current one is left as it is.
        if (auto* follow = back->getComponentInChildren<FollowMouse>(); follow && follow->IsCurrentStep())
            follow->SetEnable(true);
    });
}

}  // namespace fl
