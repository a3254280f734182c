/*
 * Checks that each fault in the expert catalogue, its display names or its portraits is reported
 * with file and line. Every case edits a valid tree, validates all of it and searches the joined
 * report for one fragment. The helper functions rebuild the fixture's files with a single
 * difference, at a line number that the expected messages rely on. Problems that an edit causes
 * elsewhere, such as a new expert without a portrait, do not disturb the search.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/content/ContentToolFixture.h"

namespace fs = std::filesystem;

namespace {

// A named edit of the expert files and the message it must cause. The name ends up in the test
// name, so it must be unique and made of letters and digits.
struct ExpertCase {
  const char* name;
  std::function<void(ContentToolTest&)> edit;
  const char* expected;  // a fragment of the report
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const ExpertCase& c, std::ostream* os) { *os << c.name; }

// Takes its parameter through WithParamInterface because ContentToolTest already supplies the
// ::testing::Test base.
class ExpertProblems : public ContentToolTest, public ::testing::WithParamInterface<ExpertCase> {};

// Only the fragment has to appear. Adding Ninja to the catalogue alone, for example, also leaves
// that expert without display names, and the case need not mention it.
TEST_P(ExpertProblems, AreReportedWithTheirPlace) {
  GetParam().edit(*this);
  const std::string report = Joined(Validate());
  EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;
}

const std::string kCatalogue = "experts/experts.tsv";
const std::string kNames = "experts/names.tsv";
const std::string kPortraits = "experts/portraits.tsv";
// The fixture's catalogue with one more line, which is line 6 of the file.
std::string CatalogueWith(const std::string& line) { return ContentToolTest::kExperts + line + "\n"; }
// Comparing a const char* with a std::string compares the text, not the pointers. The remaining
// names keep their order and move up a line.
std::string NamesWithout(const std::string& name) {
  std::vector<std::string> names;
  for (const char* n : {"Ranger", "Scout", "Doctor", "Professor"}) {
    if (n != name) names.push_back(n);
  }
  return ContentToolTest::ExpertNames(names);
}
// The names file with one display name of Scout (the last line, 5) replaced.
std::string NamesWithScout(const std::string& from, const std::string& to) {
  std::string names = ContentToolTest::ExpertNames({"Ranger", "Doctor", "Professor", "Scout"});
  // The tabs on both sides make the match a whole field, and size() + 2 covers them: for "Scout
  // (Arabic)" that is 14 + 2 = 16 characters. An empty `to` leaves two tabs together, an empty
  // field. `from` must not be the last language's name, which is followed by a newline, since find
  // would then return npos and replace would throw.
  names.replace(names.find("\t" + from + "\t"), from.size() + 2, "\t" + to + "\t");
  return names;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpertProblems,
    ::testing::Values(
        ExpertCase{"CatalogueMissing", [](auto& tree) { fs::remove(tree.root_ / kCatalogue); },
                   "experts/experts.tsv: missing"},
        ExpertCase{"QualityOutOfRange", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t3\tFlag:3")); },
                   "experts/experts.tsv:6: quality must be 0, 1 or 2"},
        ExpertCase{"QualityNotANumber",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\thigh\tFlag:3")); },
                   "experts/experts.tsv:6: quality must be 0, 1 or 2"},
        ExpertCase{"NameTwiceInAnotherCase",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("SCOUT\t1\tFlag:4")); },
                   "expert \"SCOUT\" already named at experts/experts.tsv:3"},
        ExpertCase{"NameWithASpace",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Sea Captain\t1\tFlag:4")); },
                   "expert name \"Sea Captain\" must be one CamelCase word"},
        ExpertCase{"NameLeavingTheFolder",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("../Scout\t1\tFlag:4")); },
                   "expert name \"../Scout\" must be one CamelCase word"},
        ExpertCase{"NameOfACategory", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Food\t1\tFlag:4")); },
                   "expert \"Food\" has a category's name"},
        ExpertCase{"UnknownCategory", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlags:3")); },
                   "experts/experts.tsv:6: skill category \"Flags\" is not in classic/categories.tsv"},
        ExpertCase{"CategoryTwice",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlag:3,Flag:4")); },
                   "skill category \"Flag\" given twice"},
        ExpertCase{"MaxLevelAboveTheStars",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlag:6")); },
                   "maximum level of Flag must be 3 to 5, found 6"},
        ExpertCase{"MaxLevelTooLow",
                   [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tHuman Body:2")); },
                   "maximum level of Human Body must be 3 to 5, found 2"},
        ExpertCase{"MaxLevelMissing", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlag")); },
                   "skill \"Flag\" needs a whole maximum level"},
        ExpertCase{"MaxLevelNotWhole", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlag:4.5")); },
                   "skill \"Flag\" needs a whole maximum level"},
        ExpertCase{"TrailingComma", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlag:4,")); },
                   "skill category \"\" is not in classic/categories.tsv"},
        ExpertCase{"TooManySkills",
                   [](auto& tree) {
                     // The tree has only four categories, so a fifth skill has to repeat one of
                     // them. Animal therefore occurs twice, and the case looks only for the
                     // message about the number.
                     tree.Write(kCatalogue, CatalogueWith("Ninja\t2\tAnimal:5,Food:5,Flag:5,Human Body:5,Animal:4"));
                   },
                   "needs 1 to 4 skills, found 5"},
        ExpertCase{"NoSkills", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\t")); },
                   "experts/experts.tsv:6: empty skills"},
        ExpertCase{"SkillsColumnMissing", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0")); },
                   "experts/experts.tsv:6: missing skills"},
        ExpertCase{"ExtraColumn", [](auto& tree) { tree.Write(kCatalogue, CatalogueWith("Ninja\t0\tFlag:3\tnote")); },
                   "expected 3 fields, found 4"},
        ExpertCase{"CategoryNobodyKnows",
                   [](auto& tree) {
                     // Adds Ocean to the four categories while the catalogue stays as it was, so
                     // even Professor, who knows all the others, does not cover it.
                     tree.Write("classic/categories.tsv",
                                "Animal\t1\t1\nFood\t1\t1\nHuman Body\t1\t1\nFlag\t3\t1\nOcean\t5\t5\n");
                   },
                   "experts/experts.tsv: no expert has a skill in Ocean"},
        ExpertCase{"QualityWithoutExperts",
                   [](auto& tree) {
                     // Leaves out Professor, the only expert of quality 2. The other three still
                     // know all four categories between them, so no category loses its last
                     // expert.
                     tree.Write(kCatalogue,
                                "Ranger\t0\tAnimal:4,Food:3\nScout\t0\tFlag:3\nDoctor\t1\tHuman Body:5,Food:4\n");
                   },
                   "experts/experts.tsv: no expert of quality 2"},
        ExpertCase{"NoDisplayNames", [](auto& tree) { tree.Write(kNames, NamesWithout("Doctor")); },
                   "experts/names.tsv: no line for expert \"Doctor\""},
        ExpertCase{"DisplayNameMissingInALanguage",
                   [](auto& tree) {
                     const std::string names = ContentToolTest::ExpertNames({"Ranger", "Scout", "Doctor", "Professor"});
                     tree.Write(kNames, names.substr(0, names.rfind('\t')) + "\n");
                   },
                   "experts/names.tsv:5: missing Vietnamese name"},
        ExpertCase{"EmptyDisplayName", [](auto& tree) { tree.Write(kNames, NamesWithScout("Scout (Arabic)", "")); },
                   "experts/names.tsv:5: empty Arabic name"},
        ExpertCase{"DisplayNameWithOuterSpace",
                   [](auto& tree) { tree.Write(kNames, NamesWithScout("Scout (German)", "Scout (German) ")); },
                   "German name \"Scout (German) \" begins or ends with a space"},
        ExpertCase{
            "DisplayNamesOfNoExpert",
            [](auto& tree) {
              tree.Write(kNames, ContentToolTest::ExpertNames({"Ranger", "Scout", "Doctor", "Professor", "Pirate"}));
            },
            "experts/names.tsv:6: \"Pirate\" is not an expert of experts/experts.tsv"},
        ExpertCase{
            "DisplayNamesTwice",
            [](auto& tree) {
              tree.Write(kNames, ContentToolTest::ExpertNames({"Ranger", "Scout", "Doctor", "Professor", "Scout"}));
            },
            "experts/names.tsv:6: \"Scout\" already has a line at experts/names.tsv:3"},
        ExpertCase{"NamesFileMissing", [](auto& tree) { fs::remove(tree.root_ / kNames); },
                   "experts/names.tsv: missing"},
        ExpertCase{"NoPortrait",
                   [](auto& tree) {
                     // Drops Scout's line only; the file still exists and its other lines are the
                     // fixture's.
                     tree.Write(kPortraits, "Ranger\t1F9DD\telf\nDoctor\t1F9D5\tdoctor\nProfessor\t1F474\told man\n");
                   },
                   "experts/portraits.tsv: no line for expert \"Scout\""},
        ExpertCase{"PortraitSequence",
                   [](auto& tree) {
                     // Three code points, the middle one the zero width joiner U+200D, form a
                     // single picture on screen, but a portrait must be exactly one code point.
                     // The two adjacent literals join into one field.
                     tree.Write(kPortraits,
                                "Ranger\t1F9DD\telf\nScout\t1F9D1 200D "
                                "1F680\tastronaut\nDoctor\t1F9D5\tdoctor\nProfessor\t1F474\told man\n");
                   },
                   "experts/portraits.tsv:2: \"1F9D1 200D 1F680\" is not one hexadecimal code point"},
        ExpertCase{"PortraitSurrogate",
                   [](auto& tree) {
                     // D83D is valid hexadecimal but lies in the surrogate range D800 to DFFF, so
                     // it is half of a UTF-16 pair and no character by itself.
                     tree.Write(
                         kPortraits,
                         "Ranger\t1F9DD\telf\nScout\tD83D\thalf\nDoctor\t1F9D5\tdoctor\nProfessor\t1F474\told man\n");
                   },
                   "\"D83D\" is not one hexadecimal code point"}),
    [](const ::testing::TestParamInfo<ExpertCase>& param) { return std::string(param.param.name); });

}  // namespace
