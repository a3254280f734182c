// The stored group of one experiment: the player is in it when its key exists, the id is the
// stored int (0 when absent). Every query goes to the store; nothing is cached.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

struct ExperimentGroup {
  static bool Has(const char* key) { return MPlayerPrefs::HasKey(key); }
  static int Id(const char* key) { return MPlayerPrefs::GetInt(key); }
  /// Two-group experiments: id 0 is the first group, any other id the second.
  static std::string Name(const char* key, const char* first, const char* second) {
    return Id(key) == 0 ? first : second;
  }
  /// Stores Random(0, groups) and logs "<logPrefix><id>"; returns the id.
  static int Draw(const char* key, int groups, const std::string& logPrefix) {
    const int id = engine::Random::Range(0, groups);
    MPlayerPrefs::SetInt(key, id);
    engine::Log::Debug(logPrefix + std::to_string(id));
    return id;
  }
};

}  // namespace game
