/*
 * Runs the validator, the packer and the coverage report on the fixture's small tree and on
 * damaged copies of it. The table of cases applies one edit each to a fresh tree, then searches
 * the joined problem report for a fragment. Further tests check that fair content raises no
 * problem, that packed files parse back to the source values, and that the report counts and lists
 * gaps correctly. Each reads the tree anew after its last Write, because an earlier ContentSource
 * would not be known to contain the edit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "game/content/CategoryListText.h"
#include "game/content/ContentLines.h"
#include "game/content/TextJiami.h"
#include "game/state/LanguageNames.h"
#include "tests/tools/content/ContentToolFixture.h"
#include "tools/content/ContentPacker.h"
#include "tools/content/ContentValidator.h"
#include "tools/content/CoverageReport.h"

namespace fs = std::filesystem;
using namespace content;

namespace {

// The baseline for the broken cases: they look for one fragment and ignore the rest, so this test
// is what shows that the untouched tree reports nothing.
TEST_F(ContentToolTest, ACompleteTreeIsValid) { EXPECT_EQ(Joined(Validate()), ""); }

// One way to damage the tree and the message it must cause. The edits are generic lambdas, which
// std::function instantiates for ContentToolTest&.
struct BreakCase {
  // Becomes part of the test's name, so gtest needs it to be unique and made of letters and
  // digits.
  const char* name;
  std::function<void(ContentToolTest&)> edit;
  const char* expected;  // a fragment of the report
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one ContentToolTest already has.
class ContentProblems : public ContentToolTest, public ::testing::WithParamInterface<BreakCase> {};

// Searches for a fragment instead of comparing the whole report, since one edit may break several
// rules. The appended topic line "Animal1, Cars, tricky" serves three cases this way: a repeated
// id, an unknown topic and an unknown difficulty.
TEST_P(ContentProblems, AreReportedWithTheirPlace) {
  GetParam().edit(*this);
  const std::string report = Joined(Validate());
  EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;
}

const std::string kBank = "classic/Spanish/Food.tsv";
// Builds one bank line of seven fields: id, picture, question and four answers, the right one
// first. `answers` carries its own tabs, so a case can leave one of the four empty or make two
// alike while the field count stays right.
std::string Line(const std::string& id, const std::string& picture, const std::string& question,
                 const std::string& answers = "R\tW1\tW2\tW3") {
  return id + "\t" + picture + "\t" + question + "\t" + answers + "\n";
}
// A Food bank of Spanish whose ids still match the other languages.
std::string FoodWith(const std::string& first) { return first + Line("Food2", "NONE", "Second?"); }
const std::string kEnglishFood = "classic/English/Food.tsv";
// An alternate list of the given ids, each with its own question.
std::string AlternateOf(const std::vector<std::string>& ids) {
  // No heading is written, so the id at position n of `ids` is on line n of the file. The expected
  // line numbers of the list-order cases depend on that.
  std::string text;
  for (const std::string& id : ids) text += id + "\t" + id + " question?\tA\tB\tC\tD\n";
  return text;
}
// The fixture's topics plus alternate questions a1..a5, four Animal ones in a row.
std::string TopicsWithAnimalRun() {
  // Appending works because kTopics ends in a newline. The lines for n1 and n2 stay, although a
  // list made of a1 to a5 no longer contains those ids.
  return std::string(ContentToolTest::kTopics) + "a1\tAnimal\teasy\na2\tAnimal\teasy\na3\tAnimal\teasy\na4\tAnimal\teasy\na5\tFood\teasy\n";
}
// Gives every language the same ids in the same order, so a fault in the order shows at the same
// line whichever language a case names, such as Czech or Thai.
void AllAlternateLists(ContentToolTest& tree, const std::string& text) {
  for (const auto name : game::kLanguageNames) tree.Write("alternate/" + std::string(name) + ".tsv", text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentProblems,
    ::testing::Values(
        BreakCase{"FieldCount", [](auto& tree) { tree.Write(kBank, FoodWith("Food1\tNONE\tq\tR\tW1\tW2\n")); },
                  "classic/Spanish/Food.tsv:1: expected 7 tab-separated fields, found 6"},
        BreakCase{"SameAnswerTwice", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "NONE", "q", "Paris\tparis\tRome\tOslo"))); },
                  "the four answers are not distinct"},
        BreakCase{"EmptyAnswer", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "NONE", "q", "R\t\tW2\tW3"))); },
                  "empty answer"},
        BreakCase{"IdTwiceInALanguage", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "NONE", "q")) + Line("Animal1", "NONE", "q")); },
                  "id \"Animal1\" already used at classic/Spanish/Animal.tsv:2"},
        BreakCase{"QuestionTooLong", [](auto& tree) {
                    // A loop is needed because std::string(161, c) repeats a single byte, and "é"
                    // takes more than one in UTF-8. 161 characters are one more than the limit in
                    // the message.
                    std::string q;
                    for (int i = 0; i < 161; ++i) q += "é";
                    tree.Write(kBank, FoodWith(Line("Food1", "NONE", q)));
                  }, "question longer than 160 characters"},
        BreakCase{"AnswerTooLong", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "NONE", "q", std::string(41, 'x') + "\tW1\tW2\tW3"))); },
                  "longer than 40 characters"},
        BreakCase{"PictureWithoutFile", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "flags/de", "q"))); },
                  "picture \"flags/de\" has no file pictures/flags/de.webp"},
        BreakCase{"PictureOutsideItsFolder", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "../secret", "q"))); },
                  "leaves the pictures folder"},
        BreakCase{"LowerCaseNone", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "none", "q"))); },
                  "picture \"none\" has no file"},
        BreakCase{"WindowsLineEnds", [](auto& tree) { tree.Write(kBank, "Food1\tNONE\tq\tR\tW1\tW2\tW3\r\nFood2\tNONE\tq\tR\tW1\tW2\tW3\r\n"); },
                  "carriage return"},
        BreakCase{"NotUtf8", [](auto& tree) { tree.Write(kBank, FoodWith(Line("Food1", "NONE", "caf\xe9?"))); }, "not valid UTF-8"},
        BreakCase{"MissingTranslation", [](auto& tree) { tree.Write(kBank, Line("Food2", "NONE", "Second?")); },
                  "classic/Spanish/Food.tsv: no translation of Food1"},
        BreakCase{"MissingBank", [](auto& tree) { fs::remove(tree.root_ / "classic/German/Animal.tsv"); },
                  "classic/German/Animal.tsv: missing"},
        BreakCase{"StrayBank", [](auto& tree) { tree.Write("classic/French/Music.tsv", Line("m1", "NONE", "q")); },
                  "classic/French/Music.tsv: bank of a category that classic/categories.tsv does not list"},
        BreakCase{"MissingAlternateList", [](auto& tree) { fs::remove(tree.root_ / "alternate/Thai.tsv"); }, "alternate/Thai.tsv: missing"},
        BreakCase{"AlternateFieldCount", [](auto& tree) { tree.Write("alternate/Hindi.tsv", "n1\tq\tA\tB\tC\tD\tE\n"); },
                  "alternate/Hindi.tsv:1: expected 6 tab-separated fields, found 7"},
        BreakCase{"LevelNotWhole", [](auto& tree) { tree.Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman Body\t1\t1\nFlag\t2.5\t1\n"); },
                  "classic/categories.tsv:4: NormalLevel is not a whole number"},
        BreakCase{"CategoryTwice", [](auto& tree) { tree.Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman Body\t1\t1\nFlag\t3\t1\nFood\t4\t4\n"); },
                  "category \"Food\" named twice"},
        BreakCase{"TwoSpacesInAName", [](auto& tree) { tree.Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman  Body\t1\t1\n"); },
                  "category name \"Human  Body\""},
        BreakCase{"AnswerEchoesTheQuestion", [](auto& tree) { tree.Write(kEnglishFood, Line("Food1", "NONE", "Which tree gives us cork?", "Cork oak\tBirch\tOlive tree\tCedar") + Line("Food2", "NONE", "Second?")); },
                  "classic/English/Food.tsv:1: the right answer repeats \"cork\" from the question"},
        BreakCase{"EchoInAnAlternateTranslation", [](auto& tree) { tree.Write("alternate/German.tsv", "n1\tWas fressen Pflanzenfresser?\tPflanzen\tFleisch\tFische\tInsekten\nn2\tHarder?\tA\tB\tC\tD\n"); },
                  "alternate/German.tsv:1: the right answer repeats \"pflanzenfresser\""},
        BreakCase{"StaleEchoAllowance", [](auto& tree) { tree.Write("review/echo-allowed.tsv", "English\tFood1\tcork\tthe tree is named after its bark\n"); },
                  "review/echo-allowed.tsv:1: allows an echo that no question has any more"},
        BreakCase{"AllowanceWithoutReason", [](auto& tree) { tree.Write("review/echo-allowed.tsv", "English\tFood1\tcork\n"); },
                  "review/echo-allowed.tsv:1: expected 4 fields"},
        BreakCase{"LoneGloss", [](auto& tree) { tree.Write("alternate/Korean.tsv", "n1\tq\tA (a)\tB\tC\tD\nn2\tHarder?\tA\tB\tC\tD\n"); },
                  "alternate/Korean.tsv:1: one option alone carries a gloss in brackets"},
        BreakCase{"SameFactInBothPlays", [](auto& tree) {
                    // The two plays ask for Italy's capital in slightly different words and both
                    // answer Rome. Of the wrong options only Turin is shared, so the repeat has to
                    // be recognized without the option lists being equal.
                    tree.Write(kEnglishFood, Line("Food1", "NONE", "What is the capital of Italy?", "Rome\tMilan\tNaples\tTurin") + Line("Food2", "NONE", "Second?"));
                    // n2 is written again because Write replaces the file; without it the English
                    // list would also lack a question that the other languages have.
                    tree.Write("alternate/English.tsv", "n1\tWhat is the capital city of Italy?\tRome\tVenice\tFlorence\tTurin\nn2\tHarder?\tA\tB\tC\tD\n");
                  }, "alternate/English.tsv:1: asks what classic Food1 asks (classic/English/Food.tsv:1)"},
        BreakCase{"StaleCrossPlayPending", [](auto& tree) { tree.Write("review/cross-play-pending.tsv", "gone1\tn1\tsame fact\n"); },
                  "review/cross-play-pending.tsv:1: classic gone1 is replaced; remove its line"},
        BreakCase{"TopicRun", [](auto& tree) {
                    tree.Write("topics.tsv", TopicsWithAnimalRun());
                    AllAlternateLists(tree, AlternateOf({"a1", "a2", "a3", "a4", "a5"}));
                  }, "alternate/Czech.tsv:4: more than 3 Animal questions in a row"},
        BreakCase{"HardQuestionInTheWarmUp", [](auto& tree) { tree.Write("topics.tsv", std::string(ContentToolTest::kTopics) + "x1\tFood\thard\n"); AllAlternateLists(tree, AlternateOf({"n1", "x1", "n2"})); },
                  "alternate/Thai.tsv:2: the first 150 questions of the list are easy ones; this is hard"},
        BreakCase{"QuestionWithoutTopic", [](auto& tree) { tree.Write("topics.tsv", "Animal1\tAnimal\teasy\n"); },
                  "classic/English/Animal.tsv:4: question \"Animal2\" has no line in topics.tsv"},
        BreakCase{"TopicOfNoQuestion", [](auto& tree) { tree.Write("topics.tsv", std::string(ContentToolTest::kTopics) + "gone1\tFood\teasy\n"); },
                  "topics.tsv:12: no question has the id \"gone1\""},
        BreakCase{"IdGivenTwice", [](auto& tree) { tree.Write("topics.tsv", std::string(ContentToolTest::kTopics) + "Animal1\tCars\ttricky\n"); },
                  "topics.tsv:12: id \"Animal1\" already given at line 2"},
        BreakCase{"TopicNotACategory", [](auto& tree) { tree.Write("topics.tsv", std::string(ContentToolTest::kTopics) + "Animal1\tCars\ttricky\n"); },
                  "topic \"Cars\" is not a listed category"},
        BreakCase{"DifficultyNotAWord", [](auto& tree) { tree.Write("topics.tsv", std::string(ContentToolTest::kTopics) + "Animal1\tCars\ttricky\n"); },
                  "difficulty \"tricky\" is not easy, medium or hard"},
        BreakCase{"NoTopicsFile", [](auto& tree) { fs::remove(tree.root_ / "topics.tsv"); }, "topics.tsv: missing"},
        BreakCase{"TooFewOpenCategories", [](auto& tree) { tree.Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman Body\t2\t1\nFlag\t3\t1\n"); },
                  "the Normal list opens 2 categories at level 1; at least 3 needed"}),
    [](const ::testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

// What the checks must not take for a giveaway: a word every option shares, two glossed options, a
// reviewed echo, and the same answer to a different question of the other play.
TEST_F(ContentToolTest, FairQuestionsPassTheGiveawayRules) {
  // Food1 repeats "ocean" in all four options and Food2 has two bracketed ones, so neither points
  // to the right answer. Both ids stay as they were to keep matching the other languages.
  Write(kEnglishFood, Line("Food1", "NONE", "Which is the largest ocean?", "Pacific Ocean\tAtlantic Ocean\tIndian Ocean\tArctic Ocean") +
                          Line("Food2", "NONE", "Who composed \"The Blue Danube\"?", "Johann Strauss (son)\tJohann Strauss (father)\tFranz Lehár\tJoseph Haydn"));
  // The cork question is the one that AnswerEchoesTheQuestion expects to be reported; here it
  // passes thanks to the allowance written below. Animal2 supplies the answer Rome for the
  // comparison with the alternate list.
  Write("classic/English/Animal.tsv", Line("Animal1", "NONE", "Which tree gives us cork?", "Cork oak\tBirch\tOlive tree\tCedar") +
                                          Line("Animal2", "NONE", "What is the capital of Italy?", "Rome\tMilan\tNaples\tTurin"));
  // The entry names language, id and echoed word, and all three must fit Animal1 above. An entry
  // that fits no echo is itself a problem, as StaleEchoAllowance shows.
  Write("review/echo-allowed.tsv", "# language\tid\tword\twhy\nEnglish\tAnimal1\tcork\tthe tree is named after what it gives\n");
  // n1 also answers Rome but asks about the Roman Empire, not about Italy's capital, so the same
  // answer alone must not count as a repeat.
  Write("alternate/English.tsv", "n1\tWhich city was the centre of the Roman Empire?\tRome\tAthens\tCarthage\tAlexandria\nn2\tHarder?\tA\tB\tC\tD\n");
  // Comparing the whole report with "" makes the test fail on any false alarm, not just on those
  // of the giveaway rules.
  EXPECT_EQ(Joined(Validate()), "");
}

// Uses the same pair of questions that SameFactInBothPlays expects to be reported. The pending
// line, with classic id, alternate id and reason, silences it. Once the classic id is gone the
// line itself is reported, as StaleCrossPlayPending shows.
TEST_F(ContentToolTest, AKnownRepeatIsToleratedUntilItsClassicQuestionIsReplaced) {
  Write(kEnglishFood, Line("Food1", "NONE", "What is the capital of Italy?", "Rome\tMilan\tNaples\tTurin") + Line("Food2", "NONE", "Second?"));
  Write("alternate/English.tsv", "n1\tWhat is the capital city of Italy?\tRome\tVenice\tFlorence\tTurin\nn2\tHarder?\tA\tB\tC\tD\n");
  Write("review/cross-play-pending.tsv", "Food1\tn1\tsame fact\n");
  EXPECT_EQ(Joined(Validate()), "");
}

TEST_F(ContentToolTest, PackedResourcesReadBackAsTheGameReadsThem) {
  // Lies inside the temporary root, so TearDown removes the packed files along with the tree.
  const fs::path assets = root_ / "out";
  std::vector<Problem> errors;
  // Fatal on failure, because everything after it reads the packed files.
  ASSERT_TRUE(ContentPacker::Pack(ContentSource::Read(root_), assets, errors)) << Joined(errors);

  // English is packed with separate Normal and New lists, whereas Spanish has a single category
  // file. The source row for Flag has level 3 for Normal and 1 for New, which makes a mix-up of
  // the columns visible.
  const auto normal = game::CategoryListText::Parse(Unpacked(assets, "English/Normal/category"));
  const auto fresh = game::CategoryListText::Parse(Unpacked(assets, "English/New/category"));
  const auto spanish = game::CategoryListText::Parse(Unpacked(assets, "Spanish/category"));
  // Parse yields something that can be empty, so this has to stop the test before the values are
  // dereferenced.
  ASSERT_TRUE(normal && fresh && spanish);
  EXPECT_EQ(normal->names, (std::vector<std::string>{"Animal", "Food", "Human Body", "Flag"}));
  EXPECT_EQ(normal->levels.at("Flag"), 3);
  EXPECT_EQ(fresh->levels.at("Flag"), 1) << "the New list takes the NewLevel column";
  // The single list of the other languages takes the Normal level, 3, and not the New level, 1.
  EXPECT_EQ(spanish->levels.at("Flag"), 3);
  // With two lists in their own folders, English must not get a third one at the place where
  // Spanish has its only one.
  EXPECT_FALSE(fs::exists(assets / "English/category.txt"));

  // A category name with a space stays a file name with a space.
  const auto bank = game::ContentLines::ParseRecords(Unpacked(assets, "German/CategoryDic/Human Body"));
  ASSERT_EQ(bank.size(), 2u) << "comments and blank lines are dropped, so both lines are read";
  // Field 2 is the question, after the id and the picture. Its text names the language, so a bank
  // packed under the wrong language would show here.
  EXPECT_EQ(bank[0][2], "German question?");
  EXPECT_EQ(game::ContentLines::ParseRecords(Unpacked(assets, "NewGameplay/Vietnamese")).size(), 2u);
  EXPECT_TRUE(fs::exists(assets / "StreamingAssets/Picture/flags/fr.webp"));

  // A category that leaves the list takes its packed banks with it.
  Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman Body\t1\t1\n");
  // Only the English Flag bank goes. The other languages' Flag banks and the experts' Flag skills
  // remain, yet the second Pack is expected to succeed, so packing does not refuse everything that
  // Validate reports.
  fs::remove(root_ / "classic/English/Flag.tsv");
  // Packs into the same folder without clearing it, so Flag.txt from the first run is still there
  // and Pack itself has to remove it.
  ASSERT_TRUE(ContentPacker::Pack(ContentSource::Read(root_), assets, errors)) << Joined(errors);
  EXPECT_FALSE(fs::exists(assets / "English/CategoryDic/Flag.txt"));
  // Shows that the clean-up is selective: a category still listed keeps its bank.
  EXPECT_TRUE(fs::exists(assets / "English/CategoryDic/Food.txt"));
}

// A refusal must leave nothing behind: the output folder may not even exist afterwards, so the
// content has to be checked before anything is written.
TEST_F(ContentToolTest, PackRefusesContentTheGameCouldNotLoad) {
  fs::remove(root_ / "alternate/Korean.tsv");
  std::vector<Problem> errors;
  EXPECT_FALSE(ContentPacker::Pack(ContentSource::Read(root_), root_ / "out", errors));
  EXPECT_NE(Joined(errors).find("alternate/Korean.tsv: missing"), std::string::npos);
  EXPECT_FALSE(fs::exists(root_ / "out"));
}

// Makes three different gaps: one question missing from a bank, one from an alternate list, and a
// whole bank missing. The report is written from this incomplete tree without validating it first.
TEST_F(ContentToolTest, CoverageCountsQuestionsAndListsGaps) {
  // Food2 alone is left, so the Spanish bank lacks Food1.
  Write(kBank, Line("Food2", "NONE", "Second?"));
  Write("alternate/Polish.tsv", "n1\tEasy?\tA\tB\tC\tD\n");
  fs::remove(root_ / "classic/French/Animal.tsv");
  std::ostringstream out;
  CoverageReport::Write(ContentSource::Read(root_), out);
  const std::string report = out.str();
  EXPECT_NE(report.find("classic Food, Spanish: 1 missing (Food1)"), std::string::npos) << report;
  EXPECT_NE(report.find("alternate, Polish: 1 missing (n2)"), std::string::npos) << report;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line) && !line.empty()) {  // the first section: questions per category
    // rfind with position 0 can match only at the start of the line, so this is a "starts with"
    // test. The space after Animal keeps out longer words with the same beginning.
    if (line.rfind("Animal ", 0) == 0) {
      EXPECT_NE(line.find('-'), std::string::npos) << "a missing bank shows as -";
    }
  }
}

// Split a report line into its words.
std::vector<std::string> Columns(const std::string& line) {
  // Splitting at whitespace makes the result independent of the padding between columns, but
  // "Human Body" becomes two words, which the expected rows have to allow for.
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Returns the words of the first row under `heading` whose first word is `first`. The search ends
// at the blank line that closes the section, so a row of the same name in a later section is never
// taken by mistake.
std::vector<std::string> RowOf(const std::string& report, const std::string& heading, const std::string& first) {
  const size_t section = report.find(heading);
  EXPECT_NE(section, std::string::npos) << report;
  std::istringstream lines(report.substr(section));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) break;
    if (auto words = Columns(line); !words.empty() && words[0] == first) return words;
  }
  // Records the failure without stopping the test, and the empty row returned then fails the
  // caller's comparison as well.
  ADD_FAILURE() << "no row " << first << " under " << heading << "\n" << report;
  return {};
}

// Replaces the topics so that each count differs from the fixture's: Human2 loses its line and n2
// becomes hard instead of easy.
TEST_F(ContentToolTest, CoverageCountsDifficultiesAndTopics) {
  Write("topics.tsv", "Animal1\tAnimal\teasy\nAnimal2\tAnimal\thard\nFood1\tFood\teasy\nFood2\tFood\tmedium\n"
                      "Human1\tHuman Body\teasy\nFlag1\tFlag\teasy\nFlag2\tFlag\tmedium\nn1\tFood\teasy\nn2\tAnimal\thard\n");
  std::ostringstream out;
  CoverageReport::Write(ContentSource::Read(root_), out);
  const std::string report = out.str();
  using Row = std::vector<std::string>;
  // Category, unlock level, easy, medium, hard, unrated.
  EXPECT_EQ(RowOf(report, "Classic questions by difficulty", "Animal"), (Row{"Animal", "1", "1", "0", "1", "0"}));
  // The row is looked up by "Human" alone, its first word. The numbers are level 1, one easy
  // question and one unrated.
  EXPECT_EQ(RowOf(report, "Classic questions by difficulty", "Human"), (Row{"Human", "Body", "1", "1", "0", "0", "1"}))
      << "Human2 has no topic line, so it counts as unrated";
  // Easy are Animal1, Food1, Human1 and Flag1, medium Food2 and Flag2, hard Animal2, unrated
  // Human2. That adds up to the eight questions of a language.
  EXPECT_EQ(RowOf(report, "Classic questions by language and difficulty", "German"), (Row{"German", "4", "2", "1", "1"}));
  EXPECT_EQ(RowOf(report, "Alternate questions by language and difficulty", "Thai"), (Row{"Thai", "1", "0", "1", "0"}));
  // The list has two questions, so its one range ends at 2: n1 is easy and n2 hard.
  EXPECT_EQ(RowOf(report, "Alternate questions by position", "1-2"), (Row{"1-2", "1", "0", "1", "0"}));
  // Topic, classic, alternate (English).
  EXPECT_EQ(RowOf(report, "Questions by topic", "Food"), (Row{"Food", "2", "1"}));
  // Animal1 and Animal2 make the classic count, and n2 the alternate one.
  EXPECT_EQ(RowOf(report, "Questions by topic", "Animal"), (Row{"Animal", "2", "1"}));
}

}  // namespace
