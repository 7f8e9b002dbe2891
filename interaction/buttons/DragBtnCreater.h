#pragma once
// Put on an item of a list the player pulls decorations out of. Its template
// (copyTemplate, the first child by default; kept hidden) is copied when the
// finger pulls the item out of the list: the copy goes on the nearest canvas
// above, under the finger, with a DragBtn following the finger, and the
// picked glow shows behind the item.
//
// Inside a scrolling list the pull is the direction the list does not
// scroll (a list scrolling up and down is pulled sideways); outside a list
// isVerticalListener / isHorizontalListener say which movements pull. The
// direction is judged by the item's DragDirectionCheckBtn (added if missing).
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;
class DragBtn;

class DragBtnCreater : public Component {
    FL_COMPONENT(DragBtnCreater, Component)

    Handle<GameObject> copyTemplate;
    bool isVerticalListener = true;
    bool isHorizontalListener = false;

    void awake() override;
    // Pulls a copy out now (the direction judge calls it). The copy's DragBtn.
    DragBtn* PullOut();
    // Scene set-up: when no template is set, finds or adds the child
    // "Template"; a template without a picture gets the item's picture and size.
    void EditorInit();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
