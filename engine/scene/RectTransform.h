// Where a node sits in its parent's rectangle: anchors, pivot, size, position, scale, z rotation.
// Positions are canvas units with y up; a node's local origin is its pivot.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Size beyond what the anchors stretch: with equal anchors this is the size.
  Vec2 sizeDelta{100.0f, 100.0f};
  /// The pivot's offset from the anchor reference point.
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 localScale{1.0f, 1.0f};
  /// Degrees, counter-clockwise about the view axis.
  float localRotation = 0.0f;

  /// Size given the parent's size.
  Vec2 SizeIn(Vec2 parentSize) const { return sizeDelta + (anchorMax - anchorMin) * parentSize; }
  /// This node's frame in its parent's frame (whose origin is the parent's pivot).
  Affine LocalMatrix(Vec2 parentSize, Vec2 parentPivot) const;
  /// Both anchors and the pivot at one point; size as given.
  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = pivot = anchor; }
  /// Anchors at the parent's corners, size equal to the parent's.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
};

}  // namespace engine
