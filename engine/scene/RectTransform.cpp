/*
 * Builds the matrix that takes points from a node's frame into its parent's, scaling first, then
 * rotating, then moving to the anchored origin.
 */
#include "engine/scene/RectTransform.h"

namespace engine {

Affine RectTransform::LocalMatrix(Vec2 parentSize, Vec2 parentPivot) const {
  const Vec2 parentMin = parentPivot * parentSize * -1.0f;
  // With anchors 0 and 1 and pivot 0.25, the reference lies a quarter of the way across the
  // parent.
  const Vec2 refNormalized{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  const Vec2 origin = parentMin + refNormalized * parentSize + anchoredPosition;
  return Affine::Translate(origin) * Affine::RotateDegrees(localRotation) * Affine::Scale(localScale);
}

}  // namespace engine
