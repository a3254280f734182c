#include "game/i18n/multiLangHandler.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/TextFont.h"
#include "game/i18n/multiLangConst.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void multiLangHandler::Awake() {
  if (LangKey.empty()) LangKey = node().name();
  languageChanged_ = LanguageManager::onLanguageChanged.Subscribe([this](const std::string& language) { Apply(language); });
}

// An absent "Language" reads as "", which the table lacks: the label keeps its text.
void multiLangHandler::OnEnable() { Apply(MPlayerPrefs::GetLanguage()); }

void multiLangHandler::Apply(const std::string& language) {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  const auto value = multiLangConst::GetValue(language, LangKey);
  if (!value) return;
  text->text = *value;
  // The new words may need another script's font than the one the label started with.
  if (auto* font = GetComponent<TextFont>()) font->SetFont();
}

}  // namespace game
