#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

Text::LineMeasurer& Measurer() {
  static Text::LineMeasurer measurer;
  return measurer;
}

Text::Fitter& InstalledFitter() {
  static Text::Fitter fitter;
  return fitter;
}

}  // namespace

void Text::SetFitter(Fitter fitter) { InstalledFitter() = std::move(fitter); }

int Text::FittedSize(int wantedSize, Vec2 box) const {
  if (!bestFit || !InstalledFitter() || text.empty()) return wantedSize;
  const int minSize = std::max(1, static_cast<int>(static_cast<float>(wantedSize) * minFitRatio + 0.5f));
  FitMemo& m = fitMemo_;
  if (m.wanted == wantedSize && m.box.x == box.x && m.box.y == box.y && m.bold == bold && m.wrap == wrap &&
      m.minSize == minSize && m.text == text && m.font == font)
    return m.size;
  m = {text, font, wantedSize, box, bold, wrap, minSize, InstalledFitter()(*this, wantedSize, box, minSize)};
  return m.size;
}

void Text::SetLineMeasurer(LineMeasurer measurer) { Measurer() = std::move(measurer); }

float Text::PreferredWidth() const {
  if (!Measurer()) return 0.0f;
  float widest = 0.0f;
  std::string_view rest = text;
  while (true) {
    const size_t br = rest.find('\n');
    widest = std::max(widest, Measurer()(*this, rest.substr(0, br)));
    if (br == std::string_view::npos) break;
    rest.remove_prefix(br + 1);
  }
  return widest;
}

}  // namespace engine
