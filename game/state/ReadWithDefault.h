// The accessor pattern of every stored game value: an absent key is first written with its default,
// then the stored value is read back. Reading therefore creates the key.
#pragma once

#include <cstdint>
#include <string>

#include "game/state/MPlayerPrefs.h"

namespace game {

inline int32_t ReadInt(const std::string& key, int32_t def) {
  if (!MPlayerPrefs::HasKey(key)) MPlayerPrefs::SetInt(key, def);
  return MPlayerPrefs::GetInt(key);
}

inline float ReadFloat(const std::string& key, float def) {
  if (!MPlayerPrefs::HasKey(key)) MPlayerPrefs::SetFloat(key, def);
  return MPlayerPrefs::GetFloat(key);
}

inline std::string ReadString(const std::string& key, const std::string& def) {
  if (!MPlayerPrefs::HasKey(key)) MPlayerPrefs::SetString(key, def);
  return MPlayerPrefs::GetString(key);
}

}  // namespace game
