// The start screen's notice toast: tells the player why something they asked for did not happen
// (PLAY in a language without classic questions, a locked category button). A notice posted while
// no start screen is up waits for the next one.
#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"

namespace game {

class HintObject;

class StartNotice : public engine::SceneSingle<StartNotice> {
 public:
  static constexpr float kSeconds = 3.5f;
  HintObject* toast = nullptr;

  /// Shows `text` on the start screen for `seconds` now, or as soon as one starts.
  static void Post(const std::string& text, float seconds = kSeconds);
  /// The notice for a classic level that cannot start in the current language.
  static std::string NoClassicQuestions();

 protected:
  void Start() override;

 private:
  void Show(const std::string& text, float seconds);
  static inline std::string pending_;
  static inline float pendingSeconds_ = kSeconds;
};

}  // namespace game
