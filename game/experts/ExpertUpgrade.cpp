/*
 * Sets the upgrade prices and carries out an upgrade on the Expert passed in, relying on
 * ExpertManager for the check, the card counts, the file and the table. Upgrade works out the
 * raises and the card cost before it adds the level, because both depend on the old level.
 */
#include "game/experts/ExpertUpgrade.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experts/ExpertManager.h"
#include "game/experts/Quality.h"

namespace game {
namespace {

constexpr int kMostCards = 3;
constexpr int kCoinsPerLevel = 20;
constexpr int kCoinsBase = 10;

}  // namespace

int ExpertUpgrade::NeedCardNumber(int level) {
  if (level <= 0) return 1;
  return std::min(level, kMostCards);
}

int ExpertUpgrade::NeedCoinNumber(int level) { return level <= 0 ? 0 : kCoinsPerLevel * level + kCoinsBase; }

int ExpertUpgrade::CardCoinRate(int quality) {
  switch (quality) {
    case Quality::mid: return 30;
    case Quality::high: return 50;
    default: return 5;
  }
}

int ExpertUpgrade::SkillRaiseCount(const Expert& expert) {
  const bool high = expert.quality == Quality::high;
  if (expert.level <= 0) return high ? 0 : 1;
  return high ? 2 : 1;
}

std::vector<size_t> ExpertUpgrade::RaiseSkills(Expert& expert, int times) {
  std::vector<size_t> raised;
  // Fullness is tested again before each raise, so the retry loop below has a skill to find. An
  // empty skill list counts as full and never reaches Range(0, 0).
  for (int i = 0; i < times && !ExpertManager::isFullLevel(expert); ++i) {
    size_t index = 0;
    do {
      index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(expert.skills.size())));
    } while (expert.skills[index].isFull());
    ++expert.skills[index].level;
    raised.push_back(index);
  }
  return raised;
}

std::optional<std::vector<size_t>> ExpertUpgrade::Upgrade(Expert& expert) {
  if (!ExpertManager::isUpEnough(expert)) return std::nullopt;
  const int raises = SkillRaiseCount(expert);
  ExpertManager::AddCardNumber(expert.name, -NeedCardNumber(expert.level));
  ++expert.level;
  std::vector<size_t> raised = RaiseSkills(expert, raises);
  // Saving after the raises puts the new level and the new skill levels into the file together.
  ExpertManager::Saves(&expert);
  ExpertManager::UpgradeExpert(expert);
  AnalyticsMsg::Report_ExpertUpgrade(expert.name, expert.level);
  return raised;
}

}  // namespace game
