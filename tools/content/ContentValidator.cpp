/*
 * Collects every problem in the content as a list of places and messages instead of stopping at
 * the first. Checker goes through the category list, the classic banks, their translations and the
 * alternate lists, all adding to one shared list through Report. Bank and alternate lines go
 * through the same CheckQuestion, with a Layout telling it where the fields sit. Validate then
 * lets PlayRules add to that list and appends the findings on the expert catalogue, which it reads
 * from the same content root.
 */
#include "tools/content/ContentValidator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "tools/content/ExpertValidator.h"
#include "tools/content/PlayRules.h"
#include "tools/content/TextChecks.h"
#include "tools/content/Translations.h"

namespace content {
namespace fs = std::filesystem;

namespace {

// Where the fields of a question line sit in each file kind.
struct Layout {
  size_t fields;
  bool hasPicture;
  size_t question;  // the answers follow: right, then three wrong
};
// The question index also fixes the answers: a bank line has its question in f[2] and answers in
// f[3] to f[6], an alternate line has them in f[1] and f[2] to f[5].
constexpr Layout kBankLayout{7, true, 2};
constexpr Layout kAlternateLayout{6, false, 1};

// Works byte by byte. In the default C locale just the ASCII letters change, so "Paris" and
// "paris" become equal while "É" and "é" stay different. The unsigned char parameter matters
// because tolower must not be given a negative value.
std::string Folded(const std::string& text) {
  std::string folded = text;
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

class Checker {
 public:
  // Both arguments are kept by reference and must outlive the Checker.
  Checker(const ContentSource& source, const ValidateOptions& options) : source_(source), options_(options) {}

  std::vector<Problem> Run() {
    CheckCategories();
    CheckBanks();
    CheckTranslations();
    CheckAlternate();
    // Moves the list out, so a Checker is good for one run.
    return std::move(problems_);
  }

 private:
  void Report(std::string where, std::string what) { problems_.push_back({std::move(where), std::move(what)}); }

  void CheckCategories() {
    const SourceFile& file = source_.categoriesFile;
    if (!file.exists) return Report(Where(file), "missing");
    if (file.lines.empty()) Report(Where(file), "lists no category");
    std::set<std::string> seen;
    for (size_t i = 0; i < file.lines.size(); ++i) {
      const SourceLine& line = file.lines[i];
      // Read adds exactly one category per line, so index i names the same entry in both lists.
      // Filtering either list would break this pairing.
      const CategorySource& category = source_.categories[i];
      const std::string where = Where(file, line.number);
      if (line.fields.size() != 3) {
        Report(where, "expected 3 fields (Category, NormalLevel, NewLevel), found " + std::to_string(line.fields.size()));
      }
      if (!IsCategoryName(category.name)) {
        Report(where, "category name \"" + category.name + "\" must be letters, digits, '_', '-' and single inner spaces");
      }
      if (!seen.insert(category.name).second) Report(where, "category \"" + category.name + "\" named twice");
      // The field count is tested first so that an absent level is reported once, as a wrong
      // number of fields, and not again as a bad number.
      if (line.fields.size() > 1 && !category.normalLevel) Report(where, "NormalLevel is not a whole number");
      if (line.fields.size() > 2 && !category.newLevel) Report(where, "NewLevel is not a whole number");
    }
    // Counts the categories whose chosen level is readable and at most 1, so 0 and negative levels
    // count as open from the start too. The lambda passed in picks the Normal or the New column.
    auto firstLevel = [&](auto level) {
      return std::count_if(source_.categories.begin(), source_.categories.end(),
                           [&](const CategorySource& c) { return level(c) && *level(c) <= 1; });
    };
    const auto normal = firstLevel([](const CategorySource& c) { return c.normalLevel; });
    const auto fresh = firstLevel([](const CategorySource& c) { return c.newLevel; });
    if (normal < ContentValidator::kFirstLevelCategories) {
      Report(Where(file), "the Normal list opens " + std::to_string(normal) + " categories at level 1; at least " + std::to_string(ContentValidator::kFirstLevelCategories) + " needed");
    }
    if (fresh < ContentValidator::kFirstLevelCategories) {
      Report(Where(file), "the New list opens " + std::to_string(fresh) + " categories at level 1; at least " + std::to_string(ContentValidator::kFirstLevelCategories) + " needed");
    }
  }

  void CheckBanks() {
    for (const auto& [language, banks] : source_.banks) {
      // Shared by all banks of one language: an id may not appear in two categories, yet it may
      // recur in another language, where it marks the translation.
      std::map<std::string, std::string> idsOfLanguage;  // id → where first seen
      for (const auto& [category, file] : banks) {
        if (!file.exists) {
          Report(Where(file), "missing: every listed category needs a bank in each question language");
          continue;
        }
        if (file.lines.empty()) Report(Where(file), "holds no question");
        for (const SourceLine& line : file.lines) CheckQuestion(file, line, kBankLayout, idsOfLanguage);
      }
    }
    for (const auto& stray : source_.strayBanks) {
      Report(stray.generic_string(), "bank of a category that classic/categories.tsv does not list");
    }
  }

  void CheckAlternate() {
    for (const auto& [language, file] : source_.alternate) {
      if (!file.exists) {
        Report(Where(file), "missing: every language needs an alternate-play list");
        continue;
      }
      if (file.lines.empty()) Report(Where(file), "holds no question");
      // Begins anew for each list, so alternate ids are compared within one language and not with
      // the classic banks.
      std::map<std::string, std::string> ids;
      for (const SourceLine& line : file.lines) CheckQuestion(file, line, kAlternateLayout, ids);
    }
  }

  // Checks one line in an order that later steps rely on: first the field count, then the encoding
  // of every field, then the contents. The first two end the check on failure, while content
  // problems are all reported together.
  void CheckQuestion(const SourceFile& file, const SourceLine& line, const Layout& layout,
                     std::map<std::string, std::string>& ids) {
    const std::string where = Where(file, line.number);
    const auto& f = line.fields;
    // Every index below relies on this count, so a line of the wrong length goes no further.
    if (f.size() != layout.fields) {
      Report(where, "expected " + std::to_string(layout.fields) + " tab-separated fields, found " + std::to_string(f.size()));
      return;
    }
    for (const std::string& field : f) {
      // Leaving here on bad UTF-8 is what allows the length checks below to dereference CodePoints
      // without testing it again.
      if (!CodePoints(field)) return Report(where, "not valid UTF-8");
      if (field.find('\r') != std::string::npos) return Report(where, "carriage return in a field (save with LF line ends)");
      if (HasOuterSpace(field)) Report(where, "field \"" + field + "\" begins or ends with a space");
    }
    const std::string& id = f[0];
    if (id.empty() || id.find(' ') != std::string::npos) Report(where, "id must be non-empty without spaces");
    // A repeated id keeps its first place in the map, so a third use also points back to the
    // first.
    const auto [seen, fresh] = ids.emplace(id, where);
    if (!fresh) Report(where, "id \"" + id + "\" already used at " + seen->second);
    if (layout.hasPicture) CheckPicture(where, f[1]);

    const std::string& question = f[layout.question];
    if (question.empty()) Report(where, "empty question");
    // Measured in code points, not bytes, so scripts with multi-byte letters get the same room as
    // English.
    if (*CodePoints(question) > kMaxQuestionLength) {
      Report(where, "question longer than " + std::to_string(kMaxQuestionLength) + " characters");
    }
    std::set<std::string> answers;
    for (size_t i = layout.question + 1; i < layout.fields; ++i) {
      if (f[i].empty()) Report(where, "empty answer");
      if (*CodePoints(f[i]) > kMaxAnswerLength) {
        Report(where, "answer \"" + f[i] + "\" longer than " + std::to_string(kMaxAnswerLength) + " characters");
      }
      answers.insert(Folded(f[i]));
    }
    // Answers that differ just in ASCII case fall together in the set: "Mars", "mars", "Venus" and
    // "Saturn" leave 3 entries and are reported.
    if (answers.size() != 4) Report(where, "the four answers are not distinct");
  }

  void CheckPicture(const std::string& where, const std::string& picture) {
    if (picture == "NONE") return;
    // Tested before the name is joined to a path, so a rejected name is not looked up on disk.
    if (!IsSafePictureName(picture)) return Report(where, "picture name \"" + picture + "\" leaves the pictures folder");
    const std::string file = picture + ".webp";
    // The authors' own pictures are tried first, then the build folders in the given order; one
    // hit is enough.
    if (fs::exists(source_.root / "pictures" / file)) return;
    for (const auto& dir : options_.pictureDirs) {
      if (fs::exists(dir / file)) return;
    }
    Report(where, "picture \"" + picture + "\" has no file pictures/" + file);
  }

  void CheckTranslations() {
    // Goes through usable categories, so a category named twice is compared once and one with
    // unreadable levels is left to CheckCategories.
    for (const CategorySource* category : source_.UsableCategories()) {
      for (const TranslationGap& gap : MissingTranslations(BankFiles(source_, category->name))) {
        std::string ids;
        for (const std::string& id : gap.missingIds) ids += (ids.empty() ? "" : ", ") + id;
        Report(Where(*gap.file), "no translation of " + ids);
      }
    }
  }

  const ContentSource& source_;
  const ValidateOptions& options_;
  std::vector<Problem> problems_;
};

}  // namespace

std::vector<Problem> ContentValidator::Validate(const ContentSource& source, const ValidateOptions& options) {
  auto problems = Checker(source, options).Run();
  PlayRules::Check(source, problems);
  // The catalogue is read here because ContentSource does not hold it; the loaded content goes
  // along so that experts can be checked against it.
  const auto experts = ExpertValidator::Validate(ExpertSource::Read(source.root), source);
  problems.insert(problems.end(), experts.begin(), experts.end());
  return problems;
}

}  // namespace content
