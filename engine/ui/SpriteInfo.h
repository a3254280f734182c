// Sprite facts the UI needs without knowing the renderer: the pixel size of a sprite by name.
// The render module's sprite cache installs the lookup at start-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SpriteInfo {
 public:
  using SizeLookup = std::function<std::optional<Vec2>(const std::string& sprite)>;

  /// Installs (or with nullptr removes) the lookup.
  static void SetSizeLookup(SizeLookup lookup);
  /// The sprite's size in pixels; nullopt when unknown or no lookup is installed.
  static std::optional<Vec2> SizeOf(const std::string& sprite);
};

}  // namespace engine
