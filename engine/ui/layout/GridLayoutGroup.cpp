/*
 * Measures and places children on a grid of equal cells. The horizontal input pass collects the
 * children and reports a width, and the horizontal layout pass hands out the cell size. The
 * vertical input pass then derives the row count, in flexible mode from the width the rect has by
 * then, and the vertical layout pass positions the children on both axes. The passes must run in
 * that order, since the vertical ones reuse the child list and width left by the horizontal ones.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::SafeConstraintCount() const { return std::max(1, constraintCount); }

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        CollectChildren();
        count = static_cast<int>(rectChildren_.size());
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = SafeConstraintCount();
        } else if (constraint == Constraint::FixedRowCount) {
            // The small subtraction keeps float noise from adding a column: 6 children in 3 rows
            // stay at 2 columns, while 7 give ceil(2.332) = 3.
            minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(SafeConstraintCount()) - 0.001f));
        } else {
            minColumns = 1;
            // Prefers a near-square grid: 10 children ask for 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        float pad = static_cast<float>(padding.horizontal());
        // Each column brings one gap, and the one too many is taken off again. The flexible size
        // of -1 states no wish for extra space.
        SetTotals(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                  pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
        return;
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(SafeConstraintCount()) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = SafeConstraintCount();
    } else {
        RectTransform* self = rectTransform();
        float width = self ? self->rect().width : 0.0f;
        // Adding one spacing makes up for the missing gap after the last column: width 320 without
        // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. A rect too narrow for
        // one cell still gets one column.
        int columns = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                              (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(columns)));
    }
    float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetTotals(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    // Sizes go on with the horizontal pass; positions of both axes with the vertical one, when the
    // grid's own width is final.
    if (axis == 0) {
        for (RectTransform* child : rectChildren_) {
            child->SetAnchorMin(Vector2(0.0f, 1.0f));
            child->SetAnchorMax(Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    int count = static_cast<int>(rectChildren_.size());
    Vector2 size = self->rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = SafeConstraintCount();
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = SafeConstraintCount();
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        auto fit = [](float available, float cell, float gap) {
            // A cell and gap that add up to zero or less can't be used as a divisor. The line is
            // then unlimited, and the clamps below cut it back to the children present.
            if (cell + gap <= 0.0f) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
    // The corners are numbered upper left, upper right, lower left, lower right, so the remainder
    // tells right from left and the quotient lower from upper.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perLine, actualX, actualY;
    // The clamps below need an upper bound of at least 1, so an empty grid stops here.
    if (count == 0) return;
    if (startAxis == Axis::Horizontal) {
        perLine = cellsX;
        // Alignment works on occupied cells: 2 children in a rect with room for 5 columns are
        // aligned as a block 2 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(count / static_cast<float>(perLine))));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(count / static_cast<float>(perLine))));
    }
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // A right or lower start corner mirrors the index: with 3 columns, column 0 becomes column
        // 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("cellSize", &GridLayoutGroup::cellSize);
    t.Field("spacing", &GridLayoutGroup::spacing);
    t.Field("startCorner", &GridLayoutGroup::startCorner);
    t.Field("startAxis", &GridLayoutGroup::startAxis);
    t.Field("constraint", &GridLayoutGroup::constraint);
    t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
