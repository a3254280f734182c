/*
 * Lays the text out in full at each size tried and keeps the largest result that fits. The wanted
 * size goes first, then the floor. Only when the wanted size fails and the floor fits does a
 * bisection search between them.
 */
#include "engine/text/TextFit.h"

#include <algorithm>

namespace engine {
namespace {

TextFitResult Measure(const TextLayoutRequest& request, int boxWidth, int boxHeight) {
  const TextLayout layout = TextLayout::Build(request);
  TextFitResult r;
  r.size = request.size;
  r.wordBroken = layout.wordBroken;
  r.width = layout.width;
  r.height = layout.height;
  r.lines = static_cast<int>(layout.lines.size());
  r.overflows = (boxWidth > 0 && layout.width > boxWidth) || (boxHeight > 0 && layout.height > boxHeight);
  return r;
}

bool Fits(const TextFitResult& r) { return !r.wordBroken && !r.overflows; }

}  // namespace

TextFitResult TextFit::Fit(TextLayoutRequest request, int boxWidth, int boxHeight, int minSize) {
  const int wanted = std::max(1, request.size);
  minSize = std::clamp(minSize, 1, wanted);
  request.size = wanted;
  TextFitResult best = Measure(request, boxWidth, boxHeight);
  if (Fits(best) || wanted == minSize) return best;
  // Fitting is monotone enough in the size for a bisection: a smaller size never needs more room.
  int lo = minSize, hi = wanted - 1;
  request.size = minSize;
  best = Measure(request, boxWidth, boxHeight);
  if (!Fits(best)) return best;
  // `lo` always fits and `best` holds its measurement. Rounding `mid` up makes the loop end: with
  // lo 10 and hi 11, rounding down would try 10 forever.
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    request.size = mid;
    const TextFitResult r = Measure(request, boxWidth, boxHeight);
    if (Fits(r)) {
      lo = mid;
      best = r;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
