/*
 * Turns the expert catalogue into named text resources held in a map: for each target folder one
 * list of names per quality and one JSON record per expert. Unreadable catalogue lines add an
 * error and are left out of the output. Cleaning up works from the finished map, so it must run
 * after the resources were added.
 */
#include "tools/content/ExpertPacker.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "game/content/ContentPaths.h"
#include "game/state/LanguageNames.h"

namespace content {
namespace fs = std::filesystem;

namespace {

// Every folder the catalogue is packed into: (language, tutorial-group folder).
std::vector<std::pair<std::string, bool>> Folders() {
  std::vector<std::pair<std::string, bool>> folders;
  for (size_t i = 0; i < game::kQuestionLanguageCount; ++i) folders.emplace_back(game::kLanguageNames[i], false);
  // English appears twice, once as a question language and once for the tutorial group, with the
  // same experts in both.
  folders.emplace_back("English", true);
  return folders;
}

}  // namespace

std::string ExpertPacker::RecordJson(const ExpertEntry& expert) {
  // ordered_json keeps the fields in the order they are inserted; the plain json type would sort
  // them by key.
  nlohmann::ordered_json skills = nlohmann::ordered_json::array();
  for (const ExpertSkillSource& skill : expert.skills) {
    skills.push_back({{"category", skill.category}, {"level", 0}, {"maxlevel", skill.maxlevel.value_or(0)}});
  }
  const nlohmann::ordered_json record{
      {"name", expert.name}, {"level", 0}, {"quality", expert.quality.value_or(0)}, {"skills", skills}};
  return record.dump();
}

void ExpertPacker::AddResources(const ExpertSource& experts, std::map<std::string, std::string>& resources,
                                std::vector<Problem>& errors) {
  if (!experts.catalogueFile.exists) errors.push_back({Where(experts.catalogueFile), "missing"});
  for (const ExpertEntry& entry : experts.experts) {
    if (!entry.Readable())
      errors.push_back({Where(experts.catalogueFile, entry.line), "not an expert line the game can read"});
  }
  for (const auto& [language, guideGroup] : Folders()) {
    for (int quality = 0; quality < ExpertSource::kQualities; ++quality) {
      std::string list;
      for (const ExpertEntry* entry : experts.OfQuality(quality)) {
        // The newline goes between names only, so two experts give "Alpha\nBeta" with no line end
        // after the last. A quality without experts still gets its resource, with empty text.
        if (!list.empty()) list += '\n';
        list += entry->name;
        resources[game::ContentPaths::ExpertRecord(language, entry->name, guideGroup)] = RecordJson(*entry);
      }
      resources[game::ContentPaths::ExpertList(language, quality, guideGroup)] = list;
    }
  }
}

void ExpertPacker::RemoveStaleRecords(const std::map<std::string, std::string>& resources, const fs::path& assetsDir) {
  for (const auto& [language, guideGroup] : Folders()) {
    const std::string folder = game::ContentPaths::ExpertFolder(language, guideGroup);
    std::error_code ec;
    for (const auto& file : fs::directory_iterator(assetsDir / folder, ec)) {
      // Resource names are compared with the file's stem, without extension. A regular file in
      // these folders whose name is not in the map is deleted, so the map must be complete.
      const std::string name = folder + "/" + file.path().stem().string();
      if (file.is_regular_file() && !resources.count(name)) fs::remove(file.path(), ec);
    }
  }
}

}  // namespace content
