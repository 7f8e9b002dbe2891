/*
 * Lays children out in equal cells, looking at how many there are and not at the sizes they ask
 * for. One part reports the space the grid wants along an axis; the other places the children
 * along one axis per call, working out the whole grid each time. In flexible mode the wanted
 * height comes from the rectangle's current width, so the width must be settled before the height
 * is asked for. The settings go into the layout signature, so changing one of them leads to a new
 * layout.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace fl::ui {
namespace {

// Division rounded up: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows. A divisor of 0 or
// less gives 0.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

FL_REGISTER_COMPONENT(GridLayoutGroup) {}

int GridLayoutGroup::count() const { return static_cast<int>(layoutChildren().size()); }

void GridLayoutGroup::appendSettings(std::vector<std::uint64_t>& out) const {
    out.push_back(signatureOf(cellSize.x));
    out.push_back(signatureOf(cellSize.y));
    out.push_back(signatureOf(spacing.x));
    out.push_back(signatureOf(spacing.y));
    // The three enums share one number without overlapping: the corner (0 to 3) sits below bit 4,
    // the axis (0 or 1) in bit 4, the constraint from bit 8 up.
    out.push_back(static_cast<std::uint64_t>(startCorner) | static_cast<std::uint64_t>(startAxis) << 4 |
                  static_cast<std::uint64_t>(constraint) << 8);
    out.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(constraintCount)));
}

LayoutGroup::Totals GridLayoutGroup::totals(int axis) const {
    const int n = count();
    const int fixed = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = ceilDiv(n, fixed);
        } else {
            minCells = 1;
            // Prefers a roughly square grid: 10 children have a root of about 3.16, so 4 columns.
            // The minimum stays at one column.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        Totals t;
        // Each cell brings one spacing and the last is taken off again: 3 cells of 100 with
        // spacing 10 need 110 * 3 - 10 = 320, plus padding.
        t.min = padding.horizontal() + (cellSize.x + spacing.x) * minCells - spacing.x;
        t.preferred = padding.horizontal() + (cellSize.x + spacing.x) * preferredCells - spacing.x;
        t.flexible = 0;
        return t;
    }
    if (constraint == Constraint::FixedColumnCount) {
        minCells = ceilDiv(n, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minCells = fixed;
    } else {
        const float width = transform().rect().w;
        // Adding one spacing makes up for the last column having none after it: a width of 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps
        // a rounding error from losing a column that fits exactly.
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minCells = ceilDiv(n, columns);
    }
    Totals t;
    t.min = t.preferred = padding.vertical() + (cellSize.y + spacing.y) * minCells - spacing.y;
    return t;
}

void GridLayoutGroup::setCells(int axis) {
    const std::vector<GameObject*> kids = layoutChildren();
    const int n = static_cast<int>(kids.size());
    if (n == 0) return;
    const Vec2 size = transform().rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        cellsY = std::max(1, ceilDiv(n, cellsX));
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        cellsX = std::max(1, ceilDiv(n, cellsY));
    } else {
        const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
        // A step of 0 or less cannot be divided by, so all n children then count as fitting along
        // that axis.
        cellsX = stepX > 0 ? std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) / stepX)))
                           : n;
        cellsY = stepY > 0 ? std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) / stepY)))
                           : n;
    }
    // Relies on the order of the Corner values: the lowest bit means right, the next one means
    // lower. LowerLeft is 2, giving x 0 and y 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that alignment works on the block the children really
        // cover: 2 children in a grid 5 columns wide give actualX 2. The early return for n == 0
        // keeps the clamp bounds in order.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, ceilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, ceilDiv(n, perMainAxis));
    }
    const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    const float start = startOffset(axis, axis == 0 ? required.x : required.y);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the used cells: with
        // actualX 3, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0)
            setChildAlongAxis(*kids[static_cast<std::size_t>(i)], 0, start + (cellSize.x + spacing.x) * px, cellSize.x);
        else
            setChildAlongAxis(*kids[static_cast<std::size_t>(i)], 1, start + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace fl::ui
