// A vertical list of fixed-height rows over a long data set. Only the rows that can be seen (plus one)
// exist; as the content scrolls, a row that leaves one end is moved to the other and bound to its new
// index. Put it on the viewport node (usually with a Mask); the rows live under its "Content" child.
// Scroll by dragging (with inertia after the release) or programmatically.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class ScrollList : public Component, public DragHandler {
 public:
  /// Fills a freshly made row node (children, components); rows are made once and then reused.
  using RowBuilder = std::function<void(Node& row)>;
  /// Shows data item `index` in `row`; called whenever a row takes a new index.
  using RowBinder = std::function<void(Node& row, int index)>;

  bool inertia = true;
  /// Share of the release speed kept after one second.
  float decelerationRate = 0.135f;

  /// Builds the rows and scrolls so that row `startIndex` is at the top (as far as the end allows).
  void Open(RowBuilder build, int rowCount, float rowHeight, int startIndex, RowBinder bind);
  /// Destroys the rows; the list is empty until the next Open.
  void Close();

  /// The row objects, in the order they were made (row k shows indexes k, k + n, k + 2n, ...).
  const std::vector<Node*>& rows() const { return rows_; }
  Node* content() const { return content_; }
  /// How far the content is scrolled up from the top, in canvas units (0 shows row 0 at the top).
  float contentPosition() const { return offset_; }
  float maxContentPosition() const;
  int rowCount() const { return rowCount_; }
  int startIndex() const { return startIndex_; }
  /// The lowest data index bound to a row.
  int firstBoundIndex() const { return firstBound_; }
  /// The data index `row` shows, or -1.
  int IndexOf(const Node& row) const;

  void ScrollTo(float position);
  void ScrollToIndex(int index);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  /// Binds rows whose index changed and positions every row.
  void Refresh();

  RowBinder bind_;
  Node* content_ = nullptr;
  std::vector<Node*> rows_;
  std::vector<int> boundIndex_;  // per row; -1 before its first bind
  int rowCount_ = 0;
  float rowHeight_ = 0.0f;
  int startIndex_ = 0;
  int firstBound_ = 0;
  float offset_ = 0.0f;
  float velocity_ = 0.0f;
  bool dragging_ = false;
};

}  // namespace engine
