// A plain-text report of how complete the content is: questions per language and category, their
// difficulty and topics, and the translations each language still lacks.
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
  /// Easy / medium / hard per category (in unlock order), per language and along the alternate list.
  static void DifficultyCounts(const ContentSource& source, std::ostream& out);
  /// Questions per topic in each play (English).
  static void TopicCounts(const ContentSource& source, std::ostream& out);
  /// How many alternate positions make one block of the difficulty profile.
  static constexpr size_t kProfileBlock = 150;
};

}  // namespace content
