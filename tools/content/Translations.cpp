/*
 * Finds untranslated ids by comparing each language with the union of ids over all given files, so
 * no language serves as the reference. BankFiles and AlternateFiles build the map that
 * MissingTranslations takes. The file pointers lead into the ContentSource, which must outlive the
 * maps and gaps.
 */
#include "tools/content/Translations.h"

#include <set>

namespace content {

std::vector<TranslationGap> MissingTranslations(const std::map<std::string, const SourceFile*>& filesByLanguage) {
  std::map<std::string, std::set<std::string>> ids;
  std::set<std::string> all;
  for (const auto& [language, file] : filesByLanguage) {
    for (const SourceLine& line : file->lines) {
      ids[language].insert(line.fields[0]);
      all.insert(line.fields[0]);
    }
  }
  std::vector<TranslationGap> gaps;
  for (const auto& [language, file] : filesByLanguage) {
    TranslationGap gap{language, file, {}};
    for (const std::string& id : all) {
      // With en holding q1 and q2 and de only q2, de lacks q1. A file without lines gets an empty
      // set here and lacks every id.
      if (!ids[language].count(id)) gap.missingIds.push_back(id);
    }
    if (!gap.missingIds.empty()) gaps.push_back(std::move(gap));
  }
  return gaps;
}

std::map<std::string, const SourceFile*> BankFiles(const ContentSource& source, const std::string& category) {
  std::map<std::string, const SourceFile*> files;
  for (const auto& [language, banks] : source.banks) {
    const auto it = banks.find(category);
    if (it != banks.end() && it->second.exists) files[language] = &it->second;
  }
  return files;
}

std::map<std::string, const SourceFile*> AlternateFiles(const ContentSource& source) {
  std::map<std::string, const SourceFile*> files;
  for (const auto& [language, file] : source.alternate) {
    if (file.exists) files[language] = &file;
  }
  return files;
}

}  // namespace content
