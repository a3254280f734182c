/*
 * Turns what happens in the game into analytics events, most of them a name with one key and one
 * value. The reporting methods build these strings and hand them to Report, which logs them with
 * the analytics service. Several methods read the language, level, rank or coins from GameCommon
 * at the moment of the call, so it matters whether the caller reports before or after changing
 * them. Names and keys are sent exactly as spelled here, so altering one splits the collected data
 * into two series.
 */
#include "game/analytics/AnalyticsMsg.h"

#include <charconv>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Services.h"
#include "engine/ui/Screen.h"
#include "game/content/GameData.h"
#include "game/experiments/CategoryLevelTest.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/experiments/HintTest.h"
#include "game/experiments/TestManager.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

using std::to_string;

constexpr int kLevelGroup = 50;
constexpr int kAdLevelGroup = 95;
constexpr int kCategoryLevelGroup = 10;
constexpr int kLastCategoryByLevel = 300;
constexpr int kBoostCategoryLevelGroup = 20;

const char* YesNo(bool flag) { return flag ? "yes" : "no"; }

// Levels and question counters start at 1: 1–50 form group 0, 51–100 group 1.
int GroupOf(int number, int size) { return (number - 1) / size; }

// "Group_0" style keys of the level-group events.
void ReportByGroup(const std::string& eventName, const std::string& prefix, int number) {
  // The group is the key and the exact number the value: level 120 is in group (120 - 1) / 50 = 2,
  // so it sends the prefix with 2, and 120.
  AnalyticsMsg::Report(eventName, prefix + to_string(GroupOf(number, kLevelGroup)), to_string(number));
}

void ReportByAdLevel(const std::string& eventName, int level) {
  // Divides the level itself, without the shift by one that GroupOf makes: level 94 is still in
  // group0 and level 95 opens group1.
  AnalyticsMsg::Report(eventName, "group" + to_string(level / kAdLevelGroup), to_string(level));
}

// The "UseBoost_*_<n>" events are grouped by the unlock level of the category.
void ReportBoost(const std::string& boost, const std::string& category, const std::string& id) {
  // The group number is part of the event name, not of the key. A category unlocked at level 45
  // gives 45 / 20 = 2, so a Delete goes out as UseBoost_Delete_2. A category missing from the
  // table counts as level 0 and shares group 0 with those unlocked below level 20.
  const auto& levels = GameData::CategoryLevel();
  const auto it = levels.find(category);
  const int categoryLevel = it == levels.end() ? 0 : it->second;
  AnalyticsMsg::Report("UseBoost_" + boost + "_" + to_string(categoryLevel / kBoostCategoryLevelGroup), category, id);
}

// Sends Total on every click but Clicked only while the saved flag is unset. The flag is kept in
// the preferences, so Clicked counts a first use and Total counts all uses. Each button needs a
// flag key of its own, or the first one clicked would silence the other's Clicked.
void ReportButtonClick(const std::string& button, const char* clickedKey) {
  AnalyticsMsg::Report("Monitor_Buttom", button, "Total");
  if (MPlayerPrefs::GetBool(clickedKey)) return;
  AnalyticsMsg::Report("Monitor_Buttom", button, "Clicked");
  MPlayerPrefs::SetBool(clickedKey, true);
}

// One of these tests being on is enough to make Report_CategoryByLevel send nothing. A new
// experiment has to be added here if its players are to be left out too.
bool InExperimentExcludingCategoryByLevel() {
  return TestManager::hasCategoryPlanTest() || TestManager::hasPriceTest() || TestManager::hasRetryTest() ||
         HintTest::hasTest() || FreeCoinsTest::hasTest() || CategoryLevelTest::hasTest();
}

}  // namespace

