#pragma once
// An object's own wishes for the layout it is in, overriding what its
// contents would ask for. Values below 0 mean "no wish"; ignoreLayout takes
// the object out of its parent's layout altogether.
#include "engine/core/component.h"

namespace fl::ui {

class LayoutElement : public Component {
    FL_COMPONENT(LayoutElement, Component)

    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace fl::ui
