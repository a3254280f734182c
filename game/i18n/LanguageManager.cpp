#include "game/i18n/LanguageManager.h"

#include "game/i18n/LanguageService.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void LanguageManager::SetupLanguage(const std::string& language) {
  const bool changed = MPlayerPrefs::GetLanguage() != language;
  MPlayerPrefs::SetLanguage(language);
  // The store only ever holds the stored language's texts.
  if (changed) LanguageService::ReadJsonFiles();
  onLanguageChanged.Emit(language);
}

void LanguageManager::Start() { SetupLanguage(GameCommon::language()); }

}  // namespace game
