// The language setting and its change event. Components that follow the language subscribe to
// `onLanguageChanged` and keep the Subscription as a member, so a destroyed subscriber drops out.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class LanguageManager : public engine::Component {
 public:
  using OnLanguageChanged = engine::Event<const std::string&>;
  /// Raised with the new language name.
  static inline OnLanguageChanged onLanguageChanged;

  /// Stores "Language"; a new language re-reads the UI text store first, so subscribers already find
  /// its texts. Raises the event when it has subscribers.
  static void SetupLanguage(const std::string& language);

 protected:
  /// Announces the stored language to the scene's subscribers.
  void Start() override;
};

}  // namespace game
