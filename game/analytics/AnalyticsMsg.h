// The game's analytics reporter: starts the analytics service when its component starts, and sends
// every event of the catalogue through one static operation per event kind. Values are strings;
// numbers go out in plain decimal form. Each event carries one parameter unless noted.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class AnalyticsMsg : public engine::Component {
 public:
  /// Stored once the statistics / answered-questions button has been pressed.
  static constexpr const char* kClickedStatistics = "ClickedStatistics";
  static constexpr const char* kClickedNotebook = "ClickedNotebook";

  /// The reporting convention: one event with the single parameter key → value; echoed to the log
  /// as "[TallioAnalyticsReport] <event> { key:value }" while GameData::TestMode is set.
  static void Report(const std::string& eventName, const std::string& key, const std::string& value);
  /// An event without parameters.
  static void Report(const std::string& eventName);

  /// Starts the analytics service with the build's key; logs the library versions and today's date.
  static void StartAnalytics();

  // Ads
  static void Report_FullAdsIsReady(bool isReady);
  static void Report_FullAdsIsReadyAfterFirstShow(bool isReady);
  static void Report_FullAdsShow();   // no parameter
  static void Report_VideoAdsShow();  // no parameter
  static void Report_FullAdsByLevel(int level);
  static void Report_VideoAdsByLevel(int level);
  static void Report_RewardAd(const std::string& src);
  static void Report_BannerAD();

  // Failure panel and levels
  static void Report_GiveUp(const std::string& category, int n);
  static void Report_Continue(const std::string& category, int n, const std::string& type);
  static void Report_LevelFail(int level);
  /// Not sent for a language without a two-letter code.
  static void Report_LevelPass(const std::string& category, int level);
  static void Report_LevelPass_2(int level);
  static void Report_Question_Right(int i);
  static void Report_Question_Wrong(int i);
  static void Report_QuestionDone(const std::string& category, const std::string& id);
  static void Report_QuestionFail(const std::string& category, const std::string& id);
  /// Not sent when `id` is not an integer.
  static void Report_ClickOption(const std::string& category, const std::string& id, const std::string& option);

  // Category roll
  static void Report_CategoryRolling(const std::string& category);
  static void Report_Rerolling(const std::string& category);
  static void Report_ChoseCategory(const std::string& category);
  static void Report_ChoseNewCategory(const std::string& category);
  /// English players up to level 300 outside the category plan, price, retry, hint, free-coins and
  /// category-level experiments only.
  static void Report_CategoryByLevel(const std::string& category);
  static void Report_RankUp(const std::string& category);

  // Boosters
  static void Report_UseBoostDelete(const std::string& category, const std::string& id);
  static void Report_UseBoostChange(const std::string& category, const std::string& id);
  static void Report_UseBoostExpert(const std::string& category, const std::string& id);
  static void Report_ClickBoostExpert(const std::string& category, const std::string& expert, int skillLevel);
  /// Each also sends Report_UseItemCount with "Exclude", "Pass", "Help".
  static void Report_UseItemExclude(int level);
  static void Report_UseItemPass(int i);
  static void Report_UseItemHelp(int i);
  static void Report_UseItemCount(const std::string& item);

  // Economy
  static void Report_Coin();
  /// Only for levels up to 30, and multiples of 10 up to 500.
  static void Report_Coin_2(int level);
  static void Report_Prestige(int fame);
  static void Report_Daily(int count);
  static void Report_DailyAD(int i);
  static void Report_CardCount(const std::string& expert, int totalCardCount);
  static void Report_ExpertUpgrade(const std::string& expert, int newLevel);
  /// Two events: days since install, then the level group.
  static void Report_Purchase(const std::string& item);
  static void Report_RatePoint(int point);

  // Profile and records
  static void Report_ProfileEnter();
  static void Report_ProfileHead(const std::string& expert);
  static void Report_ProfilePage(const std::string& category);
  static void Report_ProfileQuest(const std::string& category);
  /// "Total" every time, "Clicked" the first time of the install.
  static void Report_StatisticsButtonClick();
  static void Report_NotebookButtonClick();
  static void Report_Resolution();

  // Attribution checks
  static void Report_AttributionStatus(const std::string& key, bool pass);
  static void Report_MaybeCheat(const std::string& key, const std::string& value);

 protected:
  void Start() override { StartAnalytics(); }
};

}  // namespace game
