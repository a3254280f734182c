/*
 * Decides at fixed levels whether an attribution event is sent. MilestoneCheck looks the level up
 * in the table, compares the GameCommon counters with that row's targets, sends the token through
 * TrackEvent when both are met, reports the outcome to analytics and restarts the counters. A
 * stored flag per token keeps an event from being sent twice.
 */
#include "game/analytics/AttributionEventReport.h"

#include <algorithm>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

// The result points into the static table, so callers may keep it; null means no row matched.
const AttributionEventReport::Milestone* FindMilestone(auto matches) {
  const auto& all = AttributionEventReport::milestones;
  const auto it = std::find_if(all.begin(), all.end(), matches);
  return it == all.end() ? nullptr : &*it;
}

}  // namespace

const std::array<AttributionEventReport::Milestone, 7> AttributionEventReport::milestones = {{
    {15, "levelcomplete15", 10, 2, settings::kAttributionToken15},
    {30, "levelcomplete30", 10, 2, settings::kAttributionToken30},
    {60, "levelcomplete60", 20, 5, settings::kAttributionToken60},
    {150, "levelcomplete150", 50, 10, settings::kAttributionToken150},
    {250, "levelcomplete250", 60, 10, settings::kAttributionToken250},
    {500, "levelcomplete500", 150, 30, settings::kAttributionToken500},
    {750, "levelcomplete750", 150, 30, settings::kAttributionToken750},
}};

void AttributionEventReport::Init() { engine::Services::Attribution().Start(settings::kAttributionAppToken); }

void AttributionEventReport::MilestoneCheck(int level) {
  // Only an exact level matches: 30 finds a row, while 31 finds none and leaves the counters
  // running.
  const Milestone* milestone = FindMilestone([level](const Milestone& m) { return m.level == level; });
  if (!milestone) return;
  const bool pass = CheckThresholds(milestone->levelsNeeded, milestone->adsNeeded, milestone->name);
  if (pass) TrackEvent(milestone->token);
  AnalyticsMsg::Report_AttributionStatus(milestone->name, pass);
  // Runs after a failed check too, and must follow CheckThresholds, which reads these counters.
  // Level 30 with 12 levels passed and 1 ad shown reports "adsnotenough", then starts counting
  // afresh towards 60.
  GameCommon::Reset_LevelPass_N_AdsCount();
}

bool AttributionEventReport::CheckThresholds(int target_levelPass, int target_adsCount, const std::string& key) {
  const bool levelsEnough = GameCommon::totalLevelPass() >= target_levelPass;
  const bool adsEnough = GameCommon::totalAdsCount() >= target_adsCount;
  if (levelsEnough && adsEnough) return true;
  const char* shortfall = !levelsEnough && !adsEnough ? "bothnotenough" : !levelsEnough ? "levelsnotenough" : "adsnotenough";
  AnalyticsMsg::Report_MaybeCheat(key, shortfall);
  return false;
}

void AttributionEventReport::TrackEvent(const std::string& token) {
  if (IsHasReported(token)) return;
  // Tokens are build settings and stay out of the log: the milestone is named instead.
  const Milestone* milestone = FindMilestone([&token](const Milestone& m) { return token == m.token; });
  engine::Log::Debug(std::string("report ") + (milestone ? milestone->name : "an unlisted milestone"));
  engine::Services::Attribution().TrackEvent(token);
  // The flag is what IsHasReported looks for; without it a repeated milestone would send the token
  // again.
  SetReported(token);
}

bool AttributionEventReport::IsHasReported(const std::string& token) {
  // The key's presence alone decides; the stored value is not read.
  return MPlayerPrefs::HasKey(kReportedPrefix + token);
}

void AttributionEventReport::SetReported(const std::string& token) { MPlayerPrefs::SetBool(kReportedPrefix + token, true); }

}  // namespace game
