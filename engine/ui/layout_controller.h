#pragma once
// The base of the components that size and place rectangles: layout groups
// (placing their children) and size fitters (sizing their own rectangle).
// Layouts run in two passes over every controller in tree order: widths
// first, then heights (a text's height depends on its width).
#include "engine/core/component.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace fl::ui {

// A number as it goes into a layout signature.
inline std::uint64_t signatureOf(float v) { return std::bit_cast<std::uint32_t>(v); }

class LayoutController : public Component {
    FL_COMPONENT(LayoutController, Component)

    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    // Sizes itself (run before the groups on the same object).
    virtual bool controlsOwnSize() const { return false; }
    // Everything the layout depends on, as numbers: when it differs from the
    // last layout's, layouts are redone.
    virtual void appendSignature(std::vector<std::uint64_t>& out) = 0;

    void onEnable() override;
    void onDisable() override;

    // The enabled controllers on active objects.
    static const std::vector<LayoutController*>& enabledControllers();

    std::vector<std::uint64_t> lastSignature;
};

}  // namespace fl::ui
