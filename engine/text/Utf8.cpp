/*
 * Converts text between UTF-8 bytes and code points. Decode reads the sequence length from the
 * lead byte, then folds in six bits per continuation byte; Encode does the reverse by calling
 * Append for each code point.
 */
#include "engine/text/Utf8.h"

namespace engine {

std::u32string Utf8::Decode(std::string_view s) {
  std::u32string out;
  // No sequence yields more code points than it has bytes, so this capacity is enough.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else {
      // A continuation byte with no lead byte, or a byte of 0xF8 and above.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Checked before the loop below, so that s[i + k] stays in range.
    if (i + static_cast<size_t>(extra) >= s.size()) {  // truncated sequence at the end
      out.push_back(0xFFFD);
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // For C3 A9, cp starts as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the lead byte, so decoding resumes at the byte that broke the sequence: C3 41
      // gives U+FFFD, then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Picks the shortest form that holds cp: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void Utf8::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view text) {
  std::string out;
  // One byte per code point is the minimum; text beyond ASCII makes the string grow.
  out.reserve(text.size());
  for (char32_t cp : text) Append(out, cp);
  return out;
}

}  // namespace engine
