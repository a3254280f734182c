#include "tools/content/CoverageReport.h"

#include <iomanip>

#include "tools/content/Translations.h"

namespace content {
namespace {

constexpr int kNameColumn = 14;
constexpr int kCountColumn = 11;

// "-" for a file that does not exist, so a missing bank is not read as an empty one.
std::string Count(const SourceFile& file) { return file.exists ? std::to_string(file.lines.size()) : "-"; }

void GapLines(const std::vector<TranslationGap>& gaps, const std::string& what, std::ostream& out, bool& any) {
  for (const TranslationGap& gap : gaps) {
    any = true;
    out << what << ", " << gap.language << ": " << gap.missingIds.size() << " missing (";
    for (size_t i = 0; i < gap.missingIds.size(); ++i) out << (i ? " " : "") << gap.missingIds[i];
    out << ")\n";
  }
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
  out << "Questions per category (classic play)\n" << std::left << std::setw(kNameColumn) << "Category";
  for (const auto& [language, banks] : source.banks) out << std::setw(kCountColumn) << language;
  out << '\n';
  for (const CategorySource* category : source.UsableCategories()) {
    out << std::setw(kNameColumn) << category->name;
    for (const auto& [language, banks] : source.banks) out << std::setw(kCountColumn) << Count(banks.at(category->name));
    out << '\n';
  }
  out << "\nQuestions per language (alternate play)\n";
  for (const auto& [language, file] : source.alternate) out << std::setw(kNameColumn) << language << Count(file) << '\n';
}

size_t CoverageReport::MissingTranslationCount(const ContentSource& source) {
  size_t missing = 0;
  auto add = [&missing](const std::vector<TranslationGap>& gaps) {
    for (const TranslationGap& gap : gaps) missing += gap.missingIds.size();
  };
  for (const CategorySource* category : source.UsableCategories()) {
    add(content::MissingTranslations(BankFiles(source, category->name)));
  }
  add(content::MissingTranslations(AlternateFiles(source)));
  return missing;
}

void CoverageReport::MissingTranslations(const ContentSource& source, std::ostream& out) {
  out << "Missing translations\n";
  bool any = false;
  for (const CategorySource* category : source.UsableCategories()) {
    GapLines(content::MissingTranslations(BankFiles(source, category->name)), "classic " + category->name, out, any);
  }
  GapLines(content::MissingTranslations(AlternateFiles(source)), "alternate", out, any);
  if (!any) out << "none\n";
}

}  // namespace content
