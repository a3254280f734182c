/*
 * Measures unwrapped text by splitting it at the line breaks and keeping the widest result of the
 * installed measurer.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

Text::LineMeasurer& Measurer() {
  static Text::LineMeasurer measurer;
  return measurer;
}

}  // namespace

void Text::SetLineMeasurer(LineMeasurer measurer) { Measurer() = std::move(measurer); }

float Text::PreferredWidth() const {
  if (!Measurer()) return 0.0f;
  float widest = 0.0f;
  std::string_view rest = text;
  while (true) {
    const size_t br = rest.find('\n');
    // On the last line br is npos, and substr then takes all that is left.
    widest = std::max(widest, Measurer()(*this, rest.substr(0, br)));
    if (br == std::string_view::npos) break;
    rest.remove_prefix(br + 1);
  }
  return widest;
}

}  // namespace engine
