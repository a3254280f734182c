/*
 * Works out how many columns and rows the children need, aligns that block inside the padding,
 * then places each child by its index. CellCounts applies the constraint, GridCounts trims the
 * result to the children present, and Arrange uses the trimmed counts.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

int Fit(float inner, float cell, float gap) {
  // n cells have n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and gaps of
  // 10 gives 330 / 110 = 3. The small tolerance keeps an exact fit from rounding down, and one
  // cell is the minimum.
  return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / (cell + gap))));
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
  const Vec2 inner = InnerSize();
  const int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = fixed;
      rows = CeilDiv(n, columns);
      break;
    case Constraint::FixedRowCount:
      rows = fixed;
      columns = CeilDiv(n, rows);
      break;
    case Constraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        columns = Fit(inner.x, cellSize.x, spacing.x);
        rows = CeilDiv(n, columns);
      } else {
        rows = Fit(inner.y, cellSize.y, spacing.y);
        columns = CeilDiv(n, rows);
      }
      break;
  }
}

Vec2 GridLayoutGroup::GridCounts() const {
  const int n = static_cast<int>(LaidOutChildren().size());
  if (n == 0) return {0, 0};
  int columns = 1, rows = 1;
  CellCounts(n, columns, rows);
  // Along the start axis a short last line does not widen the block.
  if (startAxis == Axis::Horizontal) {
    // Two children under four fixed columns occupy two columns, so alignment uses their real
    // width.
    columns = std::min(columns, n);
    rows = CeilDiv(n, columns);
  } else {
    rows = std::min(rows, n);
    columns = CeilDiv(n, rows);
  }
  return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayoutGroup::Arrange() {
  const std::vector<Node*> children = LaidOutChildren();
  if (children.empty()) return;
  const Vec2 counts = GridCounts();
  const int columns = static_cast<int>(counts.x), rows = static_cast<int>(counts.y);
  const Vec2 block{counts.x * cellSize.x + (counts.x - 1) * spacing.x, counts.y * cellSize.y + (counts.y - 1) * spacing.y};
  // Spare room times the factor: 100 left over, centred, shifts the block by 50.
  const Vec2 origin = (InnerSize() - block) * AlignmentFactor();
  for (size_t i = 0; i < children.size(); ++i) {
    const int k = static_cast<int>(i);
    // With three columns, child 4 lands in column 1, row 1, counting from 0.
    const int col = startAxis == Axis::Horizontal ? k % columns : k / rows;
    const int row = startAxis == Axis::Horizontal ? k / columns : k % rows;
    const Vec2 offset{origin.x + static_cast<float>(col) * (cellSize.x + spacing.x),
                      origin.y + static_cast<float>(row) * (cellSize.y + spacing.y)};
    Place(*children[i], offset, cellSize);
  }
}

}  // namespace engine
