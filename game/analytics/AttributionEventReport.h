// Attribution milestones of the alternate play: passing level 15, 30, 60, 150, 250, 500 or 750 sends
// that milestone's event once per install, and only when enough levels were passed and enough ads
// shown since the previous milestone level. Both counters restart at every milestone level.
#pragma once

#include <array>
#include <string>

namespace game {

class AttributionEventReport {
 public:
  struct Milestone {
    int level;
    const char* name;
    int levelsNeeded;
    int adsNeeded;
    const char* token;  // a build setting, never logged
  };
  static const std::array<Milestone, 7> milestones;
  static constexpr const char* kReportedPrefix = "AttriboEvent_";

  /// Starts the attribution service with the build's app token.
  static void Init();
  /// Run after every passed alternate level with its number.
  static void MilestoneCheck(int level);
  /// True when both counters reach their targets; otherwise reports "MaybeCheat" for `key`.
  static bool CheckThresholds(int target_levelPass, int target_adsCount, const std::string& key);
  /// Sends the event unless it was sent before, then remembers it.
  static void TrackEvent(const std::string& token);
  static bool IsHasReported(const std::string& token);
  static void SetReported(const std::string& token);
};

}  // namespace game
