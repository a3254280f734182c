/*
 * Shows a notice at once when a toast is there, or else keeps it for the next Start. The kept text
 * and its seconds are static and hold one notice, so a later Post replaces an earlier one; an
 * empty text means nothing is waiting.
 */
#include "game/shell/StartNotice.h"

#include "engine/core/Log.h"
#include "game/i18n/LanguageService.h"
#include "game/play/classic/HintObject.h"

namespace game {

void StartNotice::Post(const std::string& text, float seconds) {
  engine::Log::Info("Notice: " + text);
  if (single && single->toast) {
    single->Show(text, seconds);
  } else {
    pending_ = text;
    pendingSeconds_ = seconds;
  }
}

std::string StartNotice::NoClassicQuestions() {
  return LanguageService::GetStringByKey(
      "classic_no_questions",
      "Classic questions are in English, Spanish, German, Portuguese and French. Pick one of them in Settings to play.");
}

void StartNotice::Start() {
  if (pending_.empty()) return;
  Show(pending_, pendingSeconds_);
  pending_.clear();
}

void StartNotice::Show(const std::string& text, float seconds) {
  if (!toast) return;
  toast->SetText(text);
  toast->Show(seconds);
}

}  // namespace game
