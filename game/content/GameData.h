// The question content of the classic play held in memory (category lists, category banks), the
// first-install set-up of the stored state and the per-start housekeeping.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/content/LoadResult.h"
#include "game/content/QuestionRecord.h"
#include "engine/scene/Component.h"

namespace game {

class GameData : public engine::Component {
 public:
  using CategoryLevels = std::map<std::string, int>;
  using CategoryBanks = std::map<std::string, QuestionList>;


  static inline GameData* single = nullptr;
  /// Written at the first install: the statistics button shows.
  static constexpr const char* kRecordSwitch = "Record_Switch";
  /// Debug flag: analytics events are echoed to the log, the update notice asks as a test device.
  static inline bool TestMode = false;
  /// Language → category names in list order.
  static inline std::map<std::string, std::vector<std::string>> Language_categoryList;
  /// Language → category → unlock level.
  static inline std::map<std::string, CategoryLevels> Language_CategoryLevel;
  /// Language → category → bank.
  static inline std::map<std::string, CategoryBanks> language_CategoryDic;

  /// Fills the category lists of the five question languages; stops at the first failure.
  static LoadResult LoadCategoryList();
  /// Fills the banks of every listed category; needs LoadCategoryList first.
  static LoadResult LoadCategoryDic();

  /// The tables of the current language; empty (and logged) when it has none.
  static const std::vector<std::string>& CategoryList();
  /// The current language has classic question banks (only the question languages do).
  static bool HasClassicQuestions();
  static const CategoryLevels& CategoryLevel();
  static const CategoryBanks& categoryDic();
  /// The category's bank in the current language; an empty list for a category it lacks.
  static const QuestionList& Bank(const std::string& category);
  /// Records in the category's bank in the current language; 0 for a category it lacks.
  static int GetQuestCount(const std::string& category);
  /// Sprite names of packaged resources.
  static std::string GetCategoryIcon(const std::string& category);
  static std::string GetMultiLanguageSprite(const std::string& pathName);
  /// Whole days since the first install ("DownloadDays").
  static int GetHistoryDays();

  /// First install only (no "StartVersion"): version, language, currencies, install time.
  void SetInitialData();
  static void InitLanguage();
  static void InitCurrency();
  static void InitTimeline();
  static void OnNewPlayer();
  static void CheckNetWork();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
