// A fixed label that takes its words from the built-in text table (multiLangConst) and follows
// language changes. A key or language the table lacks leaves the label's own text.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class multiLangHandler : public engine::Component {
 public:
  /// The table key; empty at creation, it becomes the object's name.
  std::string LangKey;

  /// Shows the key's text in `language` on the text element beside it, in that language's font.
  void Apply(const std::string& language);

 protected:
  void Awake() override;
  /// Applies the stored "Language" each time the label shows.
  void OnEnable() override;

 private:
  engine::Subscription languageChanged_;
};

}  // namespace game
