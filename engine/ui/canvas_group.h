#pragma once
// A canvas group tunes a whole subtree: its alpha multiplies down the tree
// (nested groups multiply), blocksRaycasts false takes the subtree out of hit
// testing, interactable false makes the buttons, sliders and scroll views
// below inert. A group that ignores parent groups starts afresh from itself.
#include "engine/core/component.h"

namespace fl {
class GameObject;
}

namespace fl::ui {

class CanvasGroup : public Component {
    FL_COMPONENT(CanvasGroup, Component)

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The product of the enabled groups' alphas on the object and above it.
float groupAlpha(const GameObject& object);
// False when an enabled group on the object or above it is not interactable.
bool groupsAllowInteraction(const GameObject& object);
// False when an enabled group on the object or above it lets touches through.
bool groupsBlockRaycasts(const GameObject& object);
// How opaque the object is drawn: its groups' alpha times its graphic's (or
// world sprite's) colour alpha; 0 when inactive.
float effectiveAlpha(const GameObject& object);

}  // namespace fl::ui
