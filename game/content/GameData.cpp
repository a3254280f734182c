/*
 * Holds category names, unlock levels and question banks per language in static tables and answers
 * lookups for the current language. LoadCategoryList must run before LoadCategoryDic, because the
 * names it stores become the bank paths. The component side runs at start: Awake settles which
 * instance is the single one, and only that instance's Start writes the first-install values and
 * then starts the other services. Lookups return references into the tables, so loading again
 * changes what a caller still holds.
 */
#include "game/content/GameData.h"

#include <algorithm>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/analytics/AnalyticsNetwork.h"
#include "game/analytics/AttributionEventReport.h"
#include "game/content/CategoryListText.h"
#include "game/content/ContentPaths.h"
#include "game/content/ContentResource.h"
#include "game/experiments/CategoryLevelTest.h"
#include "game/experiments/NewGameTest.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"

namespace game {
namespace {

constexpr const char* kInstallLanguage = "InstallLanguage";
constexpr const char* kDownloadDays = "DownloadDays";
constexpr int kCoinsNewGameplay = 50;
constexpr int kCoinsClassic = 300;
constexpr int kFirstEnergy = 100;
constexpr double kNewPlayerDelay = 0.05;
constexpr double kCheckNetWorkDelay = 0.1;

// Looks up with find, not operator[], so asking for a language without data adds no entry that
// would later pass for a loaded one.
template <class Table>
const typename Table::mapped_type& CurrentEntry(const Table& table, const char* what) {
  // Returned by reference, so it has to outlive the call; there is one for each table type.
  static const typename Table::mapped_type empty{};
  const std::string language = GameCommon::language();
  const auto it = table.find(language);
  if (it == table.end()) {
    engine::Log::Error(std::string("GameData: no ") + what + " for " + language);
    return empty;
  }
  return it->second;
}

}  // namespace

LoadResult GameData::LoadCategoryList() {
  // Players of the category-level experiment read the English list of their group's folder.
  const std::string group = CategoryLevelTest::hasTest() ? CategoryLevelTest::GetType() : "Normal";
  for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = GameCommon::languageList[i];
    // The group matters for English alone: "Normal" gives "English/Normal/category", while another
    // language gives its own name + "/category".
    const std::string path = ContentPaths::CategoryList(language, group);
    LoadResult result;
    const auto text = ContentResource::Load(path, result);
    if (!text) return result;
    std::string why;
    auto list = CategoryListText::Parse(*text, &why);
    if (!list) {
      engine::Log::Error("content resource \"" + path + "\": " + why);
      return LoadResult::Failed(path, why);
    }
    // Stored only after the whole list has parsed, so names and levels of a language change
    // together. Languages before a failing one keep their new tables.
    Language_categoryList[language] = std::move(list->names);
    Language_CategoryLevel[language] = std::move(list->levels);
  }
  return LoadResult::Ok();
}

LoadResult GameData::LoadCategoryDic() {
  engine::Log::Debug(">>> 载入题库 <<<");
  // One flat list over all languages lets the loader spread every bank over its threads at once.
  // The loop that hands out the results must walk languages and categories in exactly this order,
  // as position is the only link between a path and its list.
  std::vector<std::string> paths;
  for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = GameCommon::languageList[i];
    for (const std::string& category : Language_categoryList[language]) {
      paths.push_back(ContentPaths::CategoryBank(language, category));
    }
  }
  LoadResult result = LoadResult::Ok();
  std::vector<QuestionList> lists = ContentResource::LoadRecordsOfAll(paths, result);
  // In the order of the paths: every language whose banks all loaded, up to the first that failed.
  size_t next = 0;
  for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = GameCommon::languageList[i];
    CategoryBanks banks;
    for (const std::string& category : Language_categoryList[language]) {
      // The lists stop at the first failure, so running out here means this category's bank
      // failed. With 5 paths and the fourth failing there are 3 lists, and the return comes when
      // next is 3.
      if (next == lists.size()) return result;
      banks[category] = std::move(lists[next++]);
    }
    // Reached only when every category of the language got its bank, so a partly loaded language
    // is not stored.
    language_CategoryDic[language] = std::move(banks);
  }
  return result;
}

