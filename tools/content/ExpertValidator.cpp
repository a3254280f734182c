/*
 * Checks the expert catalogue against the usable question categories, and the names and portraits
 * tables against the catalogue. Cell checks run first over each file and cover text faults common
 * to all columns; the later steps look at meaning, such as duplicate names, quality, skills and
 * coverage. Faults are collected in one list, so a single run shows them together. The two
 * companion tables share one routine that takes an extra check per line, and they are examined
 * even when the catalogue has faults.
 */
#include "tools/content/ExpertValidator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/state/LanguageNames.h"
#include "tools/content/TextChecks.h"

namespace content {

namespace {

std::string Folded(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// One code point in hexadecimal; an emoji sequence would need shaping the portrait build does not do.
bool IsCodePoint(const std::string& text) {
  // At most six hexadecimal digits keep std::stoul from throwing, and the digit test shuts out
  // signs, spaces and an "0x" prefix that it would accept.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return false;
  }
  const unsigned long value = std::stoul(text, nullptr, 16);
  // Unicode ends at 10FFFF, and D800 to DFFF are surrogates rather than characters. So "1F600"
  // passes, while "110000" and "D800" do not.
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

class Checker {
 public:
  Checker(const ExpertSource& experts, const ContentSource& content) : experts_(experts) {
    for (const CategorySource* category : content.UsableCategories()) categories_.push_back(category->name);
    // Names are taken from unreadable entries too, so a catalogue line with a bad quality does not
    // make its lines in the other tables look unknown.
    for (const ExpertEntry& entry : experts_.experts) names_.insert(entry.name);
  }

  std::vector<Problem> Run() {
    CheckCatalogue();
    std::vector<std::string> nameColumns{"name"};
    // One column per UI language in the order of kLanguageNames; the labels appear in the
    // messages, so a missing cell is reported by its language.
    for (const auto language : game::kLanguageNames) nameColumns.push_back(std::string(language) + " name");
    CheckTable(experts_.namesFile, nameColumns, [](const std::string&, const SourceLine&) {});
    CheckTable(experts_.portraitsFile, {"name", "code point", "description"},
               [this](const std::string& where, const SourceLine& line) {
                 // A missing or empty cell was already reported by CheckCells, so only text that
                 // is present is tested here.
                 if (line.fields.size() > 1 && !line.fields[1].empty() && !IsCodePoint(line.fields[1])) {
                   Report(where, "\"" + line.fields[1] + "\" is not one hexadecimal code point");
                 }
               });
    return std::move(problems_);
  }

 private:
  void Report(std::string where, std::string what) { problems_.push_back({std::move(where), std::move(what)}); }

  // Every field of every line: present, non-empty, clean UTF-8 text.
  void CheckCells(const SourceFile& file, const std::vector<std::string>& columns) {
    for (const SourceLine& line : file.lines) {
      const std::string where = Where(file, line.number);
      // Runs to the longer of the two lengths so that both kinds of mismatch show. With 3 columns,
      // a line of 2 fields reports the third as missing, and a line of 5 reports the count once
      // and stops.
      for (size_t i = 0; i < std::max(columns.size(), line.fields.size()); ++i) {
        if (i >= columns.size()) {
          Report(where,
                 "expected " + std::to_string(columns.size()) + " fields, found " + std::to_string(line.fields.size()));
          break;
        }
        if (i >= line.fields.size()) {
          Report(where, "missing " + columns[i]);
          continue;
        }
        const std::string& field = line.fields[i];
        // An else-if chain, so a field gets at most one message, the first that applies.
        if (field.empty())
          Report(where, "empty " + columns[i]);
        else if (!CodePoints(field))
          Report(where, columns[i] + " is not valid UTF-8");
        else if (field.find('\r') != std::string::npos)
          Report(where, "carriage return in " + columns[i] + " (save with LF line ends)");
        else if (HasOuterSpace(field))
          Report(where, columns[i] + " \"" + field + "\" begins or ends with a space");
      }
    }
  }

  void CheckCatalogue() {
    const SourceFile& file = experts_.catalogueFile;
    if (!file.exists) return Report(Where(file), "missing");
    CheckCells(file, {"name", "quality", "skills"});
    std::map<std::string, std::string> seen;  // folded name → where first named
    std::set<std::string> covered;
    for (const ExpertEntry& entry : experts_.experts) {
      const std::string where = Where(file, entry.line);
      if (!IsExpertName(entry.name)) {
        Report(where, "expert name \"" + entry.name + "\" must be one CamelCase word of letters and digits");
      }
      // Keyed by the folded name, so "RedFox" and "Redfox" clash. On a clash emplace leaves the
      // first entry in place, and `first` tells where it is.
      const auto [first, fresh] = seen.emplace(Folded(entry.name), where);
      if (!fresh)
        Report(where, "expert \"" + entry.name + "\" already named at " + first->second +
                          " (names that differ only in case share a file)");
      if (IsCategory(entry.name))
        Report(where, "expert \"" + entry.name + "\" has a category's name; both are UI-text keys");
      if (!entry.quality || *entry.quality < 0 || *entry.quality >= ExpertSource::kQualities) {
        Report(where, "quality must be 0, 1 or 2");
      }
      CheckSkills(where, entry, covered);
    }
    for (int quality = 0; quality < ExpertSource::kQualities; ++quality) {
      // OfQuality skips unreadable entries, so a quality whose only expert has a faulty line is
      // reported as empty as well.
      if (experts_.OfQuality(quality).empty()) {
        Report(Where(file),
               "no expert of quality " + std::to_string(quality) + ": a reward of that quality would find none");
      }
    }
    for (const std::string& category : categories_) {
      if (!covered.count(category)) Report(Where(file), "no expert has a skill in " + category);
    }
  }

  void CheckSkills(const std::string& where, const ExpertEntry& entry, std::set<std::string>& covered) {
    const size_t count = entry.skills.size();
    if (count < ExpertValidator::kMinSkills || count > ExpertValidator::kMaxSkills) {
      Report(where, "needs " + std::to_string(ExpertValidator::kMinSkills) + " to " +
                        std::to_string(ExpertValidator::kMaxSkills) + " skills, found " + std::to_string(count));
    }
    // Catches repeats within this expert, while `covered` collects categories over the whole
    // catalogue.
    std::set<std::string> own;
    for (const ExpertSkillSource& skill : entry.skills) {
      const std::string& category = skill.category;
      if (!IsCategory(category)) Report(where, "skill category \"" + category + "\" is not in classic/categories.tsv");
      if (!own.insert(category).second) Report(where, "skill category \"" + category + "\" given twice");
      if (!skill.maxlevel) {
        Report(where, "skill \"" + category + "\" needs a whole maximum level (Category:maxlevel)");
      } else if (*skill.maxlevel < ExpertValidator::kMinMaxLevel || *skill.maxlevel > ExpertValidator::kMaxMaxLevel) {
        Report(where, "maximum level of " + category + " must be " + std::to_string(ExpertValidator::kMinMaxLevel) +
                          " to " + std::to_string(ExpertValidator::kMaxMaxLevel) + ", found " +
                          std::to_string(*skill.maxlevel));
      }
      // Added even when the level is faulty, so one bad number does not also raise the message
      // that no expert covers the category.
      covered.insert(category);
    }
  }

  // A table with one line per catalogue expert, keyed by the first field.
  template <typename LineCheck>
  void CheckTable(const SourceFile& file, const std::vector<std::string>& columns, LineCheck checkLine) {
    // Checks both directions: table lines must name a catalogue expert, and catalogue experts must
    // have a table line. Without the file neither makes sense, so one message replaces a long
    // series of missing names.
    if (!file.exists) return Report(Where(file), "missing");
    CheckCells(file, columns);
    std::map<std::string, std::string> seen;  // name → where
    for (const SourceLine& line : file.lines) {
      const std::string where = Where(file, line.number);
      const std::string& name = line.fields[0];
      // Names are matched exactly here, including case, unlike the duplicate test in the
      // catalogue.
      if (!names_.count(name)) Report(where, "\"" + name + "\" is not an expert of " + Where(experts_.catalogueFile));
      const auto [first, fresh] = seen.emplace(name, where);
      if (!fresh) Report(where, "\"" + name + "\" already has a line at " + first->second);
      // Called for unknown and repeated names too, so their other columns are still examined.
      checkLine(where, line);
    }
    for (const ExpertEntry& entry : experts_.experts) {
      if (!seen.count(entry.name)) Report(Where(file), "no line for expert \"" + entry.name + "\"");
    }
  }

  bool IsCategory(const std::string& name) const {
    return std::find(categories_.begin(), categories_.end(), name) != categories_.end();
  }

  const ExpertSource& experts_;
  // A vector rather than a set, so uncovered categories are reported in the order of the category
  // file.
  std::vector<std::string> categories_;  // usable, in list order
  std::set<std::string> names_;
  std::vector<Problem> problems_;
};

}  // namespace

std::vector<Problem> ExpertValidator::Validate(const ExpertSource& experts, const ContentSource& content) {
  return Checker(experts, content).Run();
}

}  // namespace content
