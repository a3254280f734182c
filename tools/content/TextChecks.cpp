/*
 * Stateless checks that each read one string and change nothing. CodePoints decodes UTF-8 by hand,
 * so one pass both rejects broken text and counts its characters. The other three compare single
 * bytes without decoding.
 */
#include "tools/content/TextChecks.h"

#include <algorithm>
#include <cstdint>

namespace content {

// Empty text is valid and gives 0, so callers must tell that apart from nullopt.
std::optional<size_t> CodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t length = 0;
    uint32_t value = 0;
    if (lead < 0x80) {
      length = 1;
      value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      value = lead & 0x07u;
    } else {
      return std::nullopt;
    }
    // Catches a sequence cut off by the end of the text before the loop below would read past it.
    if (i + length > text.size()) return std::nullopt;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Example: C0 80 decodes to 0, below the two-byte minimum 0x80, so it is rejected.
    if (value < kMinimum[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
    i += length;
  }
  return count;
}

bool HasOuterSpace(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  return !text.empty() && (space(text.front()) || space(text.back()));
}

bool IsSafePictureName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  // The <= matters: "a/" leaves start at 2, equal to the size, and one more pass rejects the empty
  // last part.
  while (start <= name.size()) {
    const size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

bool IsCategoryName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string_view::npos) {
    return false;
  }
  for (const char c : name) {
    // ASCII only: any byte of a multi-byte UTF-8 letter fails here.
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

}  // namespace content
