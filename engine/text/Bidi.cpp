/*
 * Finds the direction of text for layout in two steps. Levels gives each character its embedding
 * level through FriBidi, and VisualOrder turns the levels of whole runs into their left-to-right
 * drawing order. Neither keeps state between calls.
 */
#include "engine/text/Bidi.h"

#include <algorithm>

#include <fribidi.h>

namespace engine {

std::vector<uint8_t> Bidi::Levels(const std::u32string& paragraph, bool* rtlParagraph) {
  const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
  std::vector<uint8_t> out(paragraph.size(), 0);
  if (n == 0) {
    if (rtlParagraph) *rtlParagraph = false;
    return out;
  }
  std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> levels(paragraph.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  // A neutral base lets FriBidi derive the paragraph direction from the text and write it back
  // here.
  FriBidiParType base = FRIBIDI_PAR_ON;
  // Zero means FriBidi failed; out still holds zeros, so the paragraph falls back to
  // left-to-right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
    if (rtlParagraph) *rtlParagraph = false;
    return out;
  }
  for (size_t i = 0; i < paragraph.size(); ++i) out[i] = static_cast<uint8_t>(levels[i]);
  if (rtlParagraph) *rtlParagraph = FRIBIDI_IS_RTL(base);
  return out;
}

std::vector<size_t> Bidi::VisualOrder(const std::vector<uint8_t>& runLevels) {
  std::vector<size_t> order(runLevels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (runLevels.empty()) return order;
  const uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
  uint8_t lowestOdd = 255;
  for (uint8_t l : runLevels) {
    if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
  }
  if (lowestOdd == 255) return order;
  // For levels {1, 2, 2}, level 2 turns {0, 1, 2} into {0, 2, 1} and level 1 then gives {1, 2, 0}:
  // the second reversal restores the order inside the left-to-right part.
  for (int level = highest; level >= lowestOdd; --level) {
    size_t i = 0;
    while (i < order.size()) {
      if (runLevels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order.size() && runLevels[order[j]] >= level) ++j;
      std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
      i = j;
    }
  }
  return order;
}

}  // namespace engine
