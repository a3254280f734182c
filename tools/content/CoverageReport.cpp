/*
 * Writes the completeness report as a series of sections, each a function that gets the content
 * and the output stream. The standard sections are a table of question counts and a list of
 * missing translations. That list and the total number of gaps come from the same collecting step,
 * so the two agree. Nothing is validated here; a file that does not exist simply shows as a dash.
 */
#include "tools/content/CoverageReport.h"

#include <iomanip>
#include <utility>

#include "tools/content/Translations.h"

namespace content {
namespace {

// setw pads but never cuts: "Category" gets 6 spaces, while a name of 14 or more characters runs
// straight into the next column.
constexpr int kNameColumn = 14;
constexpr int kCountColumn = 11;

// "-" for a file that does not exist, so a missing bank is not read as an empty one.
std::string Count(const SourceFile& file) { return file.exists ? std::to_string(file.lines.size()) : "-"; }

struct LabelledGap {
  std::string what;  // "classic <category>" or "alternate"
  TranslationGap gap;
};

// Every classic bank of a usable category, then the alternate lists.
std::vector<LabelledGap> Gaps(const ContentSource& source) {
  std::vector<LabelledGap> all;
  // The gaps come in by value, so their contents can be moved into the labelled list.
  auto add = [&all](const std::string& what, std::vector<TranslationGap> gaps) {
    for (TranslationGap& gap : gaps) all.push_back({what, std::move(gap)});
  };
  for (const CategorySource* category : source.UsableCategories()) {
    add("classic " + category->name, content::MissingTranslations(BankFiles(source, category->name)));
  }
  add("alternate", content::MissingTranslations(AlternateFiles(source)));
  return all;
}

}  // namespace

std::vector<CoverageReport::Section> CoverageReport::DefaultSections() { return {QuestionCounts, MissingTranslations}; }

void CoverageReport::Write(const ContentSource& source, std::ostream& out, const std::vector<Section>& sections) {
  for (size_t i = 0; i < sections.size(); ++i) {
    if (i) out << '\n';
    sections[i](source, out);
  }
}

void CoverageReport::QuestionCounts(const ContentSource& source, std::ostream& out) {
  // std::left stays set on the stream for the whole table and afterwards, whereas setw applies to
  // the next output only and must be repeated.
  out << "Questions per category (classic play)\n" << std::left << std::setw(kNameColumn) << "Category";
  for (const auto& [language, banks] : source.banks) out << std::setw(kCountColumn) << language;
  out << '\n';
  for (const CategorySource* category : source.UsableCategories()) {
    out << std::setw(kNameColumn) << category->name;
    // at() throws for an unknown name; ContentSource::Read prevents that by giving each question
    // language an entry for every listed category, even when the file is missing.
    for (const auto& [language, banks] : source.banks) out << std::setw(kCountColumn) << Count(banks.at(category->name));
    out << '\n';
  }
  out << "\nQuestions per language (alternate play)\n";
  for (const auto& [language, file] : source.alternate) out << std::setw(kNameColumn) << language << Count(file) << '\n';
}

size_t CoverageReport::MissingTranslationCount(const ContentSource& source) {
  size_t missing = 0;
  // Counts ids per gap, so one question that two languages lack adds 2.
  for (const LabelledGap& g : Gaps(source)) missing += g.gap.missingIds.size();
  return missing;
}

void CoverageReport::MissingTranslations(const ContentSource& source, std::ostream& out) {
  out << "Missing translations\n";
  const std::vector<LabelledGap> gaps = Gaps(source);
  for (const auto& [what, gap] : gaps) {
    out << what << ", " << gap.language << ": " << gap.missingIds.size() << " missing (";
    for (size_t i = 0; i < gap.missingIds.size(); ++i) out << (i ? " " : "") << gap.missingIds[i];
    out << ")\n";
  }
  if (gaps.empty()) out << "none\n";
}

}  // namespace content
