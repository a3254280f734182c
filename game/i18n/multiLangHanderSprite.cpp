/*
 * Chooses a sprite name for the language and sets it on the image, at each enabling and at each
 * language change. Apply goes through the candidates in order and stops at the first name that is
 * not empty.
 */
#include "game/i18n/multiLangHanderSprite.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"
#include "game/i18n/LanguageManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

/// `name` when the packaged sprites hold it, else "".
std::string Packaged(const std::string& name) { return engine::SpriteInfo::SizeOf(name) ? name : std::string(); }

}  // namespace

void multiLangHanderSprite::OnEnable() {
  Apply(GameCommon::language());
  languageChanged_ = LanguageManager::onLanguageChanged.Subscribe([this](const std::string& language) { Apply(language); });
}

const std::string& multiLangHanderSprite::PictureOf(const std::string& language) const {
  if (language == "Spanish") return Spanish;
  if (language == "German") return German;
  if (language == "French") return French;
  if (language == "Portuguese") return Portuguese;
  if (language == "Italian") return Italian;
  if (language == "Polish") return Polish;
  if (language == "Dutch") return Dutch;
  return English;
}

void multiLangHanderSprite::Apply(const std::string& language) {
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  lang = Packaged("Language/" + language + key);
  // Without a key, a sprite found under the bare language name is recorded in lang but not shown.
  std::string picture = !key.empty() && !lang.empty() ? lang : PictureOf(language);
  // Reached when, say, German has neither a packaged sprite nor a picture set: PictureOf returns
  // its empty field, not English.
  if (picture.empty()) picture = Packaged("Language/English" + key);
  if (picture.empty()) picture = English;
  // With no candidate left, the image keeps its present sprite and size.
  if (picture.empty()) return;
  image->sprite = picture;
  image->SetNativeSize();
}

}  // namespace game
