/*
 * Gives typed access to the player's stored state and regenerates lives over time. Getters built
 * on ReadInt or ReadString write their default under an absent key, so merely reading can change
 * the store. Many keys contain the current language, so switching it moves level, bonus and
 * question progress to other keys. Lives depend on two stored values, RelifeCount and RelifeTime,
 * which the live instance brings up to date in each Update.
 */
#include "game/state/GameCommon.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "game/content/GameData.h"
#include "game/state/LanguageList.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/PlayerKeyManager.h"
#include "game/state/ReadWithDefault.h"
#include "game/state/TolerantDate.h"

namespace game {
namespace {

constexpr const char* kEnergy = "Energy";
constexpr const char* kFame = "Fame";
constexpr const char* kTotalLevelPass = "Total_LevelPass";
constexpr const char* kTotalAdsCount = "Total_AdsCount";
constexpr const char* kTheLastestCategory = "TheLastestCategory";
constexpr const char* kRelifeCount = "RelifeCount";
constexpr const char* kRelifeTime = "RelifeTime";
constexpr const char* kRelifeTimeSpan = "RelifeTimeSpan";
constexpr const char* kMaxRelifeCount = "MaxRelifeCount";
constexpr const char* kGiveUpTime = "GiveUpTime";
constexpr const char* kLoginDay = "LoginDay";
constexpr const char* kLoginDayCount = "LoginDay_Count";

constexpr int kDefaultRelifeTimeSpan = 900;
constexpr int64_t kHour = 3600;

bool IsEnglish() { return GameCommon::language() == LanguageList::English; }

// Keys of per-language state; English keys of per-category state leave the language out.
std::string LanguageKey(const char* suffix) { return GameCommon::language() + suffix; }
// For category "Art" and suffix "_Index" this gives "Art_Index" in English and "French_Art_Index"
// in French.
std::string CategoryKey(const std::string& category, const char* suffix) {
  return IsEnglish() ? category + suffix : GameCommon::language() + "_" + category + suffix;
}
// Question 3 of "Art" is "Art-3" in English and "French-Art-3" in French. Changing the separators
// would orphan the results already stored.
std::string ResultKey(const std::string& category, int index) {
  const std::string tail = category + "-" + std::to_string(index);
  return IsEnglish() ? tail : GameCommon::language() + "-" + tail;
}

// Elapsed seconds saturate instead of wrapping, so an unreadable date counts as long ago.
int ClampToInt(int64_t seconds) {
  if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

void WriteMoment(const char* key, engine::DateTime moment) {
  MPlayerPrefs::SetString(key, moment.Format(TolerantDate::kCultureForm));
}

int SecondsSinceStored(const char* key) {
  // A new clock starts an hour back, so its first reading is about 3600, more than the default
  // life period of 900.
  if (!MPlayerPrefs::HasKey(key)) WriteMoment(key, TolerantDate::Now().AddSeconds(-kHour));
  const engine::DateTime stored = TolerantDate::Parse(MPlayerPrefs::GetString(key));
  // Negative when the stored moment lies ahead of now, as after the device clock is set back.
  return ClampToInt(TolerantDate::Now().SecondsSince(stored));
}

}  // namespace

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const std::array<std::string, 17> GameCommon::languageList = [] {
  std::array<std::string, 17> names;
  for (size_t i = 0; i < names.size(); ++i) names[i] = std::string(kLanguageNames[i]);
  return names;
}();

std::string GameCommon::language() { return ReadString(PlayerKeyManager::LANGUAGE, LanguageList::English); }

bool GameCommon::isQuestionLanguage() {
  // Searches only the first five names: "French" is found, "Italian" is not, although it is in the
  // list.
  const auto first = languageList.begin();
  return std::find(first, first + kQuestionLanguages, language()) != first + kQuestionLanguages;
}

bool GameCommon::isNewPlayer() {
  // With "1.5" stored, the player is new while the app is 1.5 and stops being new once it runs as
  // 1.6.
  return !MPlayerPrefs::HasKey(kStartVersion) || MPlayerPrefs::GetString(kStartVersion) == settings::kAppVersion;
}

int GameCommon::installVersion() {
  const std::string text = MPlayerPrefs::GetString(kStartVersion);
  double version = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
  // from_chars stops at the first character it cannot use; the end check makes "1.5b" give 0
  // instead of 15.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  // The small bias keeps "2.3" (2.29999…) from truncating to 22.
  const double scaled = version * 10.0 + 0.01;
  // from_chars also accepts "inf" and "nan", and converting those or an out-of-range value to int
  // is undefined behaviour.
  if (!std::isfinite(scaled) || scaled >= std::numeric_limits<int>::max() ||
      scaled <= std::numeric_limits<int>::min()) {
    return 0;
  }
  // Truncation keeps one decimal: "2.35" gives 23, and "1.10" gives 11 just like "1.1".
  return static_cast<int>(scaled);
}

int GameCommon::level() { return ReadInt(LanguageKey("_PlayingLevel"), 1); }
void GameCommon::SetLevel(int level) { MPlayerPrefs::SetInt(LanguageKey("_PlayingLevel"), level); }

// Unlike the ReadInt getters, this leaves an absent key absent.
std::string GameCommon::theLastestCategory() {
  return MPlayerPrefs::HasKey(kTheLastestCategory) ? MPlayerPrefs::GetString(kTheLastestCategory) : "";
}

// The first read fixes the default: at level 7 it stores 6, and later level changes no longer
// affect it.
int GameCommon::bonus() { return ReadInt(LanguageKey("_LevelPass_Bonus"), level() - 1); }
void GameCommon::SetBonus(int bonus) { MPlayerPrefs::SetInt(LanguageKey("_LevelPass_Bonus"), bonus); }

int GameCommon::totalCoin() { return ReadInt(PlayerKeyManager::coin, 0); }
void GameCommon::SetCoin(int coin) { MPlayerPrefs::SetInt(PlayerKeyManager::coin, coin); }
// A negative amount lowers the balance, and no floor at zero is applied. AddEnergy and AddFame
// work the same way.
void GameCommon::AddCoin(int coin) { SetCoin(totalCoin() + coin); }

int GameCommon::energy() { return ReadInt(kEnergy, 0); }
void GameCommon::SetEnergy(int eng) { MPlayerPrefs::SetInt(kEnergy, eng); }
void GameCommon::AddEnergy(int de) { SetEnergy(energy() + de); }

int GameCommon::fame() { return ReadInt(kFame, 0); }
void GameCommon::SetFame(int f) {
  engine::Log::Debug("fame " + std::to_string(f));
  MPlayerPrefs::SetInt(kFame, f);
}
void GameCommon::AddFame(int df) { SetFame(fame() + df); }

int GameCommon::totalLevelPass() { return ReadInt(kTotalLevelPass, 0); }
void GameCommon::AddTotalLevelPass(int count) { MPlayerPrefs::SetInt(kTotalLevelPass, totalLevelPass() + count); }
int GameCommon::totalAdsCount() { return ReadInt(kTotalAdsCount, 0); }
void GameCommon::AddTotalAdsCount(int count) { MPlayerPrefs::SetInt(kTotalAdsCount, totalAdsCount() + count); }
void GameCommon::Reset_LevelPass_N_AdsCount() {
  MPlayerPrefs::SetInt(kTotalLevelPass, 0);
  MPlayerPrefs::SetInt(kTotalAdsCount, 0);
}

int GameCommon::GetQuestionIndex(const std::string& category) { return ReadInt(CategoryKey(category, "_Index"), 0); }

void GameCommon::SetQuestionIndex(const std::string& category, int index) {
  // With 4 stored and 20 questions, 5 to 20 are written, while 4 and 21 change nothing.
  if (GetQuestionIndex(category) < index && index <= GameData::GetQuestCount(category)) {
    MPlayerPrefs::SetInt(CategoryKey(category, "_Index"), index);
  }
}

// One index per language whatever the category, and English is spelled out here too:
// "English_NewIndex". Its setter also accepts lower values.
int GameCommon::GetQuestionIndex_NewGameplay() { return ReadInt(LanguageKey("_NewIndex"), 0); }
void GameCommon::SetQuestionIndex_NewGameplay(const std::string& /*category*/, int index) {
  MPlayerPrefs::SetInt(LanguageKey("_NewIndex"), index);
}

void GameCommon::SetQuestionResult(const std::string& category, int index, int type) {
  MPlayerPrefs::SetInt(ResultKey(category, index), type);
}
int GameCommon::GetQuestionResult(const std::string& category, int index) {
  // Does not create the key, so 0 can mean either a stored 0 or no result yet.
  return MPlayerPrefs::GetInt(ResultKey(category, index));
}

// Points and ranks leave the language out of their keys, so all languages share them.
int GameCommon::GetCategoryPoint(const std::string& category) { return ReadInt(category + "_Point", 0); }
void GameCommon::SetCategoryPoint(const std::string& category, int point) {
  MPlayerPrefs::SetInt(category + "_Point", point);
  // Integer division: 37 points give rank 3. This overwrites a rank set separately through
  // SetCategoryRank.
  SetCategoryRank(category, point / 10);
}
int GameCommon::GetCategoryRank(const std::string& category) {
  // A stored rank wins over the points; they only supply the default when the rank key is absent.
  return ReadInt(category + "_Rank", GetCategoryPoint(category) / 10);
}
void GameCommon::SetCategoryRank(const std::string& category, int Rank) {
  MPlayerPrefs::SetInt(category + "_Rank", Rank);
}

int GameCommon::relife() const {
  if (!MPlayerPrefs::HasKey(kRelifeCount)) {
    // The first read decides the starting count: a newly created clock shows about 3600 seconds
    // against 900, so the player starts with one life.
    MPlayerPrefs::SetInt(kRelifeCount, CountRelifeTime() > relifeTimeSpan() ? 1 : 0);
  }
  return MPlayerPrefs::GetInt(kRelifeCount);
}
void GameCommon::SetRelifeCount(int life) { MPlayerPrefs::SetInt(kRelifeCount, life); }
int GameCommon::maxrelife() { return ReadInt(kMaxRelifeCount, 1); }
void GameCommon::SetMaxRelifeCount(int count) { MPlayerPrefs::SetInt(kMaxRelifeCount, count); }
int GameCommon::relifeTimeSpan() { return ReadInt(kRelifeTimeSpan, kDefaultRelifeTimeSpan); }
void GameCommon::SetRelifeTimeSpan(int timespan) { MPlayerPrefs::SetInt(kRelifeTimeSpan, timespan); }

int GameCommon::CountRelifeTime() const { return SecondsSinceStored(kRelifeTime); }
// The offset moves the start into the past: after an offset of 200, CountRelifeTime reads about
// 200.
void GameCommon::ResetRelifeTime(int offset) { WriteMoment(kRelifeTime, TolerantDate::Now().AddSeconds(-offset)); }
int GameCommon::CountGiveUpTime() const { return SecondsSinceStored(kGiveUpTime); }
void GameCommon::ResetGiveUpTime() { WriteMoment(kGiveUpTime, TolerantDate::Now()); }

engine::DateTime GameCommon::ConvertToDateTime(const std::string& date) { return TolerantDate::Parse(date); }
engine::DateTime GameCommon::ConvertToShortDateTime(const std::string& date) {
  return TolerantDate::ParseShort(date);
}

int GameCommon::loginDay_Count() { return MPlayerPrefs::GetInt(kLoginDayCount); }

// Does not write LoginDay, so it stays true until UpdateLoginDays stores today.
bool GameCommon::isDayPass() {
  const engine::DateTime now = TolerantDate::Now();
  if (!MPlayerPrefs::HasKey(kLoginDay)) {
    engine::Log::Debug(TolerantDate::Write(now));
    return true;
  }
  // Only the day of the year is compared: the same date a year later does not count as a new day.
  const engine::DateTime day = TolerantDate::Parse(MPlayerPrefs::GetString(kLoginDay));
  // Adding the difference back to the stored day yields now, so this compares the two days of the
  // year.
  return day.AddSeconds(now.SecondsSince(day)).DayOfYear() != day.DayOfYear();
}

void GameCommon::UpdateLoginDays() {
  // Storing today below makes further calls on the same day return here.
  if (!isDayPass()) return;
  const engine::DateTime now = TolerantDate::Now();
  int change = 1;
  if (MPlayerPrefs::HasKey(kLoginDay)) {
    change = now.Day() - TolerantDate::Parse(MPlayerPrefs::GetString(kLoginDay)).Day();
  }
  MPlayerPrefs::SetString(kLoginDay, TolerantDate::Write(now));
  MPlayerPrefs::SetInt(kLoginDayCount, loginDay_Count() + change);
}

void GameCommon::Awake() {
  SceneSingle::Awake();
  // Called for its side effect: an absent RelifeTime is created here, before the first Update can
  // use it.
  CountRelifeTime();
}

void GameCommon::Update() { RegenerateLives(); }

void GameCommon::RegenerateLives() {
  const int r = relife();
  const int m = maxrelife();
  const int span = relifeTimeSpan();
  // Restarting the clock while full keeps that time from being credited as soon as a life is lost.
  if (r == m) {
    ResetRelifeTime(0);  // while lives are full the period restarts at now
    return;
  }
  const int e = CountRelifeTime();
  if (span <= 0) {
    // A period of no length has always passed; dividing by it would not.
    SetRelifeCount(m);
    ResetRelifeTime(0);
    return;
  }
  // The period must be exceeded: at 900 seconds nothing happens yet, at 901 a life is due. A
  // negative count also waits here.
  if (e <= span) return;
  const int n = e / span;
  // Widened because an unreadable date makes the elapsed time, and so n, huge enough to overflow
  // an int sum. Example: 1 life of 5, period 900, 2000 seconds elapsed: n is 2, lives become 3 and
  // 200 seconds carry over.
  if (static_cast<int64_t>(r) + n <= m) {
    SetRelifeCount(r + n);
    ResetRelifeTime(e % span);  // the rest of the period carries over
  } else {
    // Periods beyond the maximum are dropped: 4 lives plus 3 periods with a maximum of 5 gives 5.
    SetRelifeCount(m);
    ResetRelifeTime(0);
  }
}

}  // namespace game
