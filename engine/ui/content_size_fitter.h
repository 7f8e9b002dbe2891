#pragma once
// Sizes its own rectangle to what its contents ask for: a text's height at
// its width, a layout group's total, along each axis it is asked to fit.
#include "engine/ui/layout_controller.h"

namespace fl::ui {

class ContentSizeFitter : public LayoutController {
    FL_COMPONENT(ContentSizeFitter, LayoutController)

    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }
    bool controlsOwnSize() const override { return true; }
    void appendSignature(std::vector<std::uint64_t>& out) override;

private:
    void fit(int axis);
};

}  // namespace fl::ui
