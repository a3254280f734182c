/*
 * Forwards each call to whichever store Store::Current() returns at that moment and keeps no state
 * of its own. Getters pass a zero or empty default, so a caller that must tell an absent key from
 * a stored 0 has to ask HasKey.
 */
#include "game/state/MPlayerPrefs.h"

#include "engine/store/Store.h"
#include "game/state/PlayerKeyManager.h"

namespace game {

using engine::Store;

void MPlayerPrefs::SetBool(const std::string& key, bool flag) { Store::Current().SetInt(key, flag ? 1 : 0); }
bool MPlayerPrefs::GetBool(const std::string& key) {
  return Store::Current().HasKey(key) && Store::Current().GetInt(key, 0) == 1;
}
void MPlayerPrefs::SetInt(const std::string& key, int32_t value) { Store::Current().SetInt(key, value); }
void MPlayerPrefs::SetFloat(const std::string& key, float value) { Store::Current().SetFloat(key, value); }
void MPlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Store::Current().SetString(key, value);
}
int32_t MPlayerPrefs::GetInt(const std::string& key) { return Store::Current().GetInt(key, 0); }
float MPlayerPrefs::GetFloat(const std::string& key) { return Store::Current().GetFloat(key, 0.0f); }
std::string MPlayerPrefs::GetString(const std::string& key) { return Store::Current().GetString(key, ""); }
void MPlayerPrefs::DeleteKey(const std::string& key) { Store::Current().DeleteKey(key); }
bool MPlayerPrefs::HasKey(const std::string& key) { return Store::Current().HasKey(key); }
bool MPlayerPrefs::Flush() { return Store::Current().Flush(); }
// Writes the key that GameCommon::language() reads, so per-language keys built after this call use
// the new language.
void MPlayerPrefs::SetLanguage(const std::string& language) { SetString(PlayerKeyManager::LANGUAGE, language); }
// Gives "" for an absent key, whereas GameCommon::language() stores and returns English.
std::string MPlayerPrefs::GetLanguage() { return GetString(PlayerKeyManager::LANGUAGE); }

}  // namespace game
