// A sprite (or a plain colour rectangle when no sprite is set), optionally filled partially.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  /// Name of the sprite in the packaged resources ("categoryIcon/Animal"); empty draws a plain rectangle.
  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  /// 0..1: the part of the image drawn when a fill method is set.
  float fillAmount = 1.0f;
  /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 bottom, 1 top. Radial: 0 starts at the top.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  /// A frame of `frameWidth` canvas units around the drawn picture (after aspect fitting), so a
  /// picture whose edge matches the background (a white flag stripe on a white card) keeps its shape.
  float frameWidth = 0.0f;
  Color frameColor = Color::Hex(0x2b2b33, 0.45f);

  /// Sizes the rect to the sprite's pixel size (one pixel = one canvas unit), collapsing stretched anchors.
  /// Returns false, changing nothing, when there is no sprite or its size is unknown.
  bool SetNativeSize();
};

}  // namespace engine
