// Which parts of a sprite's pixels are see-through, solid or in between, as rectangles of whole
// 32-texel cells: a draw skips the see-through ones and copies the solid ones without blending, so a
// sparse pattern or a card with round corners costs about the pixels it shows.
#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

namespace engine {

struct CoveragePiece {
  SDL_Rect texels;
  bool opaque = false;  // every texel has full alpha
};

class TexelCoverage {
 public:
  static constexpr int kCell = 32;
  static constexpr long kMinSplitTexels = 256 * 256;

  /// The pieces of a decoded picture: one solid piece when every texel is; nothing (drawn whole and
  /// blended, one copy) when splitting would not pay.
  static std::optional<TexelCoverage> Of(const SDL_Surface* surface);

  const std::vector<CoveragePiece>& pieces() const { return pieces_; }

 private:
  std::vector<CoveragePiece> pieces_;
};

}  // namespace engine
