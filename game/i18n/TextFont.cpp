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
  const std::string language = GameCommon::language();
  text->font = FamilyFor(language);
  if (language == "Japanese" || language == "Vietnamese") text->bold = true;
}

}  // namespace game
