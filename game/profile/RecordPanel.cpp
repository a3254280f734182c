/*
 * Shows the lifetime counters of RecordData as formatted text. Open and Close only ask the
 * PanelManager to move the dialog; the values are read in OnEnable, so they are as fresh as the
 * last time the panel was enabled and do not follow later changes. Two static formatters turn
 * minutes and shares into text.
 */
#include "game/profile/RecordPanel.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/profile/RecordData.h"
#include "game/profile/RecordItem.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"

namespace game {

void RecordPanel::Awake() {
  SceneSingle::Awake();
  PanelCatalogue::RegisterDialog(PanelId::recordPanel, *this);
}

// The subscription is kept in closeClick_ because its handler uses this panel; calling again
// replaces the earlier subscription.
void RecordPanel::SetCloseButton(engine::Button& close) {
  closeClick_ = close.onClick.Subscribe([this] {
    AudioManager::Play(&AudioManager::click);
    Close();
  });
}

// The click is reported even when there is no PanelManager to open the panel.
void RecordPanel::Open() {
  AnalyticsMsg::Report_NotebookButtonClick();
  if (PanelManager::single) PanelManager::single->OpenRecordPanel(kOpenTime);
}

void RecordPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseRecordPanel(kOpenTime);
}

// The limit itself still counts as minutes: 120 gives "120" with the minute word, while 150 gives
// "2.5" with the hours word. Minutes are cut to a whole number, not rounded.
std::string RecordPanel::FormatTime(float mins) {
  if (mins <= kMinutesShown) {
    return FormatText("{0} {1}", {std::to_string(static_cast<int>(mins)), LanguageService::GetStringByKey("minute", "min")});
  }
  char hours[32];
  std::snprintf(hours, sizeof hours, "%.1f", static_cast<double>(mins) / 60.0);
  return FormatText("{0} {1}", {hours, LanguageService::GetStringByKey("hours", "hours")});
}

std::string RecordPanel::FormatRate(float share, bool counted) {
  if (!counted) return "--";
  // The width of 4 includes the point and the decimal, so a share of 0.05 gives "05.0%", 0.5 gives
  // "50.0%" and 1 gives "100.0%".
  char rate[32];
  // "00.0%": at least two digits before the point.
  std::snprintf(rate, sizeof rate, "%04.1f%%", static_cast<double>(share) * 100.0);
  return rate;
}

// Rows that were never wired are skipped. GamePlayed shows the levels entered, the same counter
// PASS_RATE divides by, and not RecordData::GAME_PLAYED. Each rate passes its divisor's test as
// the counted flag, so an empty record reads "--" and not a misleading zero.
void RecordPanel::OnEnable() {
  const auto set = [](RecordItem* row, const std::string& value) {
    if (row) row->SetData(value);
  };
  set(GameDuration, FormatTime(static_cast<float>(RecordData::GAME_DURATIONS())));
  set(PlayingDays, std::to_string(RecordData::PLAYING_DAYS()));
  set(GamePlayed, std::to_string(RecordData::GAME_LEVELENTER()));
  set(GamePassed, std::to_string(RecordData::GAME_PASSED()));
  set(PassingRate, FormatRate(RecordData::PASS_RATE(), RecordData::GAME_LEVELENTER() > 0));
  set(UseExclude, std::to_string(RecordData::USE_EXCLUDE()));
  set(UsePass, std::to_string(RecordData::USE_PASS()));
  set(UseHelp, std::to_string(RecordData::USE_HELP()));
  set(QuestionAnswered, std::to_string(RecordData::QUEST_ANSWERED()));
  set(QuestionCorrected, std::to_string(RecordData::QUESTION_CORRECTED()));
  set(CorrectRate, FormatRate(RecordData::CORRECT_RATE(), RecordData::QUEST_ANSWERED() > 0));
  set(QuestionWrong, std::to_string(RecordData::QUESTION_WRONG()));
}

}  // namespace game
