// Which question ids a language lacks that another language of the same bank or list has. The same id
// in two languages is the same question translated.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/ContentSource.h"

namespace content {

struct TranslationGap {
  std::string language;
  const SourceFile* file;
  std::vector<std::string> missingIds;  // sorted
};

/// Files of one bank or list by language; absent files are left out (they are missing as a whole).
std::vector<TranslationGap> MissingTranslations(const std::map<std::string, const SourceFile*>& filesByLanguage);

/// The classic bank files of one category, by language.
std::map<std::string, const SourceFile*> BankFiles(const ContentSource& source, const std::string& category);
/// The alternate-play lists, by language.
std::map<std::string, const SourceFile*> AlternateFiles(const ContentSource& source);

}  // namespace content