// Common exit for the events that have a key and a value. The event is sent in any mode; test mode
// only adds an echo to the debug log.
void AnalyticsMsg::Report(const std::string& eventName, const std::string& key, const std::string& value) {
  engine::Services::Analytics().LogEvent(eventName, {{key, value}});
  if (GameData::TestMode) {
    engine::Log::Debug("[TallioAnalyticsReport] <" + eventName + "> { " + key + ":" + value + " }");
  }
}

void AnalyticsMsg::Report(const std::string& eventName) { engine::Services::Analytics().LogEvent(eventName); }

// Crash reporting, verbose logging and location are switched on here in code; only the key comes
// from the build settings. The options must be complete before Start, which takes them along with
// the key.
void AnalyticsMsg::StartAnalytics() {
  engine::AnalyticsService& service = engine::Services::Analytics();
  engine::AnalyticsService::StartOptions options;
  options.crashReporting = true;
  options.verboseLogging = true;
  options.reportLocation = true;
  service.Start(settings::kAnalyticsKey, options);
  engine::Log::Debug("AgentVersion: " + service.AgentVersion());
  engine::Log::Debug("ReleaseVersion: " + service.ReleaseVersion());
  engine::Log::Debug(engine::WallClock::Now().Format("yyyy/MM/dd"));
}

void AnalyticsMsg::Report_FullAdsIsReady(bool isReady) { Report("FullAdsIsReady", "state", YesNo(isReady)); }

void AnalyticsMsg::Report_FullAdsIsReadyAfterFirstShow(bool isReady) {
  Report("FullAdsIsReadyAfterFirstShow", "state", YesNo(isReady));
}

void AnalyticsMsg::Report_FullAdsShow() { Report("FullAdsShow"); }
void AnalyticsMsg::Report_VideoAdsShow() { Report("VideoAdsShow"); }
void AnalyticsMsg::Report_FullAdsByLevel(int level) { ReportByAdLevel("FullAdsByLevel", level); }
void AnalyticsMsg::Report_VideoAdsByLevel(int level) { ReportByAdLevel("VideoAdsByLevel", level); }
void AnalyticsMsg::Report_RewardAd(const std::string& src) { Report("AD", "RewardAD", src); }
void AnalyticsMsg::Report_BannerAD() { Report("AD", "banner", "1"); }

// The key is built from the language, so refusals and the _Yes entries of Report_Continue can be
// compared within one language. The category is accepted but not sent.
void AnalyticsMsg::Report_GiveUp(const std::string& /*category*/, int n) {
  Report("Continue", GameCommon::language() + "_No", to_string(n));
}

void AnalyticsMsg::Report_Continue(const std::string& /*category*/, int n, const std::string& type) {
  // The count and the way of continuing share the value: n = 2 with type "coin" sends "2_coin".
  Report("Continue", GameCommon::language() + "_Yes", to_string(n) + "_" + type);
}

void AnalyticsMsg::Report_LevelFail(int level) { ReportByGroup("LevelFailed_Model2", "Group_", level); }

void AnalyticsMsg::Report_LevelPass(const std::string& /*category*/, int level) {
  const std::string language = GameCommon::language();
  std::string eventName;
  // These two languages use their own string as the whole event name; the others found in the code
  // table get LevelPass_ and their code. The group key starts in lower case here, unlike in the
  // other level events.
  if (language == LanguageList::English || language == LanguageList::Spanish) {
    eventName = language;
  } else if (const auto code = LanguageList::LanguageCode.find(language); code != LanguageList::LanguageCode.end()) {
    eventName = "LevelPass_" + code->second;
  } else {
    return;  // interface-only languages have no level-pass event
  }
  ReportByGroup(eventName, "group_", level);
}

void AnalyticsMsg::Report_LevelPass_2(int level) { ReportByGroup("LevelPassed_Model2", "Group_", level); }
void AnalyticsMsg::Report_Question_Right(int i) { ReportByGroup("QuestionRight_Model2", "Group_", i); }
void AnalyticsMsg::Report_Question_Wrong(int i) { ReportByGroup("QuestionWrong_Model2", "Group_", i); }

