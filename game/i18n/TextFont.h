// Puts the font that covers the current language on the text element it sits on. Our packaged
// families: "GameUI" covers the Latin, Cyrillic, Arabic, Devanagari and Thai languages; Japanese and
// Korean have families of their own.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class TextFont : public engine::Component {
 public:
  /// The language whose font the element wears; empty for the current language. The language panel
  /// shows each language's name in that language's own font.
  std::string language;

  /// The family for a language name of the language list.
  static std::string FamilyFor(const std::string& language);
  /// Applies the rule to this element's text; runs at its start-up.
  void SetFont();

 protected:
  void Start() override { SetFont(); }
};

}  // namespace game
