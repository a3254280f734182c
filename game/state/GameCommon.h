// The game-wide state holder: static accessors over the stored player state, and one live instance
// per scene that regenerates lives every frame. Nothing is cached; every read goes to the store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneSingle.h"
#include "game/state/LanguageNames.h"

namespace game {

class GameCommon : public engine::SceneSingle<GameCommon> {
 public:
  /// Every name "Language" may hold; the first five are the question languages.
  static const std::array<std::string, 17> languageList;
  static constexpr size_t kQuestionLanguages = kQuestionLanguageCount;
  /// The key whose presence marks an installed game (written at first install).
  static constexpr const char* kStartVersion = "StartVersion";

  /// While true the panel manager ignores the back key; the next scene's instance starts clear.
  bool escape = false;

  static std::string language();
  /// The current language is one of the five with category banks and expert lists.
  static bool isQuestionLanguage();
  /// True when "StartVersion" is absent or is the running version.
  static bool isNewPlayer();
  /// "StartVersion" × 10 ("1.5" → 15); 0 when it is absent or not a decimal number.
  static int installVersion();

  static int level();
  static void SetLevel(int level);
  static std::string theLastestCategory();
  static int bonus();
  static void SetBonus(int bonus);

  static int totalCoin();
  static void SetCoin(int coin);
  static void AddCoin(int coin);
  static int energy();
  static void SetEnergy(int eng);
  static void AddEnergy(int de);
  static int fame();
  static void SetFame(int f);
  static void AddFame(int df);

  static int totalLevelPass();
  static void AddTotalLevelPass(int count);
  static int totalAdsCount();
  static void AddTotalAdsCount(int count);
  static void Reset_LevelPass_N_AdsCount();

  static int GetQuestionIndex(const std::string& category);
  /// Only grows, and never past the category's question count; other writes are ignored.
  static void SetQuestionIndex(const std::string& category, int index);
  static int GetQuestionIndex_NewGameplay();
  static void SetQuestionIndex_NewGameplay(const std::string& category, int index);
  static void SetQuestionResult(const std::string& category, int index, int type);
  static int GetQuestionResult(const std::string& category, int index);

  static int GetCategoryPoint(const std::string& category);
  /// Also sets the rank to point ÷ 10.
  static void SetCategoryPoint(const std::string& category, int point);
  static int GetCategoryRank(const std::string& category);
  static void SetCategoryRank(const std::string& category, int Rank);

  int relife() const;
  void SetRelifeCount(int life);
  static int maxrelife();
  static void SetMaxRelifeCount(int count);
  static int relifeTimeSpan();
  static void SetRelifeTimeSpan(int timespan);
  /// Whole seconds since "RelifeTime" (created as an hour ago when absent).
  int CountRelifeTime() const;
  /// "RelifeTime" := now − offset seconds.
  void ResetRelifeTime(int offset);
  int CountGiveUpTime() const;
  void ResetGiveUpTime();

  static engine::DateTime ConvertToDateTime(const std::string& date);
  static engine::DateTime ConvertToShortDateTime(const std::string& date);

  static int loginDay_Count();
  /// Once per start of the start screen: moves "LoginDay" to today and updates the day counter.
  static void UpdateLoginDays();
  /// True when "LoginDay" is absent or lies on another day of the year than now.
  static bool isDayPass();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RegenerateLives();
};

}  // namespace game
