/*
 * Turns a content source tree into the resources the game loads. PlainResources builds a map from
 * resource name to readable text and notes whatever the game could not load; Pack stops there if
 * there is any problem, so a refused tree leaves the package untouched. Otherwise it enciphers and
 * writes each text, deletes banks and expert records that no longer belong, and copies the
 * pictures unenciphered. The assets folder must be set before names are resolved, because the
 * engine's paths depend on it.
 */
#include "tools/content/ContentPacker.h"

#include <set>
#include <system_error>

#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/res/Resources.h"
#include "game/content/ContentPaths.h"
#include "game/content/TextJiami.h"
#include "game/state/LanguageNames.h"
#include "tools/content/ExpertPacker.h"
#include "tools/content/TextChecks.h"

namespace content {
namespace fs = std::filesystem;

namespace {

std::string JoinLines(const SourceFile& file) {
  std::string text;
  for (const SourceLine& line : file.lines) {
    // Separators go before an item, not after it, so the text ends without a line break or a tab.
    if (!text.empty()) text += '\n';
    for (size_t i = 0; i < line.fields.size(); ++i) {
      if (i) text += '\t';
      text += line.fields[i];
    }
  }
  return text;
}

// The list line form: name, two spaces, level.
std::string CategoryListText(const std::vector<const CategorySource*>& categories, bool newLevels) {
  std::string text;
  for (const CategorySource* c : categories) {
    if (!text.empty()) text += '\n';
    // The chosen level is read without a check, so callers must pass categories that have it. Flag
    // with levels 3 and 1 gives "Flag  3", or "Flag  1" for the New list.
    text += c->name + "  " + std::to_string(newLevels ? *c->newLevel : *c->normalLevel);
  }
  return text;
}

// Leaves a file alone when its content is already right and counts that as success. A file that
// cannot be read is written.
bool WriteIfChanged(const fs::path& path, const std::string& content) {
  const auto current = engine::Files::ReadText(path);
  return (current && *current == content) || engine::Files::WriteAtomically(path, content);
}

}  // namespace

std::map<std::string, std::string> ContentPacker::PlainResources(const ContentSource& source,
                                                                 std::vector<Problem>& errors) {
  std::map<std::string, std::string> resources;
  if (!source.categoriesFile.exists) errors.push_back({Where(source.categoriesFile), "missing"});
  for (const CategorySource& c : source.categories) {
    // Notes the bad line and goes on, so one run reports all problems together.
    if (!c.normalLevel || !c.newLevel || !IsCategoryName(c.name)) {
      errors.push_back({Where(source.categoriesFile, c.line), "not a category line the game can read"});
    }
  }
  const auto categories = source.UsableCategories();
  for (size_t i = 0; i < game::kQuestionLanguageCount; ++i) {
    const std::string language(game::kLanguageNames[i]);
    // English has separate Normal and New lists. Other languages get one list, with the Normal
    // levels.
    if (language == "English") {
      resources[game::ContentPaths::CategoryList(language, "Normal")] = CategoryListText(categories, false);
      resources[game::ContentPaths::CategoryList(language, "New")] = CategoryListText(categories, true);
    } else {
      resources[game::ContentPaths::CategoryList(language, "")] = CategoryListText(categories, false);
    }
    for (const CategorySource* c : categories) {
      // at throws for an absent key, so the source must hold an entry even for a bank whose file
      // is missing; exists tells the two apart.
      const SourceFile& bank = source.banks.at(language).at(c->name);
      if (!bank.exists) errors.push_back({Where(bank), "missing"});
      resources[game::ContentPaths::CategoryBank(language, c->name)] = JoinLines(bank);
    }
  }
  for (const auto& [language, file] : source.alternate) {
    if (!file.exists) errors.push_back({Where(file), "missing"});
    resources[game::ContentPaths::NewGameplay(language)] = JoinLines(file);
  }
  // The experts are not part of ContentSource and are read here from the same root.
  ExpertPacker::AddResources(ExpertSource::Read(source.root), resources, errors);
  return resources;
}

bool ContentPacker::Pack(const ContentSource& source, const fs::path& assetsDir, std::vector<Problem>& errors) {
  const auto resources = PlainResources(source, errors);
  // Also refuses when the caller passes a list that already holds problems.
  if (!errors.empty()) return false;
  engine::Paths::SetAssetsDir(assetsDir);

  for (const auto& [name, text] : resources) {
    const auto path = engine::Resources::Resolve(name);
    const std::string cipher = game::TextJiami::Encrypt(text);
    // An empty cipher counts as a failure. A failed resource is noted and the rest are still
    // written.
    if (!path || cipher.empty() || !WriteIfChanged(*path, cipher + kTrailer)) {
      errors.push_back({name, "could not be written"});
    }
  }

  // A bank of a category that left the list would otherwise linger in the package.
  std::set<std::string> banks;
  // Collects the file names to keep, such as "Food.txt".
  for (const CategorySource* c : source.UsableCategories()) {
    banks.insert(c->name + std::string(engine::Resources::kTextExtension));
  }
  for (size_t i = 0; i < game::kQuestionLanguageCount; ++i) {
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(assetsDir / game::kLanguageNames[i] / "CategoryDic", ec)) {
      if (!banks.count(entry.path().filename().string())) fs::remove(entry.path(), ec);
    }
  }
  ExpertPacker::RemoveStaleRecords(resources, assetsDir);

  const fs::path pictures = source.root / "pictures";
  const fs::path target = engine::Paths::ReadOnlyFilesDir() / "Picture";
  std::error_code ec;
  // A missing pictures folder likewise means nothing to copy, not an error.
  for (const auto& entry : fs::recursive_directory_iterator(pictures, ec)) {
    if (!entry.is_regular_file()) continue;
    const auto bytes = engine::Files::ReadText(entry.path());
    // The path relative to the source folder keeps subfolders: pictures/flags/fr.webp becomes
    // Picture/flags/fr.webp.
    if (!bytes || !WriteIfChanged(target / fs::relative(entry.path(), pictures), *bytes)) {
      errors.push_back({entry.path().generic_string(), "could not be copied"});
    }
  }
  return errors.empty();
}

}  // namespace content
