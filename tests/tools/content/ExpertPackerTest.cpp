/*
 * Checks the packed expert catalogue: a list of names per quality and one JSON record per expert,
 * in each folder the game may read. Pack writes the fixture's tree to "out", and the tests
 * decipher the results through the paths the game itself builds. Packing twice into the same
 * folder shows that records of dropped experts go away. The last test feeds in unreadable
 * catalogues, which must be refused before anything is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/ContentPaths.h"
#include "game/state/LanguageNames.h"
#include "tests/tools/content/ContentToolFixture.h"
#include "tools/content/ContentPacker.h"

namespace fs = std::filesystem;
using namespace content;

namespace {

// Names of a list resource as the expert manager reads them: lines, empty ones skipped.
std::vector<std::string> ListNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further newline, find gives npos and min turns it into the text's length.
    // "Ranger\nScout" yields 0 to 6, then 7 to 12; start becomes 13, past the size of 12, and the
    // loop ends. An empty text gives no names.
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

class ExpertPacking : public ContentToolTest {
 public:
  // Packs the tree as it is now. A second call in one test writes over the first result, as a
  // rebuild would.
  fs::path Pack() {
    const fs::path assets = root_ / "out";
    std::vector<Problem> errors;
    EXPECT_TRUE(ContentPacker::Pack(ContentSource::Read(root_), assets, errors)) << Joined(errors);
    return assets;
  }
  // Every folder the game may read the catalogue from.
  static std::vector<std::pair<std::string, bool>> Folders() {
    std::vector<std::pair<std::string, bool>> folders;
    for (size_t i = 0; i < game::kQuestionLanguageCount; ++i) folders.emplace_back(game::kLanguageNames[i], false);
    // The flag picks the tutorial group's folder, Experts1, which exists for English alone.
    // English is therefore listed twice, once with each flag.
    folders.emplace_back("English", true);
    return folders;
  }
};

TEST_F(ExpertPacking, ListsAndRecordsReadBackInEveryQuestionLanguage) {
  const fs::path assets = Pack();
  for (const auto& [language, guideGroup] : Folders()) {
    // Adds the folder to each failure message inside the loop, where the assertions would
    // otherwise look alike.
    SCOPED_TRACE(language + (guideGroup ? " (Experts1)" : ""));
    // Quality 0 has two experts, so this list also checks that names keep the catalogue's order.
    EXPECT_EQ(ListNames(Unpacked(assets, game::ContentPaths::ExpertList(language, 0, guideGroup))),
              (std::vector<std::string>{"Ranger", "Scout"}));
    EXPECT_EQ(ListNames(Unpacked(assets, game::ContentPaths::ExpertList(language, 1, guideGroup))),
              (std::vector<std::string>{"Doctor"}));
    EXPECT_EQ(ListNames(Unpacked(assets, game::ContentPaths::ExpertList(language, 2, guideGroup))),
              (std::vector<std::string>{"Professor"}));

    // ordered_json keeps fields in file order, where plain json would sort them and hide a wrong
    // order. With exceptions turned off, bad text gives a discarded value, which the is_object
    // check catches.
    const auto record = nlohmann::ordered_json::parse(
        Unpacked(assets, game::ContentPaths::ExpertRecord(language, "Doctor", guideGroup)), nullptr, false);
    ASSERT_TRUE(record.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "level", "quality", "skills"})) << "the card files' field order";
    EXPECT_EQ(record["name"], "Doctor");
    EXPECT_EQ(record["level"], 0) << "a packaged expert is locked";
    EXPECT_EQ(record["quality"], 1);
    // The maximum levels come from Doctor's "Human Body:5,Food:4". The current level starts at 0
    // for each skill.
    const auto expected = nlohmann::ordered_json::parse(
        R"([{"category":"Human Body","level":0,"maxlevel":5},{"category":"Food","level":0,"maxlevel":4}])");
    EXPECT_EQ(record["skills"], expected) << "skills keep their file order and their own field order";
  }
  EXPECT_FALSE(fs::exists(assets / "Spanish/Experts1")) << "the tutorial-group folder is English only";
}

TEST_F(ExpertPacking, AnExpertThatLeavesTheCatalogueLeavesThePackage) {
  const fs::path assets = Pack();
  // Proves the record was there first, so its absence after the second pack means it was removed.
  ASSERT_TRUE(fs::exists(assets / "German/Experts/Scout.txt"));
  // Drops Scout and gives Ranger the Flag skill that Scout alone had among the low experts.
  Write("experts/experts.tsv",
        "Ranger\t0\tAnimal:4,Food:3,Flag:3\nDoctor\t1\tHuman Body:5,Food:4\nProfessor\t2\tAnimal:5\n");
  Pack();
  for (const auto& [language, guideGroup] : Folders()) {
    const fs::path folder = assets / game::ContentPaths::ExpertFolder(language, guideGroup);
    EXPECT_FALSE(fs::exists(folder / "Scout.txt")) << folder;
    EXPECT_TRUE(fs::exists(folder / "Ranger.txt")) << folder;
    // The quality lists lie in a subfolder of the records' folder and must survive the removal of
    // old records.
    EXPECT_TRUE(fs::exists(folder / "total/0.txt")) << folder;
  }
  // With Scout gone, the quality 0 list shrinks to Ranger; it is rewritten, not just left from the
  // first pack.
  EXPECT_EQ(ListNames(Unpacked(assets, game::ContentPaths::ExpertList("French", 0))),
            (std::vector<std::string>{"Ranger"}));
}

TEST_F(ExpertPacking, PackRefusesACatalogueTheGameCouldNotLoad) {
  struct Case {
    const char* line;
    const char* why;
  };
  for (const Case& c :
       {Case{"../Evil\t0\tFood:3", "a name that leaves the folder"}, Case{"Pirate\t7\tFood:3", "no such quality"},
        Case{"Pirate\t0\tFood", "a skill without maximum"}}) {
    Write("experts/experts.tsv", std::string(kExperts) + c.line + "\n");
    // A new list for each case, as a problem left from the previous one would make Pack refuse by
    // itself.
    std::vector<Problem> errors;
    EXPECT_FALSE(ContentPacker::Pack(ContentSource::Read(root_), root_ / "out", errors)) << c.why;
    EXPECT_NE(Joined(errors).find("experts/experts.tsv:6: not an expert line the game can read"), std::string::npos)
        << c.why << "\n"
        << Joined(errors);
    // Holds through the whole loop only if no earlier case created the folder either.
    EXPECT_FALSE(fs::exists(root_ / "out")) << c.why;
  }
  // A missing catalogue is an error of its own, not an empty list of experts.
  fs::remove(root_ / "experts/experts.tsv");
  std::vector<Problem> errors;
  EXPECT_FALSE(ContentPacker::Pack(ContentSource::Read(root_), root_ / "out", errors));
  EXPECT_NE(Joined(errors).find("experts/experts.tsv: missing"), std::string::npos) << Joined(errors);
}

}  // namespace
