/*
 * Picks a font family by language name and sets it on the text element. The language is looked up
 * at each call, so calling SetFont again after a change picks up the new one.
 */
#include "game/i18n/TextFont.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/state/GameCommon.h"

namespace game {

std::string TextFont::FamilyFor(const std::string& language) {
  if (language == "Japanese") return "GameUI-Japanese";
  if (language == "Korean") return "GameUI-Korean";
  return "GameUI";
}

void TextFont::SetFont() {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  const std::string shown = language.empty() ? GameCommon::language() : language;
  text->font = FamilyFor(shown);
  if (shown == "Japanese" || shown == "Vietnamese") text->bold = true;
}

}  // namespace game
