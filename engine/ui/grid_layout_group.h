#pragma once
// A grid of equal cells: children fill cells of cellSize with spacing between
// them, row by row (or column by column) from the start corner. The number of
// columns follows the width (flexible), or is fixed by a column or row count.
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace fl::ui {

class GridLayoutGroup : public LayoutGroup {
    FL_COMPONENT(GridLayoutGroup, LayoutGroup)

    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // fill rows first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Totals totals(int axis) const override;
    void setLayoutHorizontal() override { setCells(0); }
    void setLayoutVertical() override { setCells(1); }

protected:
    void appendSettings(std::vector<std::uint64_t>& out) const override;

private:
    void setCells(int axis);
    int count() const;
};

}  // namespace fl::ui
