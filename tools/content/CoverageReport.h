// A plain-text report of how complete the content is: questions per language and category, and the
// translations each language still lacks.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "tools/content/ContentSource.h"

namespace content {

class CoverageReport {
 public:
  /// One part of the report; further kinds of content (the UI texts and their keys) add theirs.
  using Section = std::function<void(const ContentSource&, std::ostream&)>;

  static std::vector<Section> DefaultSections();
  static void Write(const ContentSource& source, std::ostream& out,
                    const std::vector<Section>& sections = DefaultSections());

  /// The number of questions some language lacks that another has (0 for complete content).
  static size_t MissingTranslationCount(const ContentSource& source);

  static void QuestionCounts(const ContentSource& source, std::ostream& out);
  static void MissingTranslations(const ContentSource& source, std::ostream& out);
};

}  // namespace content
