// The statistics panel: the lifetime counters of RecordData, filled each time it shows. Opened by the
// start screen's statistics button through the panel manager.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class RecordItem;

class RecordPanel : public engine::SceneSingle<RecordPanel> {
 public:
  static constexpr float kOpenTime = 0.3f;
  /// Up to this many minutes the play time is told in minutes, beyond it in hours.
  static constexpr float kMinutesShown = 120.0f;

  RecordItem* GameDuration = nullptr;
  RecordItem* PlayingDays = nullptr;
  RecordItem* GamePlayed = nullptr;
  RecordItem* GamePassed = nullptr;
  RecordItem* PassingRate = nullptr;
  RecordItem* UseExclude = nullptr;
  RecordItem* UsePass = nullptr;
  RecordItem* UseHelp = nullptr;
  RecordItem* QuestionAnswered = nullptr;
  RecordItem* QuestionCorrected = nullptr;
  RecordItem* CorrectRate = nullptr;
  RecordItem* QuestionWrong = nullptr;

  void Open();
  void Close();
  /// "{0} {1}" with the minutes and "minute" up to 120 minutes, else the hours to one decimal and "hours".
  static std::string FormatTime(float mins);
  /// "00.0%" of a share, or "--" when nothing was counted yet.
  static std::string FormatRate(float share, bool counted);

  void SetCloseButton(engine::Button& close);

 protected:
  void Awake() override;
  /// Fills every row.
  void OnEnable() override;

 private:
  engine::Subscription closeClick_;
};

/// The statistics dialog under `canvas` in the look of theme `themeId`.
RecordPanel& AddRecordPanel(engine::Node& canvas, int themeId);

}  // namespace game
