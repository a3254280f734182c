/*
 * Rebuilds three static tables from the JSON files of one language folder, then answers text
 * lookups out of them. A rebuild fills the list of file names, a table per file and one flat table
 * over all files. GetStringByKey reads the flat table and GetFromFile the per-file one, so a
 * lookup made before a rebuild finds nothing and returns its default. Both return copies, which
 * stay valid when the tables are rebuilt.
 */
#include "game/i18n/LanguageService.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "game/i18n/TextTable.h"
#include "game/state/GameCommon.h"

namespace game {

namespace fs = std::filesystem;

// A UI text file holds a few hundred short texts; anything far larger is no text file of ours.
constexpr size_t kMaxTextFileBytes = 1u << 20;

// Right-to-left texts are stored in logical order: the text renderer orders and joins them when it
// draws, so the store hands them out unchanged.
void LanguageService::ReadJsonFiles() { ReadJsonFiles(GameCommon::language()); }

// The old tables go first, so a failed read leaves an empty store and not the texts of the
// previous language.
void LanguageService::ReadJsonFiles(const std::string& language) {
  Files.clear();
  StringsByFile.clear();
  Strings.clear();
  const auto folder = engine::Paths::Inside(engine::Paths::AssetsDir(), "Localization/" + language);
  std::vector<fs::path> files;
  std::error_code ec;
  if (folder && fs::is_directory(*folder, ec)) {
    for (const auto& entry : fs::directory_iterator(*folder, ec)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  if (files.empty()) {
    engine::Log::Error("Localization Files Not Found : " + language);
    return;
  }
  // Directory iteration has no specified order; sorting makes the winner of a duplicate key the
  // same on each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const auto text = engine::Files::ReadText(path, kMaxTextFileBytes);
    const auto entries = ParseTextTable(text.value_or(""));
    if (!entries) {
      // One bad file is skipped and stays out of Files; the rest still load.
      engine::Log::Error("Localization file is not a JSON object: " + path.filename().string());
      continue;
    }
    const std::string name = path.stem().string();
    Files.push_back(name);
    auto& table = StringsByFile[name];
    for (const auto& [key, value] : *entries) {
      table[key] = value;
      // emplace keeps an existing entry. If a.json and b.json both define "ok", Strings holds the
      // text of a, while StringsByFile["b"] still holds that of b.
      if (!Strings.emplace(key, value).second) {
        engine::Log::Warning("Duplicate string : " + key + " in " + name);
      }
    }
  }
}

std::string LanguageService::GetStringByKey(const std::string& key, const std::string& defaultValue) {
  // find is used because operator[] would add an empty entry for a missing key.
  auto it = Strings.find(key);
  if (it == Strings.end()) {
    engine::Log::Warning("Localization Key Not Found " + GameCommon::language() + " : " + key + " ");
    return defaultValue;
  }
  return it->second;
}

std::string LanguageService::GetFromFile(const std::string& file, const std::string& key,
                                         const std::string& defaultValue) {
  auto f = StringsByFile.find(file);
  if (f == StringsByFile.end()) {
    engine::Log::Warning("Localization File Not Found : " + file);
    return defaultValue;
  }
  auto it = f->second.find(key);
  if (it == f->second.end()) {
    engine::Log::Warning("Localization Key Not Found : " + key);
    return defaultValue;
  }
  return it->second;
}

}  // namespace game
