#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/SpriteInfo.h"

namespace engine {

bool Image::SetNativeSize() {
  const std::optional<Vec2> size = SpriteInfo::SizeOf(sprite);
  if (!size) {
    if (!sprite.empty()) Log::Warning("Image.SetNativeSize: size of sprite '" + sprite + "' is unknown");
    return false;
  }
  // Collapsing the anchors makes sizeDelta the absolute size, whatever the parent's size.
  RectTransform& r = node().rect();
  r.anchorMax = r.anchorMin;
  r.sizeDelta = *size;
  return true;
}

}  // namespace engine
