/*
 * Scrolls a tall content node and reuses a small pool of rows over it. Open builds the pool and
 * jumps to the start index. From then on dragging, inertia and direct calls all go through
 * ScrollTo, which clamps the offset, moves the content and has Refresh rebind the rows whose index
 * changed. Open calls Close first, so a list can be opened again with other data.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

void ScrollList::Open(RowBuilder build, int rowCount, float rowHeight, int startIndex, RowBinder bind) {
  Close();
  bind_ = std::move(bind);
  rowCount_ = std::max(0, rowCount);
  rowHeight_ = std::max(1.0f, rowHeight);
  startIndex_ = std::clamp(startIndex, 0, std::max(0, rowCount_ - 1));

  content_ = &node().AddChild("Content");
  RectTransform& c = content_->rect();
  c.anchorMin = {0.0f, 1.0f};
  c.anchorMax = {1.0f, 1.0f};
  c.pivot = {0.5f, 1.0f};
  c.sizeDelta = {0.0f, static_cast<float>(rowCount_) * rowHeight_};

  // Enough rows to cover the viewport at any offset: the visible ones plus one partly scrolled in.
  const int needed = static_cast<int>(std::ceil(node().Size().y / rowHeight_)) + 1;
  // A viewport of 500 with rows of 120 needs ceil(4.17) + 1 = 6 rows; a list of 4 items makes only
  // 4.
  const int pool = std::min(rowCount_, needed);
  for (int k = 0; k < pool; ++k) {
    Node& row = content_->AddChild("Row" + std::to_string(k));
    RectTransform& r = row.rect();
    r.anchorMin = {0.0f, 1.0f};
    r.anchorMax = {1.0f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.sizeDelta = {0.0f, rowHeight_};
    if (build) build(row);
    rows_.push_back(&row);
    boundIndex_.push_back(-1);
  }
  offset_ = -1.0f;  // forces the first ScrollTo to refresh
  ScrollToIndex(startIndex_);
}

void ScrollList::Close() {
  if (content_) Node::Destroy(content_);
  content_ = nullptr;
  rows_.clear();
  boundIndex_.clear();
  rowCount_ = 0;
  firstBound_ = 0;
  offset_ = 0.0f;
  velocity_ = 0.0f;
  dragging_ = false;
}

float ScrollList::maxContentPosition() const {
  return std::max(0.0f, static_cast<float>(rowCount_) * rowHeight_ - node().Size().y);
}

int ScrollList::IndexOf(const Node& row) const {
  for (size_t k = 0; k < rows_.size(); ++k) {
    if (rows_[k] == &row) return boundIndex_[k];
  }
  return -1;
}

void ScrollList::ScrollTo(float position) {
  const float clamped = std::clamp(position, 0.0f, maxContentPosition());
  if (clamped == offset_ || !content_) return;
  offset_ = clamped;
  content_->rect().anchoredPosition = {0.0f, offset_};
  Refresh();
}

void ScrollList::ScrollToIndex(int index) { ScrollTo(static_cast<float>(index) * rowHeight_); }

void ScrollList::Refresh() {
  const int pool = static_cast<int>(rows_.size());
  if (pool == 0) return;
  // The upper bound keeps the last bound index inside the data: with 10 items and a pool of 6 the
  // first index stops at 4.
  firstBound_ = std::clamp(static_cast<int>(std::floor(offset_ / rowHeight_)), 0, rowCount_ - pool);
  for (int i = firstBound_; i < firstBound_ + pool; ++i) {
    // The remainder ties each index to one row, so scrolling by one row rebinds just one: going
    // from 0-5 to 1-6 moves row 0 from index 0 to 6 and leaves the others bound.
    const auto k = static_cast<size_t>(i % pool);
    Node* row = rows_[k];
    row->rect().anchoredPosition = {0.0f, -static_cast<float>(i) * rowHeight_};
    if (boundIndex_[k] == i) continue;
    // Stored before the binder runs, so IndexOf already gives the new index inside it.
    boundIndex_[k] = i;
    if (bind_) bind_(*row, i);
  }
}

void ScrollList::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0.0f;
}

void ScrollList::OnDrag(const PointerEventData& e) {
  // Dragging up (positive delta) pulls later rows into view.
  ScrollTo(offset_ + e.delta.y);
  // A frame time of zero keeps the earlier velocity instead of dividing by it.
  if (Time::unscaledDeltaTime > 0.0f) velocity_ = e.delta.y / Time::unscaledDeltaTime;
}

void ScrollList::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollList::Update() {
  if (dragging_ || !inertia || std::fabs(velocity_) < 1.0f) return;
  const float dt = Time::unscaledDeltaTime;
  const float before = offset_;
  ScrollTo(offset_ + velocity_ * dt);
  // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
  // down to 135 after one second.
  velocity_ = offset_ == before ? 0.0f : velocity_ * std::pow(decelerationRate, dt);  // stops at either end
}

void ScrollList::OnDisable() {
  dragging_ = false;
  velocity_ = 0.0f;
}

}  // namespace engine
