// Children in one row or one column, each keeping its own size, `spacing` apart.
#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  /// Last child first.
  bool reverseArrangement = false;
  /// A row's children that hold an unwrapped text take the text's own width, at most what the
  /// others leave: a price and its icon stay together whatever the word.
  bool fitTextWidths = false;

  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void FitTextWidths(const std::vector<Node*>& children) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