const std::vector<std::string>& GameData::CategoryList() {
  return CurrentEntry(Language_categoryList, "category list");
}
// Asks the table directly instead of through CategoryList, which would log an error for a language
// without classic questions.
bool GameData::HasClassicQuestions() {
  const auto it = Language_categoryList.find(GameCommon::language());
  return it != Language_categoryList.end() && !it->second.empty();
}

const GameData::CategoryLevels& GameData::CategoryLevel() {
  return CurrentEntry(Language_CategoryLevel, "category levels");
}
const GameData::CategoryBanks& GameData::categoryDic() { return CurrentEntry(language_CategoryDic, "category banks"); }

const QuestionList& GameData::Bank(const std::string& category) {
  static const QuestionList empty;
  const auto& banks = categoryDic();
  const auto it = banks.find(category);
  return it == banks.end() ? empty : it->second;
}

int GameData::GetQuestCount(const std::string& category) { return static_cast<int>(Bank(category).size()); }

std::string GameData::GetCategoryIcon(const std::string& category) { return "categoryIcon/" + category; }

std::string GameData::GetMultiLanguageSprite(const std::string& pathName) {
  return "Language/" + GameCommon::language() + "/" + pathName;
}

// The stored value is the install date, not a count of days. The division drops the started day:
// 36 hours are 129600 seconds and give 1.
int GameData::GetHistoryDays() {
  const engine::DateTime installed = TolerantDate::Parse(MPlayerPrefs::GetString(kDownloadDays));
  return static_cast<int>(TolerantDate::Now().SecondsSince(installed) / 86400);
}

// The version key doubles as the mark of a finished first start: once it exists nothing here runs
// again, so it keeps the version first installed, not the current one.
void GameData::SetInitialData() {
  if (MPlayerPrefs::HasKey(GameCommon::kStartVersion)) return;
  MPlayerPrefs::SetString(GameCommon::kStartVersion, settings::kAppVersion);
  InitLanguage();
  InitCurrency();
  InitTimeline();
  MPlayerPrefs::SetBool(kRecordSwitch, true);
  Invoke("OnNewPlayer", kNewPlayerDelay, [] { OnNewPlayer(); });
}

void GameData::InitLanguage() {
  const std::string system = engine::Device::SystemLanguage();
  const auto& names = GameCommon::languageList;
  // Searches the whole languageList, while the loaders take only its first kQuestionLanguages
  // entries. A system language not in the list falls back to English.
  const bool known = std::find(names.begin(), names.end(), system) != names.end();
  const std::string language = known ? system : LanguageList::English;
  MPlayerPrefs::SetLanguage(language);
  MPlayerPrefs::SetString(kInstallLanguage, language);
}

// Overwrites the balances, so calling it for an existing player would wipe what they have. A
// player in a NewGameTest group other than "Default" starts with 50 coins, everyone else with 300.
void GameData::InitCurrency() {
  const bool newGameplay = NewGameTest::hasTest() && NewGameTest::GetType() != "Default";
  GameCommon::SetCoin(newGameplay ? kCoinsNewGameplay : kCoinsClassic);
  GameCommon::SetEnergy(kFirstEnergy);
  GameCommon::SetFame(0);
}

void GameData::InitTimeline() {
  // Keeps a date that is already stored, so GetHistoryDays goes on counting from the earliest one.
  if (!MPlayerPrefs::HasKey(kDownloadDays)) {
    MPlayerPrefs::SetString(kDownloadDays, TolerantDate::Write(TolerantDate::Now()));
  }
}

void GameData::OnNewPlayer() {
  AnalyticsMsg::Report_Resolution();
}

void GameData::CheckNetWork() {
  AnalyticsNetwork::CheckNetWork();
}

void GameData::Awake() {
  engine::KeepFirstInstance(this, single, false);
}

void GameData::Start() {
  if (single != this) return;  // a second copy, already on its way out
  // Comes first, so that on a first install the calls below find version, language and currencies
  // already stored.
  SetInitialData();
  PlayerLevelManager::InitLevel();
  LanguageService::ReadJsonFiles();
  AttributionEventReport::Init();
  engine::Time::neverSleep = true;
  Invoke("CheckNetWork", kCheckNetWorkDelay, [] { CheckNetWork(); });
}

void GameData::OnDestroy() {
  // A discarded second copy is destroyed too and must not clear the pointer to the instance that
  // stays.
  if (single == this) single = nullptr;
}

}  // namespace game
