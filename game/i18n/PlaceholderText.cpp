/*
 * Fills numbered places in one pass from left to right, copying whatever is not a valid place
 * character by character; inserted arguments are not searched for places again.
 */
#include "game/i18n/PlaceholderText.h"

namespace game {

std::string FormatText(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      const size_t close = pattern.find('}', i + 1);
      if (close != std::string::npos && close > i + 1) {
        const std::string digits = pattern.substr(i + 1, close - i - 1);
        // Three digits at most keep stoul within range, so "{1000}" is copied as written.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4) {
          const size_t n = std::stoul(digits);
          if (n < args.size()) {
            out += args[n];
            i = close + 1;
            continue;
          }
        }
      }
    }
    out += pattern[i++];
  }
  return out;
}

}  // namespace game
