// A picture that follows the language: the packaged sprite "Language/<language><key>" when there is
// one, else the picture set for the language, else the English one; the element takes its size.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class multiLangHanderSprite : public engine::Component {
 public:
  /// Appended straight after the language name ("/Timeup" → "Language/German/Timeup").
  std::string key;
  // Sprite names set by the scene builder for the languages that have their own picture.
  std::string English;
  std::string Spanish;
  std::string German;
  std::string French;
  std::string Portuguese;
  std::string Italian;
  std::string Polish;
  std::string Dutch;
  /// The packaged sprite found for the language last applied; empty when there was none.
  std::string lang;

  void Apply(const std::string& language);

 protected:
  /// Applies the current language each time the picture shows, and follows later changes.
  void OnEnable() override;

 private:
  /// The builder's picture for `language`; English for any other language.
  const std::string& PictureOf(const std::string& language) const;

  engine::Subscription languageChanged_;
};

}  // namespace game
