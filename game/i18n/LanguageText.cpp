/*
 * Fills a text element from the named file of the UI text store at start-up and breaks Japanese
 * and Thai text into lines. The text is decoded first, so widths count characters, not UTF-8
 * bytes.
 */
#include "game/i18n/LanguageText.h"

#include "engine/scene/Node.h"
#include "engine/text/Script.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/state/GameCommon.h"

namespace game {

std::string LanguageText::GetNstring(const std::string& text, int lines) {
  const std::string language = GameCommon::language();
  if (text.find("</color>") != std::string::npos || (language != "Japanese" && language != "Thai")) return text;
  const std::u32string chars = engine::Utf8::Decode(text);
  const size_t length = chars.size();
  size_t width = language == "Japanese" ? 14 : 20;
  // Fifty Japanese characters in 3 lines do not fit 14 to a line (42), so the width becomes 50 / 3
  // + 1 = 17, which holds 51. Without the + 1, the rounded-down 16 would need a fourth line.
  if (lines > 0 && width * static_cast<size_t>(lines) < length) width = length / static_cast<size_t>(lines) + 1;

  std::u32string out;
  size_t sinceBreak = 0;
  bool breakDue = false;
  for (size_t i = 0; i < length; ++i) {
    if (sinceBreak == width) breakDue = true;
    // A Thai vowel or tone mark stays with its consonant: the break waits for the next cluster.
    if (breakDue && engine::Scripts::IsClusterStart(chars, i)) {
      out.push_back(U'\n');
      sinceBreak = 0;
      breakDue = false;
    }
    out.push_back(chars[i]);
    ++sinceBreak;
  }
  return engine::Utf8::Encode(out);
}

void LanguageText::Start() {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  // The element's present text is the default, so a missing file or key keeps those words, though
  // they are wrapped too.
  text->text = GetNstring(LanguageService::GetFromFile(File, Key, text->text), 3);
}

}  // namespace game
