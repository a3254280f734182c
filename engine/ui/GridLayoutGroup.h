// Children in cells of one size, filled row by row (or column by column), `spacing` apart.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  /// Horizontal fills a row before starting the next.
  Axis startAxis = Axis::Horizontal;
  /// Flexible fits as many cells along the start axis as the rect holds.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange() override;
  /// Columns and rows the current children occupy.
  Vec2 GridCounts() const;

 private:
  /// Cells along each axis before the children are counted in.
  void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
