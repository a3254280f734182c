// The game's access to the stored-settings store, one call per store call. Absent keys read as 0,
// 0.0 or "" and are not created.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class MPlayerPrefs {
 public:
  /// Stored as the integer 1 or 0.
  static void SetBool(const std::string& key, bool flag);
  /// True only when the key holds the integer 1.
  static bool GetBool(const std::string& key);
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int32_t GetInt(const std::string& key);
  static float GetFloat(const std::string& key);
  static std::string GetString(const std::string& key);
  static void DeleteKey(const std::string& key);
  static bool HasKey(const std::string& key);
  /// Blocks until every write so far is committed: a credit is kept even if the process dies next.
  static bool Flush();
  /// The key "Language".
  static void SetLanguage(const std::string& language);
  static std::string GetLanguage();
};

}  // namespace game
