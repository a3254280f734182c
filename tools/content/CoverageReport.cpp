/*
 * Writes the completeness report as plain-text tables with padded columns. Write runs a list of
 * independent sections, each of which reads the loaded content and prints to the same stream. The
 * difficulty tables tally lines through Mix, which looks up each question id in the topics table,
 * and the translation section and the missing count both draw on Gaps, so their figures agree.
 * Tables cover usable categories, and their lookups rely on ContentSource::Read having made a bank
 * entry for each of them in every question language.
 */
#include "tools/content/CoverageReport.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <utility>

#include "tools/content/Translations.h"

namespace content {
namespace {

// Column widths are minimums: a longer name is printed whole and pushes the rest of its row to the
// right.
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
  auto add = [&all](const std::string& what, std::vector<TranslationGap> gaps) {
    for (TranslationGap& gap : gaps) all.push_back({what, std::move(gap)});
  };
  for (const CategorySource* category : source.UsableCategories()) {
    add("classic " + category->name, content::MissingTranslations(BankFiles(source, category->name)));
  }
  add("alternate", content::MissingTranslations(AlternateFiles(source)));
  return all;
}

constexpr std::array<const char*, 3> kDifficulties = {"easy", "medium", "hard"};

// Easy, medium, hard and without a difficulty, of some question lines.
struct Mix {
  // Slots 0 to 2 follow kDifficulties and slot 3 takes the unrated lines, so a new difficulty
  // needs a larger array here.
  std::array<size_t, 4> counts{};

  void Add(const ContentSource& source, const SourceLine& line) {
    const auto topic = source.topics.find(line.fields[0]);
    // Starts at 3, the unrated slot, and stays there when the id has no topic or its difficulty
    // matches none of the names. A "medium" question moves it to 1.
    size_t slot = kDifficulties.size();
    if (topic != source.topics.end()) {
      for (size_t i = 0; i < kDifficulties.size(); ++i) {
        if (topic->second.difficulty == kDifficulties[i]) slot = i;
      }
    }
    ++counts[slot];
  }
  void Write(std::ostream& out) const {
    // The width holds for one output item, so it is set again for each number. The order must
    // match the headings written by MixHeading.
    for (size_t i = 0; i < counts.size(); ++i) out << std::setw(kCountColumn) << counts[i];
    out << '\n';
  }
};

void MixHeading(std::ostream& out, const std::string& first, const std::string& second = "") {
  // Without a second heading the width is 0 and the text empty, so nothing is printed and the
  // difficulty columns follow the first column directly.
  out << std::setw(kNameColumn) << first << std::setw(second.empty() ? 0 : kCountColumn) << second;
  for (const char* d : kDifficulties) out << std::setw(kCountColumn) << d;
  out << std::setw(kCountColumn) << "unrated" << '\n';
}

}  // namespace

// This order is the order of the printed report.
std::vector<CoverageReport::Section> CoverageReport::DefaultSections() {
  return {QuestionCounts, DifficultyCounts, TopicCounts, MissingTranslations};
}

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
    // at() throws for a category without an entry; an entry whose file is absent prints "-".
    for (const auto& [language, banks] : source.banks) out << std::setw(kCountColumn) << Count(banks.at(category->name));
    out << '\n';
  }
  out << "\nQuestions per language (alternate play)\n";
  for (const auto& [language, file] : source.alternate) out << std::setw(kNameColumn) << language << Count(file) << '\n';
}

size_t CoverageReport::MissingTranslationCount(const ContentSource& source) {
  size_t missing = 0;
  // Adds up gaps, not distinct questions: an id listed in the gaps of two languages counts twice.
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



void CoverageReport::DifficultyCounts(const ContentSource& source, std::ostream& out) {
  out << std::left << "Classic questions by difficulty (English, in unlock order)\n";
  MixHeading(out, "Category", "Level");
  // A copy of the pointer list, so sorting it leaves the file order in the source alone.
  auto categories = source.UsableCategories();
  // Stable, so categories that open at the same level keep their file order. The levels can be
  // dereferenced because UsableCategories leaves out entries without them.
  std::stable_sort(categories.begin(), categories.end(),
                   [](const CategorySource* a, const CategorySource* b) { return *a->normalLevel < *b->normalLevel; });
  for (const CategorySource* category : categories) {
    Mix mix;
    for (const SourceLine& line : source.banks.at("English").at(category->name).lines) mix.Add(source, line);
    out << std::setw(kNameColumn) << category->name << std::setw(kCountColumn) << *category->normalLevel;
    mix.Write(out);
  }

  out << "\nClassic questions by language and difficulty\n";
  MixHeading(out, "Language");
  for (const auto& [language, banks] : source.banks) {
    Mix mix;
    for (const CategorySource* category : categories) {
      // A missing bank has no lines and simply adds nothing to the row.
      for (const SourceLine& line : banks.at(category->name).lines) mix.Add(source, line);
    }
    out << std::setw(kNameColumn) << language;
    mix.Write(out);
  }

  out << "\nAlternate questions by language and difficulty\n";
  MixHeading(out, "Language");
  for (const auto& [language, file] : source.alternate) {
    Mix mix;
    for (const SourceLine& line : file.lines) mix.Add(source, line);
    out << std::setw(kNameColumn) << language;
    mix.Write(out);
  }

  out << "\nAlternate questions by position (English)\n";
  MixHeading(out, "Positions");
  const auto& lines = source.alternate.at("English").lines;
  // Positions are printed from 1 and the last block may be short: with a block of 150, a list of
  // 320 questions gives 1-150, 151-300 and 301-320. An empty list gives no rows.
  for (size_t begin = 0; begin < lines.size(); begin += kProfileBlock) {
    const size_t end = std::min(lines.size(), begin + kProfileBlock);
    Mix mix;
    for (size_t i = begin; i < end; ++i) mix.Add(source, lines[i]);
    out << std::setw(kNameColumn) << (std::to_string(begin + 1) + "-" + std::to_string(end));
    mix.Write(out);
  }
}

void CoverageReport::TopicCounts(const ContentSource& source, std::ostream& out) {
  // New entries start at zero for both plays, so a topic used in one play still gets a full row.
  // The map also sorts the rows by topic.
  std::map<std::string, std::pair<size_t, size_t>> counts;  // topic → classic, alternate
  auto topicOf = [&](const SourceLine& line) {
    const auto topic = source.topics.find(line.fields[0]);
    // Questions without a topic line share one row, so the column sums still cover all the lines
    // counted.
    return topic == source.topics.end() ? std::string("(none)") : topic->second.topic;
  };
  for (const CategorySource* category : source.UsableCategories()) {
    for (const SourceLine& line : source.banks.at("English").at(category->name).lines) ++counts[topicOf(line)].first;
  }
  for (const SourceLine& line : source.alternate.at("English").lines) ++counts[topicOf(line)].second;
  out << std::left << "Questions by topic (English)\n" << std::setw(kNameColumn) << "Topic" << std::setw(kCountColumn)
      << "classic" << "alternate\n";
  for (const auto& [topic, n] : counts) {
    // The last number needs no width because nothing follows it on the row.
    out << std::setw(kNameColumn) << topic << std::setw(kCountColumn) << n.first << n.second << '\n';
  }
}

}  // namespace content
