#include "game/i18n/LanguageText.h"

#include "engine/scene/Node.h"
#include "engine/text/LineBreaks.h"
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
  if (lines > 0 && width * static_cast<size_t>(lines) < length) width = length / static_cast<size_t>(lines) + 1;

  // Each line ends at the last place a line may break within the width (between Thai words, not
  // before a Japanese full stop or small kana); a line with no such place runs on to the next one.
  const std::vector<bool> mayBreak = engine::LineBreaks::Opportunities(chars);
  std::vector<size_t> cuts;
  size_t lineStart = 0;
  while (length - lineStart > width) {
    size_t cut = 0;
    for (size_t i = lineStart + 1; i <= lineStart + width; ++i) {
      if (mayBreak[i]) cut = i;
    }
    for (size_t i = lineStart + width + 1; cut == 0 && i < length; ++i) {
      if (mayBreak[i]) cut = i;
    }
    if (cut == 0) break;
    cuts.push_back(cut);
    lineStart = cut;
  }
  std::u32string out;
  size_t from = 0;
  for (size_t cut : cuts) {
    out.append(chars, from, cut - from);
    out.push_back(U'\n');
    from = cut;
  }
  out.append(chars, from, length - from);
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
