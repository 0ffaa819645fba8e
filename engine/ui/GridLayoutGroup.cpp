// GridLayoutGroup: cell counts and placement.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Arranges children in cells of one size. The two input calculations turn the child count and the
// constraint into column and row counts and report the space these take. The horizontal layout
// pass then only sizes the children, and the vertical pass places them on both axes, because the
// cell counts can depend on both the width and the height of the rect. CeilDiv gives the number of
// lines needed, so 7 children at 3 per line take 3 lines.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    MarkDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    MarkDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    MarkDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    MarkDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    MarkDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor for the lines and as the length of a line, so zero or less
    // becomes 1.
    constraintCount_ = std::max(1, n);
    MarkDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // With no constraint the group can shrink to one column but prefers a roughly square grid:
        // 10 children ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float w = cellSize_.x + spacing_.x;
    // Each column brings one spacing with it, so the one after the last column is taken off. Three
    // columns of 100 with spacing 10 and no padding give 330 - 10 = 320.
    SetLayoutInputForAxis(padding_.horizontal() + w * minColumns - spacing_.x,
                          padding_.horizontal() + w * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count follows from the width the rect has now, so the width must be settled
        // before this runs. At width 320, cell 100 and spacing 10, 330 / 110 gives 3 per row, and
        // 7 children need 3 rows. The 0.001 stops rounding from losing a column that fits exactly.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        float step = cellSize_.x + spacing_.x;
        int perRow = step <= 0
                         ? std::max(1, count)
                         : std::max(1, static_cast<int>(std::floor(
                                           (width - padding_.horizontal() + spacing_.x + 0.001f) / step)));
        minRows = CeilDiv(count, perRow);
    }
    float h = padding_.vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first so the children's own layout sees them.
        for (RectTransform* c : children) {
            // With both anchors on the parent's upper-left corner, the size delta is the child's
            // whole size, whatever the parent's size.
            c->SetAnchorMin({0, 1});
            c->SetAnchorMax({0, 1});
            c->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Also keeps the clamps below valid, since their upper limit may not be less than 1.
    if (count == 0) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        float sx = cellSize_.x + spacing_.x, sy = cellSize_.y + spacing_.y;
        cellsX = sx <= 0 ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - padding_.horizontal() + spacing_.x + 0.001f) / sx)));
        cellsY = sy <= 0 ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - padding_.vertical() + spacing_.y + 0.001f) / sy)));
    }
    // Splits the corner's value into two flags: the remainder means right, the half means lower.
    // LowerRight is 3 and gives 1 and 1.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        // Filling by columns can use fewer columns than the constraint allows: 4 children with 3
        // fixed columns make 2 rows, so 2 columns are filled and the block is aligned as 2 wide.
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the cell index within the block in use: with 3 columns, index 0 becomes 2, so
        // filling begins at the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace engine
