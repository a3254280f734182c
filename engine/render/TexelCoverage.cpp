/*
 * Sorts a picture's cells by alpha into empty, opaque and mixed, then joins like neighbours into
 * rectangles. Of answers at once for a format that has no transparency; otherwise Classify grades
 * the cells, and solid, small or wholly mixed pictures leave before the merge. Empty cells yield
 * no piece, so a large picture that is wholly see-through gives a coverage with no pieces, which
 * differs from nullopt, where the picture is drawn whole.
 */
#include "engine/render/TexelCoverage.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

enum class Cell : uint8_t { Empty, Opaque, Mixed };

struct Run {
  int x0, x1;  // cells [x0, x1)
  Cell kind;
  bool operator==(const Run&) const = default;
};

/// The cells of an ARGB8888 picture.
std::vector<Cell> Classify(const SDL_Surface* s, int cols, int rows) {
  // A cell starts as nothing seen and all solid; a texel row can only raise the first flag and
  // lower the second.
  std::vector<uint8_t> any(static_cast<size_t>(cols) * rows, 0), all(static_cast<size_t>(cols) * rows, 1);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    const size_t base = static_cast<size_t>(y / TexelCoverage::kCell) * cols;
    for (int cx = 0; cx < cols; ++cx) {
      const int end = std::min(s->w, (cx + 1) * TexelCoverage::kCell);
      uint32_t orAlpha = 0, andAlpha = 0xFF;
      for (int x = cx * TexelCoverage::kCell; x < end; ++x) {
        const uint32_t a = row[x] >> 24;
        orAlpha |= a;
        andAlpha &= a;
      }
      any[base + cx] |= orAlpha != 0;
      all[base + cx] &= andAlpha == 0xFF;
    }
  }
  std::vector<Cell> cells(any.size());
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = !any[i] ? Cell::Empty : all[i] ? Cell::Opaque : Cell::Mixed;
  return cells;
}

}  // namespace

std::optional<TexelCoverage> TexelCoverage::Of(const SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  const SDL_PixelFormat* f = surface->format;
  TexelCoverage out;
  // SDL reads these surfaces only; its API takes them non-const.
  auto* pixels = const_cast<SDL_Surface*>(surface);
  if (f->Amask == 0 && !SDL_HasColorKey(pixels) && f->palette == nullptr) {
    out.pieces_.push_back({{0, 0, surface->w, surface->h}, true});
    return out;
  }
  SDL_Surface* argb = f->format == SDL_PIXELFORMAT_ARGB8888 ? pixels : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return std::nullopt;
  // Rounds up so the edge texels get a cell: a width of 100 gives (100 + 31) / 32 = 4 columns, the
  // last one 4 texels wide.
  const int cols = (surface->w + kCell - 1) / kCell, rows = (surface->h + kCell - 1) / kCell;
  const std::vector<Cell> cells = Classify(argb, cols, rows);
  if (argb != pixels) SDL_FreeSurface(argb);
  if (std::all_of(cells.begin(), cells.end(), [](Cell c) { return c == Cell::Opaque; })) {
    out.pieces_.push_back({{0, 0, surface->w, surface->h}, true});
    return out;
  }
  // A small picture costs more in extra copies than its see-through corners save; so does one
  // that is in between everywhere.
  const bool small = static_cast<long>(surface->w) * surface->h < kMinSplitTexels;
  // Tested after the solid case, so a small opaque picture still gets its one unblended piece.
  if (small || std::all_of(cells.begin(), cells.end(), [](Cell c) { return c == Cell::Mixed; })) return std::nullopt;

  // Runs of like cells along each row; equal rows one under another become one piece.
  std::vector<Run> previous;
  std::vector<size_t> open;  // piece index of each run in `previous`
  for (int cy = 0; cy < rows; ++cy) {
    std::vector<Run> runs;
    for (int cx = 0; cx < cols;) {
      const Cell kind = cells[static_cast<size_t>(cy) * cols + cx];
      int end = cx + 1;
      while (end < cols && cells[static_cast<size_t>(cy) * cols + end] == kind) ++end;
      if (kind != Cell::Empty) runs.push_back({cx, end, kind});
      cx = end;
    }
    const int y0 = cy * kCell, h = std::min(surface->h, y0 + kCell) - y0;
    // Only an exact match with the row above extends its pieces. At a height of 300, ten like rows
    // grow one piece to 9 × 32 + 12 = 300. When the first row is all empty, both lists are empty
    // and nothing grows.
    if (runs == previous) {
      for (size_t i : open) out.pieces_[i].texels.h += h;
      continue;
    }
    open.clear();
    for (const Run& r : runs) {
      const int x0 = r.x0 * kCell, x1 = std::min(surface->w, r.x1 * kCell);
      open.push_back(out.pieces_.size());
      out.pieces_.push_back({{x0, y0, x1 - x0, h}, r.kind == Cell::Opaque});
    }
    previous = std::move(runs);
  }
  return out;
}

}  // namespace engine
