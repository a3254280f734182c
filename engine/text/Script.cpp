/*
 * Classifies characters by Unicode range to choose the script for shaping and the places where
 * text may be cut. Of looks at one character by itself, while Resolve uses it over a whole text to
 * give neutral characters a neighbour's script. IsMark and IsClusterStart work separately from the
 * scripts and keep marks with their base character. The functions share no state.
 */
#include "engine/text/Script.h"

namespace engine {

Script Scripts::Of(char32_t c) {
  // 0xD7 and 0xF7 are the multiplication and division signs, which are not letters and stay
  // Common.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
      (c >= 0x1E00 && c <= 0x1EFF)) {
    return Script::Latin;
  }
  if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
  // The Arabic-Indic digits 0x660 to 0x669 are left out and so become Common, like the digits 0 to
  // 9.
  if ((c >= 0x600 && c <= 0x6FF && !(c >= 0x660 && c <= 0x669)) || (c >= 0x750 && c <= 0x77F) ||
      (c >= 0x8A0 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
    return Script::Arabic;
  }
  if ((c >= 0x900 && c <= 0x97F) || (c >= 0xA8E0 && c <= 0xA8FF)) return Script::Devanagari;
  if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
  if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) {
    return Script::Hangul;
  }
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F)) {
    return Script::Kana;
  }
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)) {
    return Script::Han;
  }
  return Script::Common;
}

const char* Scripts::Tag(Script script) {
  switch (script) {
    case Script::Latin: return "Latn";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Devanagari: return "Deva";
    case Script::Thai: return "Thai";
    case Script::Hangul: return "Hang";
    case Script::Han: return "Hani";
    case Script::Kana: return "Kana";
    case Script::Common: break;
  }
  return "Zyyy";
}

// In "1a 2" followed by a Cyrillic letter, the first four characters become Latin and the last
// Cyrillic.
std::vector<Script> Scripts::Resolve(const std::u32string& text) {
  std::vector<Script> out(text.size(), Script::Common);
  Script current = Script::Common;
  for (size_t i = 0; i < text.size(); ++i) {
    const Script s = Of(text[i]);
    if (s != Script::Common) current = s;
    out[i] = current;
  }
  // Leading Common characters take the first real script.
  size_t first = 0;
  while (first < text.size() && Of(text[first]) == Script::Common) ++first;
  // A text with no real script at all stays Common throughout.
  if (first < text.size()) {
    for (size_t i = 0; i < first; ++i) out[i] = out[first];
  }
  return out;
}

bool Scripts::IsMark(char32_t c) {
  // Besides accents and vowel signs this takes in variation selectors (0xFE00 to 0xFE0F) and the
  // zero-width non-joiner and joiner, so a cut does not part them from the character before.
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489) || (c >= 0x64B && c <= 0x65F) || c == 0x670 ||
         (c >= 0x6D6 && c <= 0x6ED) || (c >= 0x900 && c <= 0x903) || (c >= 0x93A && c <= 0x94F && c != 0x93D) ||
         (c >= 0x951 && c <= 0x957) || (c >= 0x962 && c <= 0x963) || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) ||
         (c >= 0xE47 && c <= 0xE4E) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200C || c == 0x200D;
}

bool Scripts::IsClusterStart(const std::u32string& text, size_t i) {
  // Both ends of the text count as boundaries, as does an index past the end.
  if (i == 0 || i >= text.size()) return true;
  if (IsMark(text[i])) return false;
  // A virama joins the next consonant into a conjunct.
  if (text[i - 1] == 0x94D) return false;
  // For 0x915, 0x94D, 0x937 only index 0 starts a cluster: index 1 is a mark and index 2 follows
  // the virama.
  return true;
}

}  // namespace engine
