/*
 * Checks validating, packing and reporting on the question content, each starting from the
 * fixture's complete tree. The table-driven tests break one thing in that tree and look for a
 * fragment of the validator's report. The packing tests decipher the written resources and hand
 * them to the game's own parsers, so packer and game must agree on the format. They also pin down
 * that refused content leaves no output folder and that a second pack removes outdated banks. The
 * coverage test reads gaps from the text report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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

// The baseline for the broken cases: the untouched tree yields no problem at all, so what they
// find comes from their edit.
TEST_F(ContentToolTest, ACompleteTreeIsValid) { EXPECT_EQ(Joined(Validate()), ""); }

// One way to damage the tree. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct BreakCase {
  const char* name;
  std::function<void(ContentToolTest&)> edit;
  const char* expected;  // a fragment of the report
};

class ContentProblems : public ContentToolTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(ContentProblems, AreReportedWithTheirPlace) {
  // SetUp has already run here, so the edit changes a complete tree and has to come before
  // Validate reads it.
  GetParam().edit(*this);
  const std::string report = Joined(Validate());
  // Searches for a fragment because one edit may cause several problems; the whole report is
  // printed on failure.
  EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;
}

const std::string kBank = "classic/Spanish/Food.tsv";
// Builds the seven fields of a bank line: id, picture, question, right answer and three wrong
// ones. The default answers are distinct, so a case that is about another field does not trip over
// them.
std::string Line(const std::string& id, const std::string& picture, const std::string& question,
                 const std::string& answers = "R\tW1\tW2\tW3") {
  return id + "\t" + picture + "\t" + question + "\t" + answers + "\n";
}
// A Food bank of Spanish whose ids still match the other languages.
std::string FoodWith(const std::string& first) { return first + Line("Food2", "NONE", "Second?"); }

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
                    // Built in a loop because é is two bytes in UTF-8 and std::string's fill
                    // constructor repeats a single char. 161 is one character over the limit.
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
        BreakCase{"TooFewOpenCategories", [](auto& tree) { tree.Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman Body\t2\t1\nFlag\t3\t1\n"); },
                  "the Normal list opens 2 categories at level 1; at least 3 needed"}),
    [](const ::testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

TEST_F(ContentToolTest, PackedResourcesReadBackAsTheGameReadsThem) {
  // Lies inside root_, so TearDown removes the packed files too.
  const fs::path assets = root_ / "out";
  std::vector<Problem> errors;
  // An assertion that stops the test, since the checks below would only repeat a failed pack.
  ASSERT_TRUE(ContentPacker::Pack(ContentSource::Read(root_), assets, errors)) << Joined(errors);

  const auto normal = game::CategoryListText::Parse(Unpacked(assets, "English/Normal/category"));
  const auto fresh = game::CategoryListText::Parse(Unpacked(assets, "English/New/category"));
  const auto spanish = game::CategoryListText::Parse(Unpacked(assets, "Spanish/category"));
  // Each parse result is dereferenced below, so the test stops here if one of the lists did not
  // parse.
  ASSERT_TRUE(normal && fresh && spanish);
  EXPECT_EQ(normal->names, (std::vector<std::string>{"Animal", "Food", "Human Body", "Flag"}));
  EXPECT_EQ(normal->levels.at("Flag"), 3);
  EXPECT_EQ(fresh->levels.at("Flag"), 1) << "the New list takes the NewLevel column";
  // Flag is 3 in the Normal column and 1 in the New one, so 3 shows that a language with a single
  // list takes the Normal levels.
  EXPECT_EQ(spanish->levels.at("Flag"), 3);
  // English has its two lists in subfolders and none directly in the language folder.
  EXPECT_FALSE(fs::exists(assets / "English/category.txt"));

  const auto bank = game::ContentLines::ParseRecords(Unpacked(assets, "German/CategoryDic/Human Body"));
  ASSERT_EQ(bank.size(), 2u) << "comments and blank lines are dropped, so both lines are read";
  // Field 2 is the question, after the id and the picture. The fixture puts the language's name in
  // it, so this also proves that the German bank was packed under German.
  EXPECT_EQ(bank[0][2], "German question?");
  EXPECT_EQ(game::ContentLines::ParseRecords(Unpacked(assets, "NewGameplay/Vietnamese")).size(), 2u);
  // Pictures keep their subfolder and are copied as they are, unlike the enciphered text
  // resources.
  EXPECT_TRUE(fs::exists(assets / "StreamingAssets/Picture/flags/fr.webp"));

  // A category that leaves the list takes its packed banks with it.
  Write("classic/categories.tsv", "Animal\t1\t1\nFood\t1\t1\nHuman Body\t1\t1\n");
  // The other languages keep their Flag source banks. That does not matter to Pack, which walks
  // the listed categories and not the files found.
  fs::remove(root_ / "classic/English/Flag.tsv");
  // Reusing errors works because the first pack left it empty; Pack returns false when the list
  // already holds something.
  ASSERT_TRUE(ContentPacker::Pack(ContentSource::Read(root_), assets, errors)) << Joined(errors);
  EXPECT_FALSE(fs::exists(assets / "English/CategoryDic/Flag.txt"));
  EXPECT_TRUE(fs::exists(assets / "English/CategoryDic/Food.txt"));
}

TEST_F(ContentToolTest, PackRefusesContentTheGameCouldNotLoad) {
  fs::remove(root_ / "alternate/Korean.tsv");
  std::vector<Problem> errors;
  EXPECT_FALSE(ContentPacker::Pack(ContentSource::Read(root_), root_ / "out", errors));
  EXPECT_NE(Joined(errors).find("alternate/Korean.tsv: missing"), std::string::npos);
  // Problems are collected before the first write, so a refused pack does not even create the
  // folder.
  EXPECT_FALSE(fs::exists(root_ / "out"));
}

TEST_F(ContentToolTest, CoverageCountsQuestionsAndListsGaps) {
  // Makes three different gaps: a question missing from a bank, one missing from an alternate
  // list, and a whole bank missing. Other languages still have Food1 and n2, which is how the
  // report can name them.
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
  while (std::getline(lines, line)) {
    // rfind from position 0 can match only at the start, so this picks the lines that begin with
    // "Animal " and skips those that mention it later.
    if (line.rfind("Animal ", 0) == 0) {
      EXPECT_NE(line.find('-'), std::string::npos) << "a missing bank shows as -";
    }
  }
}

}  // namespace
