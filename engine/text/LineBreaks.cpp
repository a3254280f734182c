/*
 * Marks the positions where a line may start. A first pass compares each pair of neighbouring
 * characters and handles spaces and ideographic text. A second pass finds runs of Thai, which is
 * written without spaces between words, and adds breaks inside them. Both passes only set flags in
 * the shared result, so neither undoes what the other found.
 */
#include "engine/text/LineBreaks.h"

#include <cwchar>

#ifdef QUIZZARO_HAVE_LIBTHAI
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#endif

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

/// Characters that must not begin a line (closing brackets, small kana, full stops).
bool NoLineStart(char32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0x300D: case 0x300F: case 0x3011: case 0xFF09:
    case 0x30FC: case 0xFF01: case 0xFF1F: case 0x309D: case 0x309E: case 0x30FD: case 0x30FE: case 0x3005:
    case 0x3063: case 0x30C3: case 0x3083: case 0x3085: case 0x3087: case 0x30E3: case 0x30E5: case 0x30E7:
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x30A1: case 0x30A3: case 0x30A5:
    case 0x30A7: case 0x30A9: case '!': case '?': case '.': case ',': case ')': case ':': case ';':
      return true;
    default:
      return false;
  }
}

/// Opening brackets keep the next character with them.
bool NoLineEnd(char32_t c) { return c == 0x300C || c == 0x300E || c == 0x3010 || c == 0xFF08 || c == '('; }

bool IsIdeographic(Script s) { return s == Script::Han || s == Script::Kana; }

// Sets flags strictly inside [begin, end); whether a line may start at begin is left to the
// pairwise pass.
void MarkThaiBreaks(const std::u32string& text, size_t begin, size_t end, std::vector<bool>& out) {
#ifdef QUIZZARO_HAVE_LIBTHAI
  // Created once and kept for later calls. If that fails, the cluster loop below does the work
  // instead.
  static ThBrk* brk = th_brk_new(nullptr);
  if (brk) {
    // The cast below reads the char32_t buffer as thwchar_t, which needs equal sizes.
    static_assert(sizeof(thwchar_t) == sizeof(char32_t));
    std::u32string run = text.substr(begin, end - begin);
    std::vector<int> pos(run.size() + 1);
    const int n = th_brk_wc_find_breaks(brk, reinterpret_cast<const thwchar_t*>(run.c_str()), pos.data(), pos.size());
    for (int k = 0; k < n; ++k) {
      // libthai counts from the start of the copied run, so begin is added to get an index into
      // the whole text.
      const size_t at = begin + static_cast<size_t>(pos[static_cast<size_t>(k)]);
      if (at > begin && at < end) out[at] = true;
    }
    return;
  }
#endif
  for (size_t i = begin + 1; i < end; ++i) {
    // Leading vowels (เ แ โ ใ ไ) open a syllable: break before them, not after.
    const char32_t prev = text[i - 1];
    if (prev >= 0xE40 && prev <= 0xE44) continue;
    if (Scripts::IsClusterStart(text, i)) out[i] = true;
  }
}

}  // namespace

std::vector<bool> LineBreaks::Opportunities(const std::u32string& text) {
  std::vector<bool> out(text.size(), false);
  for (size_t i = 1; i < text.size(); ++i) {
    const char32_t prev = text[i - 1], cur = text[i];
    // Only the first character after a group of spaces qualifies: in "a  b" that is index 3, so
    // the spaces stay at the end of the previous line.
    if (IsSpace(prev) && !IsSpace(cur)) out[i] = true;
    const bool ideo = IsIdeographic(Scripts::Of(prev)) || IsIdeographic(Scripts::Of(cur));
    // One ideographic neighbour is enough, so a line may also break between a Latin letter and a
    // kanji. The cluster test keeps a combining mark with its base.
    if (ideo && !IsSpace(cur) && !NoLineStart(cur) && !NoLineEnd(prev) && Scripts::IsClusterStart(text, i)) {
      out[i] = true;
    }
  }
  // Thai runs (which may hold spaces too) get word breaks.
  size_t i = 0;
  while (i < text.size()) {
    if (Scripts::Of(text[i]) != Script::Thai) {
      ++i;
      continue;
    }
    // A space is Common, not Thai, so it ends the run.
    size_t j = i;
    while (j < text.size() && Scripts::Of(text[j]) == Script::Thai) ++j;
    MarkThaiBreaks(text, i, j, out);
    i = j;
  }
  return out;
}

}  // namespace engine
