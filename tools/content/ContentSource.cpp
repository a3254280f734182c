/*
 * Reads the content folder into one ContentSource without judging it: a missing file, a malformed
 * level or a repeated category is kept as data for the validator to report. Read loads the
 * category list first, because its names decide which bank files are opened for each question
 * language and which files on disk count as stray. ReadFile does the line and field splitting for
 * every file, and Where turns a file and line back into the text used in problem messages.
 */
#include "tools/content/ContentSource.h"

#include <fstream>
#include <set>

#include "game/content/CategoryListText.h"
#include "game/state/LanguageNames.h"

namespace content {
namespace fs = std::filesystem;

namespace {

// Splits at every tab, so empty fields keep their place: "a\t\tb" gives "a", "" and "b". There is
// at least one field even without a tab, which lets Read take fields[0] unchecked.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

SourceFile ReadFile(const fs::path& root, const fs::path& relative) {
  SourceFile file;
  file.path = relative;
  std::ifstream in(root / relative, std::ios::binary);
  if (!in) return file;
  file.exists = true;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before the skip below, so reported numbers match what an editor shows.
    ++number;
    if (IsBlank(line) || line.front() == '#') continue;
    file.lines.push_back({number, SplitTabs(line)});
  }
  return file;
}

std::string Where(const SourceFile& file, int line) {
  std::string where = file.path.generic_string();
  if (line > 0) where += ":" + std::to_string(line);
  return where;
}

ContentSource ContentSource::Read(const fs::path& root) {
  ContentSource source;
  source.root = root;
  source.categoriesFile = ReadFile(root, fs::path("classic") / "categories.tsv");
  for (const SourceLine& line : source.categoriesFile.lines) {
    CategorySource category;
    category.name = line.fields[0];
    category.line = line.number;
    if (line.fields.size() > 1) category.normalLevel = game::CategoryListText::ParseInteger(line.fields[1]);
    if (line.fields.size() > 2) category.newLevel = game::CategoryListText::ParseInteger(line.fields[2]);
    source.categories.push_back(category);
  }

  std::set<std::string> listed;
  for (const auto& category : source.categories) listed.insert(category.name);
  for (size_t i = 0; i < game::kQuestionLanguageCount; ++i) {
    const std::string language(game::kLanguageNames[i]);
    auto& banks = source.banks[language];
    // Banks are read for every listed name, even one with unreadable levels, so a lookup of any
    // usable category finds an entry.
    for (const std::string& name : listed) {
      banks[name] = ReadFile(root, fs::path("classic") / language / (name + ".tsv"));
    }
    std::error_code ec;
    // With the error code, a missing language folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(root / "classic" / language, ec)) {
      const fs::path file = entry.path().filename();
      if (file.extension() == ".tsv" && !listed.count(file.stem().string())) {
        source.strayBanks.push_back(fs::path("classic") / language / file);
      }
    }
  }
  for (const auto name : game::kLanguageNames) {
    const std::string language(name);
    source.alternate[language] = ReadFile(root, fs::path("alternate") / (language + ".tsv"));
  }
  source.topicsFile = ReadFile(root, "topics.tsv");
  for (const SourceLine& line : source.topicsFile.lines) {
    if (line.fields.size() == 3) source.topics.emplace(line.fields[0], QuestionTopic{line.fields[1], line.fields[2]});
  }
  source.echoAllowedFile = ReadFile(root, fs::path("review") / "echo-allowed.tsv");
  source.crossPlayPendingFile = ReadFile(root, fs::path("review") / "cross-play-pending.tsv");
  return source;
}

std::vector<const CategorySource*> ContentSource::UsableCategories() const {
  std::vector<const CategorySource*> usable;
  std::set<std::string> seen;
  for (const auto& category : categories) {
    // The name is inserted last, so a line with an unreadable level does not claim it and a later
    // complete line can still be used. The pointers refer into `categories` and last as long as
    // that vector is unchanged.
    if (category.normalLevel && category.newLevel && seen.insert(category.name).second) usable.push_back(&category);
  }
  return usable;
}

}  // namespace content
