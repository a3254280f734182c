/*
 * Checks question content for fairness and variety, adding one entry to the caller's problem list
 * for each breach. Classic banks and alternate lists are first flattened into Question views that
 * point into the ContentSource, so both kinds go through the same per-question checks. A
 * RuleChecker then runs its passes in a fixed order over the two references it holds. The echo
 * allowances tie the passes together: they are read before the questions, ticked off as questions
 * use them, and checked for leftovers at the end.
 */
#include "tools/content/PlayRules.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "tools/content/GiveawayChecks.h"

namespace content {
namespace {

// Compared exactly, so "Easy" with a capital is reported.
const std::set<std::string> kDifficulties = {"easy", "medium", "hard"};
// Written without spaces between words, so a word of the question cannot be told from the text.
const std::set<std::string> kUnspacedLanguages = {"Japanese", "Thai"};

// One well-formed question line of a bank or list; `first` is the index of its question field.
struct Question {
  // Borrowed from the ContentSource, which must outlive every Question and the views from
  // Options().
  const SourceFile* file;
  const SourceLine* line;
  // 2 in classic banks and 1 in alternate lists; the four options follow it directly, the right
  // one first.
  size_t first;

  const std::string& Id() const { return line->fields[0]; }
  const std::string& Text() const { return line->fields[first]; }
  Answers Options() const {
    const auto& f = line->fields;
    return {f[first + 1], f[first + 2], f[first + 3], f[first + 4]};
  }
  // The qualifier is needed because this member hides the free function of the same name.
  std::string Where() const { return content::Where(*file, line->number); }
};

// Takes only lines with exactly first + 5 fields, which keeps the indexing in Text() and Options()
// in range. With first = 2 a line needs 7 fields: the question is field 2 and the options are
// fields 3 to 6. Other lines are skipped here without a report.
void Collect(const SourceFile& file, size_t first, std::vector<Question>& out) {
  for (const SourceLine& line : file.lines) {
    if (line.fields.size() == first + 5) out.push_back({&file, &line, first});
  }
}

std::vector<Question> ClassicQuestions(const ContentSource& source, const std::string& language) {
  std::vector<Question> questions;
  const auto banks = source.banks.find(language);
  if (banks == source.banks.end()) return questions;
  for (const auto& [category, file] : banks->second) Collect(file, 2, questions);
  return questions;
}

std::vector<Question> AlternateQuestions(const ContentSource& source, const std::string& language) {
  std::vector<Question> questions;
  const auto file = source.alternate.find(language);
  if (file != source.alternate.end()) Collect(file->second, 1, questions);
  return questions;
}

class RuleChecker {
 public:
  RuleChecker(const ContentSource& source, std::vector<Problem>& problems) : source_(source), problems_(problems) {}

  // ReadEchoAllowances must come before the first CheckQuestion, or every allowed echo would be
  // reported. CheckUnusedAllowances must come after the last one, or allowances still in use would
  // look stale.
  void Run() {
    CheckTopicsFile();
    ReadEchoAllowances();
    for (const auto& [language, banks] : source_.banks) {
      for (const Question& q : ClassicQuestions(source_, language)) CheckQuestion(language, q);
    }
    for (const auto& [language, file] : source_.alternate) {
      const auto questions = AlternateQuestions(source_, language);
      for (const Question& q : questions) CheckQuestion(language, q);
      CheckOrder(questions);
    }
    CheckTopicsCoverQuestions();
    CheckUnusedAllowances();
    CheckCrossPlay();
  }

 private:
  void Report(std::string where, std::string what) { problems_.push_back({std::move(where), std::move(what)}); }

  void CheckTopicsFile() {
    const SourceFile& file = source_.topicsFile;
    if (!file.exists) return Report(Where(file), "missing: every question needs a topic and a difficulty");
    std::set<std::string> categories;
    for (const auto* c : source_.UsableCategories()) categories.insert(c->name);
    std::map<std::string, int> seen;
    for (const SourceLine& line : file.lines) {
      const std::string where = Where(file, line.number);
      if (line.fields.size() != 3) {
        Report(where, "expected 3 fields (id, topic, difficulty), found " + std::to_string(line.fields.size()));
        continue;
      }
      const auto [first, fresh] = seen.emplace(line.fields[0], line.number);
      if (!fresh) Report(where, "id \"" + line.fields[0] + "\" already given at line " + std::to_string(first->second));
      if (!categories.count(line.fields[1])) Report(where, "topic \"" + line.fields[1] + "\" is not a listed category");
      if (!kDifficulties.count(line.fields[2])) {
        Report(where, "difficulty \"" + line.fields[2] + "\" is not easy, medium or hard");
      }
    }
  }

  void CheckTopicsCoverQuestions() {
    std::set<std::string> ids;
    // Runs once for each language's copy of a question, so an id without a topic is reported at
    // every place it occurs. With no topics file at all this stays quiet, since CheckTopicsFile
    // has already reported that once.
    auto need = [&](const Question& q) {
      ids.insert(q.Id());
      if (source_.topicsFile.exists && !source_.topics.count(q.Id())) {
        Report(q.Where(), "question \"" + q.Id() + "\" has no line in topics.tsv");
      }
    };
    for (const auto& [language, banks] : source_.banks) {
      for (const Question& q : ClassicQuestions(source_, language)) need(q);
    }
    for (const auto& [language, file] : source_.alternate) {
      for (const Question& q : AlternateQuestions(source_, language)) need(q);
    }
    // Needs the ids of both plays and all languages collected first; a topic line is justified as
    // soon as one question anywhere has its id.
    for (const SourceLine& line : source_.topicsFile.lines) {
      if (!ids.count(line.fields[0])) {
        Report(Where(source_.topicsFile, line.number), "no question has the id \"" + line.fields[0] + "\"");
      }
    }
  }

