#pragma once
// A vertical list of buttons made from templates: each template child of
// `dataParent` is copied into a wrapper "ButtonPack" of btnWidth × btnHeight
// in the list content (the content's layout stacks them). The list starts
// hidden and shows itself at its bottom a moment later; ToTop sweeps it from
// the bottom to the top.
#include "dressup/lists/SampleScrollBase.h"

#include <vector>

namespace fl {

class SampleScrollView : public SampleScrollBase {
    FL_COMPONENT(SampleScrollView, SampleScrollBase)

    static constexpr const char* kPackName = "ButtonPack";

    Handle<GameObject> dataParent;
    float btnWidth = 0;
    float btnHeight = 70;
    float duration = 0.5f;

    void Init();
    // Moves the given items into the list, each in its own wrapper.
    void InitWithData(const std::vector<GameObject*>& items);
    // The bottom of the list, shown.
    void ToBottom();
    void ToTop() { SweepToTop(duration); }

    void awake() override;
    void start() override;

private:
    GameObject* wrap(GameObject* content);
};

// Marks a button of a SampleScrollView.
class SampleScrollViewButton : public Component {
    FL_COMPONENT(SampleScrollViewButton, Component)
};

}  // namespace fl
