// The question content as its authors write it under content/: tab-separated text files, '#'
// comments and blank lines allowed.
//   classic/categories.tsv               Category, NormalLevel, NewLevel
//   classic/<Language>/<Category>.tsv    id, picture or "NONE", question, right, wrong1, wrong2, wrong3
//   alternate/<Language>.tsv             id, question, right, wrong1, wrong2, wrong3 (easier first)
//   pictures/<name>.webp                 question pictures, named by the picture field
//   topics.tsv                           id, topic (a category name), difficulty: every question once
//   review/echo-allowed.tsv              language, id, word, why: reviewed answers that may repeat a
//                                        word of their question
//   review/cross-play-pending.tsv        classic id, alternate id, kind: classic questions known to ask
//                                        an alternate question's fact, still to be replaced
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct SourceLine {
  int number = 0;  // 1-based line in the file
  std::vector<std::string> fields;
};

struct SourceFile {
  std::filesystem::path path;   // relative to the content root
  bool exists = false;
  std::vector<SourceLine> lines;  // comments and blank lines dropped
};

struct CategorySource {
  std::string name;
  std::optional<int> normalLevel;  // nothing when the text is not a whole number
  std::optional<int> newLevel;
  int line = 0;
};

struct QuestionTopic {
  std::string topic;
  std::string difficulty;  // "easy", "medium" or "hard"
};

struct ContentSource {
  std::filesystem::path root;
  SourceFile categoriesFile;
  std::vector<CategorySource> categories;  // in file order, as read (problems left to the validator)
  /// Question language → category → bank file (present or not) for every listed category.
  std::map<std::string, std::map<std::string, SourceFile>> banks;
  /// Bank files that no listed category asks for.
  std::vector<std::filesystem::path> strayBanks;
  /// Language → alternate-play list, for all 17 languages.
  std::map<std::string, SourceFile> alternate;
  SourceFile topicsFile;
  /// Question id → its topic and difficulty, from the first line that names the id.
  std::map<std::string, QuestionTopic> topics;
  SourceFile echoAllowedFile;
  SourceFile crossPlayPendingFile;

  static ContentSource Read(const std::filesystem::path& root);
  /// Category names that appear with whole-number levels in both columns, in file order, once each.
  std::vector<const CategorySource*> UsableCategories() const;
};

/// One source file (`relative` to the content root) split into tab-separated fields.
SourceFile ReadFile(const std::filesystem::path& root, const std::filesystem::path& relative);

/// "classic/English/Animal.tsv:12"
std::string Where(const SourceFile& file, int line = 0);

}  // namespace content
