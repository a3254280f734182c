/*
 * Keeps one lookup function for the whole program and passes size queries on to it.
 */
#include "engine/ui/SpriteInfo.h"

namespace engine {
namespace {

// Built on first use, so it exists whenever the lookup is installed.
SpriteInfo::SizeLookup& Lookup() {
  static SpriteInfo::SizeLookup lookup;
  return lookup;
}

}  // namespace

void SpriteInfo::SetSizeLookup(SizeLookup lookup) { Lookup() = std::move(lookup); }

std::optional<Vec2> SpriteInfo::SizeOf(const std::string& sprite) {
  if (!Lookup() || sprite.empty()) return std::nullopt;
  return Lookup()(sprite);
}

}  // namespace engine
