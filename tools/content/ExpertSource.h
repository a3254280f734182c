// The expert catalogue as its authors write it under content/experts/ (tab-separated, '#' comments):
//   experts/experts.tsv    name, quality (0 low, 1 mid, 2 high), skills "Category:maxlevel,Category:maxlevel"
//   experts/names.tsv      name, then its display name in each of the 17 UI languages, in the game's order
//   experts/portraits.tsv  name, code point of the emoji its portrait shows, what the emoji shows
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/ContentSource.h"

namespace content {

struct ExpertSkillSource {
  std::string category;
  std::optional<int> maxlevel;  // nothing when the text after ':' is missing or not a whole number
};

struct ExpertEntry {
  std::string name;
  std::optional<int> quality;  // nothing when not a whole number
  std::vector<ExpertSkillSource> skills;
  int line = 0;

  /// A line the game can load: a usable name, quality 0 to 2, every skill "Category:number".
  bool Readable() const;
};

struct ExpertSource {
  static constexpr int kQualities = 3;

  SourceFile catalogueFile;
  SourceFile namesFile;
  SourceFile portraitsFile;
  std::vector<ExpertEntry> experts;  // catalogue lines in file order, as read

  static ExpertSource Read(const std::filesystem::path& root);
  /// Readable experts of one quality, in file order: the order of the packaged list.
  std::vector<const ExpertEntry*> OfQuality(int quality) const;
};

/// An expert name: one CamelCase word of ASCII letters and digits. It becomes a file name and a UI-text key.
bool IsExpertName(std::string_view name);

}  // namespace content