void AnalyticsMsg::Report_QuestionDone(const std::string& category, const std::string& id) {
  Report("Question_Done_" + GameCommon::language(), category, id);
}

void AnalyticsMsg::Report_QuestionFail(const std::string& category, const std::string& id) {
  Report("Question_Failed_" + GameCommon::language(), category, id);
}

void AnalyticsMsg::Report_ClickOption(const std::string& category, const std::string& id, const std::string& option) {
  // Our ids carry their number after a topic prefix ("fla-012"): the group comes from those digits.
  const size_t digits = id.find_last_not_of("0123456789") + 1;
  int number = 0;
  const auto [end, error] = std::from_chars(id.data() + digits, id.data() + id.size(), number);
  // Turns away ids that do not end in digits and numbers too large for an int. An id made only of
  // digits passes, because npos + 1 wraps to 0 and the number is read from the start. An empty id
  // fails the first test.
  if (digits == id.size() || error != std::errc() || end != id.data() + id.size()) {
    engine::Log::Warning("Report_ClickOption: question id has no number: " + id);
    return;
  }
  // Groups hold a hundred ids: "fla-012" reads as 12 and falls in group 0, while number 250 falls
  // in group 2. The value keeps the full id, so option "B" gives "fla-012_B".
  Report("Options", category + "_gruop_" + to_string(number / 100), id + "_" + option);
}

void AnalyticsMsg::Report_CategoryRolling(const std::string& category) { Report("Themes", "distributed", category); }
void AnalyticsMsg::Report_Rerolling(const std::string& category) { Report("Themes", "re-roll", category); }
void AnalyticsMsg::Report_ChoseCategory(const std::string& category) { Report("Themes", "play", category); }
void AnalyticsMsg::Report_ChoseNewCategory(const std::string& category) { Report("Themes", "new", category); }

void AnalyticsMsg::Report_CategoryByLevel(const std::string& category) {
  const int level = GameCommon::level();
  // Only English players up to and including level 300 are counted.
  if (GameCommon::language() != LanguageList::English || level > kLastCategoryByLevel) return;
  if (InExperimentExcludingCategoryByLevel()) return;
  // Groups of ten levels, counted from 1: level 10 is in group0 and level 11 in group1, since (11
  // - 1) / 10 = 1.
  Report("LevelCategoryLocking", "group" + to_string(GroupOf(level, kCategoryLevelGroup)),
         to_string(level) + "_" + category);
}

void AnalyticsMsg::Report_RankUp(const std::string& category) {
  // The rank is read here, not passed in, so the new rank is sent only if the caller has stored it
  // already. The bare number is the key, next to the word keys that the other Themes reports use.
  Report("Themes", to_string(GameCommon::GetCategoryRank(category)), category);
}

void AnalyticsMsg::Report_UseBoostDelete(const std::string& category, const std::string& id) {
  ReportBoost("Delete", category, id);
}

void AnalyticsMsg::Report_UseBoostChange(const std::string& category, const std::string& id) {
  ReportBoost("Change", category, id);
}

void AnalyticsMsg::Report_UseBoostExpert(const std::string& category, const std::string& id) {
  ReportBoost("Expert", category, id);
}

void AnalyticsMsg::Report_ClickBoostExpert(const std::string& category, const std::string& expert, int skillLevel) {
  // Has no group number in its name, so it is a separate event from the UseBoost_Expert_0,
  // UseBoost_Expert_1 and so on that ReportBoost sends.
  Report("UseBoost_Expert", category, expert + "_" + to_string(skillLevel));
}

// Each item use sends two events: one by group of fifty, and one that counts the item over all
// groups.
void AnalyticsMsg::Report_UseItemExclude(int level) {
  ReportByGroup("UseItemExclude", "Group_", level);
  Report_UseItemCount("Exclude");
}

