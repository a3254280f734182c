// A small expert catalogue put straight into the catalogue tables of the current language (no
// packaged files), for level screens that show, reward or call experts.
#pragma once

#include <string>
#include <vector>

#include "game/experts/Expert.h"
#include "game/experts/ExpertManager.h"

namespace test_support {

/// Qualities 0, 1, 2: Ranger and Baker, Doctor, Wizard; each knows "Animal" (maximum 5) unless a
/// record is given.
inline void SeedExperts(const std::vector<game::Expert>& records = {}) {
  using game::ExpertManager;
  ExpertManager::Language_ExpertList_quality_name.clear();
  ExpertManager::Language_expertList.clear();
  ExpertManager::Language_ExpertList_name_expert.clear();
  std::vector<game::Expert> all = records;
  if (all.empty()) {
    all = {{"Ranger", 0, 0, {{"Animal", 0, 5}, {"Nature", 0, 3}}},
           {"Baker", 0, 0, {{"Food", 0, 4}}},
           {"Doctor", 0, 1, {{"Animal", 0, 5}, {"HumanBody", 0, 5}}},
           {"Wizard", 0, 2, {{"Animal", 0, 5}}}};
  }
  auto& byQuality = ExpertManager::Language_ExpertList_quality_name["English"];
  for (const game::Expert& expert : all) {
    byQuality[static_cast<size_t>(expert.quality)].push_back(expert.name);
    ExpertManager::Language_ExpertList_name_expert["English"][expert.name] = expert;
  }
  for (const auto& names : byQuality) {
    for (const std::string& name : names) ExpertManager::Language_expertList["English"].push_back(name);
  }
}

inline void ClearExperts() {
  game::ExpertManager::Language_ExpertList_quality_name.clear();
  game::ExpertManager::Language_expertList.clear();
  game::ExpertManager::Language_ExpertList_name_expert.clear();
}

}  // namespace test_support