  void ReadEchoAllowances() {
    const SourceFile& file = source_.echoAllowedFile;
    for (const SourceLine& line : file.lines) {
      if (line.fields.size() != 4 || line.fields[3].empty()) {
        Report(Where(file, line.number), "expected 4 fields (language, id, word, why), the reason written out");
        continue;
      }
      // A malformed line never gets here and so allows nothing. If a key is repeated, the later
      // line number replaces the earlier one.
      allowed_[{line.fields[0], line.fields[1], line.fields[2]}] = line.number;
    }
  }

  void CheckUnusedAllowances() {
    for (const auto& [key, number] : allowed_) {
      if (!usedAllowances_.count(key)) {
        Report(Where(source_.echoAllowedFile, number), "allows an echo that no question has any more");
      }
    }
  }

  void CheckQuestion(const std::string& language, const Question& q) {
    const Answers options = q.Options();
    if (LoneGloss(options)) Report(q.Where(), "one option alone carries a gloss in brackets");
    // The gloss check above still applies to these languages. An allowance written for one of them
    // can never be used, so it ends up reported as unused.
    if (kUnspacedLanguages.count(language)) return;
    if (const auto word = EchoedWord(q.Text(), options)) {
      // The allowance must match language, id and the word exactly as EchoedWord returns it.
      const std::tuple<std::string, std::string, std::string> key{language, q.Id(), *word};
      if (allowed_.count(key)) {
        usedAllowances_.insert(key);
      } else {
        Report(q.Where(), "the right answer repeats \"" + *word + "\" from the question (allow it in review/echo-allowed.tsv once reviewed)");
      }
    }
  }

  void CheckOrder(const std::vector<Question>& questions) {
    std::string runTopic;
    int run = 0;
    for (size_t i = 0; i < questions.size(); ++i) {
      // A question without a topic neither extends nor breaks a run, but still takes up a position
      // in the warm-up count.
      const auto topic = source_.topics.find(questions[i].Id());
      if (topic == source_.topics.end()) continue;  // reported as lacking a topic
      run = topic->second.topic == runTopic ? run + 1 : 1;
      runTopic = topic->second.topic;
      // Testing for equality reports a run once, at its fourth question; a run of six gives one
      // problem, not three.
      if (run == PlayRules::kLongestTopicRun + 1) {
        Report(questions[i].Where(), "more than " + std::to_string(PlayRules::kLongestTopicRun) + " " + runTopic + " questions in a row");
      }
      if (static_cast<int>(i) < PlayRules::kWarmUpQuestions && topic->second.difficulty != "easy") {
        Report(questions[i].Where(), "the first " + std::to_string(PlayRules::kWarmUpQuestions) + " questions of the list are easy ones; this is " + topic->second.difficulty);
      }
    }
  }

  // Classic ids the review found repeating an alternate fact, still waiting for their replacement.
  std::set<std::string> PendingReplacements(const std::vector<Question>& classic) {
    // Built from the classic questions as they are now, so a pending line whose id has gone is
    // reported and exempts nothing.
    std::set<std::string> ids;
    for (const Question& c : classic) ids.insert(c.Id());
    std::set<std::string> pending;
    const SourceFile& file = source_.crossPlayPendingFile;
    for (const SourceLine& line : file.lines) {
      if (line.fields.size() != 3) {
        Report(Where(file, line.number), "expected 3 fields (classic id, alternate id, kind)");
      } else if (!ids.count(line.fields[0])) {
        Report(Where(file, line.number), "classic " + line.fields[0] + " is replaced; remove its line");
      } else {
        pending.insert(line.fields[0]);
      }
    }
    return pending;
  }

  // English is the text every translation follows, so it stands for the fact asked.
  void CheckCrossPlay() {
    const auto classic = ClassicQuestions(source_, "English");
    const auto pending = PendingReplacements(classic);
    // Parallel to classic by index, so each question's words are extracted once rather than for
    // every pair compared.
    std::vector<WordSet> classicWords;
    for (const Question& c : classic) classicWords.push_back(FactWords(c.Text()));
    for (const Question& a : AlternateQuestions(source_, "English")) {
      const WordSet words = FactWords(a.Text());
      for (size_t i = 0; i < classic.size(); ++i) {
        const Question& c = classic[i];
        // Skips the classic question against every alternate one, not just the alternate id named
        // on its pending line.
        if (pending.count(c.Id())) continue;
        const double overlap = WordOverlap(words, classicWords[i]);
        // An overlap of 0.8 is enough by itself; 0.6 counts only when the right answers, option 0
        // on both sides, also match; 0.4 never does.
        const bool same = overlap >= PlayRules::kSameWords ||
                          (overlap >= PlayRules::kSameFactOverlap && SameAnswer(a.Options()[0], c.Options()[0]));
        if (same) Report(a.Where(), "asks what classic " + c.Id() + " asks (" + c.Where() + ")");
      }
    }
  }

  const ContentSource& source_;
  std::vector<Problem>& problems_;
  // Keyed by language, question id and echoed word; the value is the line number to report if the
  // allowance goes unused.
  std::map<std::tuple<std::string, std::string, std::string>, int> allowed_;
  std::set<std::tuple<std::string, std::string, std::string>> usedAllowances_;
};

}  // namespace

// Appends to problems and leaves what is already there in place.
void PlayRules::Check(const ContentSource& source, std::vector<Problem>& problems) {
  RuleChecker(source, problems).Run();
}

}  // namespace content