void AnalyticsMsg::Report_UseItemPass(int i) {
  ReportByGroup("UseItemPass", "Group_", i);
  Report_UseItemCount("Pass");
}

void AnalyticsMsg::Report_UseItemHelp(int i) {
  ReportByGroup("UseItemHelp", "Group_", i);
  Report_UseItemCount("Help");
}

void AnalyticsMsg::Report_UseItemCount(const std::string& item) { Report("UseItemCount", "Count", item); }

void AnalyticsMsg::Report_Coin() {
  const int coins = GameCommon::totalCoin();
  // Keys cover a hundred coins each: 1234 coins send key 12 and value 1234.
  Report("Coins", to_string(coins / 100), to_string(coins));
}

void AnalyticsMsg::Report_Coin_2(int level) {
  // Every level up to 30 is sent, then every tenth one up to 500: 29 and 40 go out, 31 and 510 do
  // not.
  const bool early = level <= 30;
  const bool round = level <= 500 && level % 10 == 0;
  if (!early && !round) return;
  Report("Coins_Model2", to_string(level), to_string(GameCommon::totalCoin()));
}

void AnalyticsMsg::Report_Prestige(int fame) {
  // Both divisions round down: a fame of 25340 sends group 2 and value 253.
  Report("Prestige", "gruop_" + to_string(fame / 10000), to_string(fame / 100));
}

void AnalyticsMsg::Report_Daily(int count) { Report("Daily", "continue", to_string(count)); }
void AnalyticsMsg::Report_DailyAD(int i) { Report("Daily", "RewardAD", to_string(i)); }

void AnalyticsMsg::Report_CardCount(const std::string& expert, int totalCardCount) {
  // Card counts and upgrades share the event and the expert's key; only the suffix, _got or
  // _upgrade, tells them apart.
  Report("Expert", expert, to_string(totalCardCount) + "_got");
}

void AnalyticsMsg::Report_ExpertUpgrade(const std::string& expert, int newLevel) {
  Report("Expert", expert, to_string(newLevel) + "_upgrade");
}

// Sends two entries under one event name: the plain item with the days of history, then the item
// with its level group and the exact level. At level 51 the second key ends in _group_1.
void AnalyticsMsg::Report_Purchase(const std::string& item) {
  Report("Purchase_item", item, to_string(GameData::GetHistoryDays()));
  const int level = GameCommon::level();
  Report("Purchase_item", item + "_group_" + to_string(GroupOf(level, kLevelGroup)), to_string(level));
}

void AnalyticsMsg::Report_RatePoint(int point) { Report("Rate", "point", to_string(point)); }
void AnalyticsMsg::Report_ProfileEnter() { Report("Button", "click", "profile"); }
void AnalyticsMsg::Report_ProfileHead(const std::string& expert) { Report("Profile", "head", expert); }
void AnalyticsMsg::Report_ProfilePage(const std::string& category) { Report("Profile", "theme", category); }
void AnalyticsMsg::Report_ProfileQuest(const std::string& category) { Report("Profile", "detail", category); }
void AnalyticsMsg::Report_StatisticsButtonClick() { ReportButtonClick("Statistics", kClickedStatistics); }
void AnalyticsMsg::Report_NotebookButtonClick() { ReportButtonClick("Notebook", kClickedNotebook); }

void AnalyticsMsg::Report_Resolution() {
  // Height comes first: a screen 1080 wide and 1920 high is sent as 1920*1080.
  Report("Screen", "screen", to_string(engine::Screen::height) + "*" + to_string(engine::Screen::width));
}

void AnalyticsMsg::Report_AttributionStatus(const std::string& key, bool pass) {
  Report("AttriboStatus", key, YesNo(pass));
}

void AnalyticsMsg::Report_MaybeCheat(const std::string& key, const std::string& value) {
  Report("MaybeCheat", key, value);
}

}  // namespace game
