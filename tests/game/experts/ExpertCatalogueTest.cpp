// The first-run copy of the packaged records into card files, and the reading of lists and cards.
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/core/Log.h"
#include "game/experts/ExpertFixture.h"

using game::Expert;
using game::ExpertManager;

namespace {

namespace fs = std::filesystem;

// Runs the expert catalogue through a first start and later restarts inside temporary folders.
// Load copies the packaged records into card files and then reads those files into the static
// tables, which are keyed by language; the tests compare tables, files and log with the fixture's
// records. Because the tables outlive a call, a test that plays a restart clears them and leaves
// the data folder alone, so whatever comes back was read from disk. Tests that alter packaged
// lists or records do so before the reading they want to affect.
class ExpertCatalogueTest : public ExpertFixture {};

TEST_F(ExpertCatalogueTest, AFreshInstallWritesEveryListedExpertOfEveryLanguage) {
  Load();
  // Checked before the loop, because indexing a standard map by a missing language would add an
  // empty entry and hide the gap.
  ASSERT_EQ(ExpertManager::Language_ExpertList_name_expert.size(), 5u);
  for (size_t i = 0; i < game::GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = game::GameCommon::languageList[i];
    for (int quality = 0; quality < 3; ++quality) {
      for (const std::string& name : kCatalogue[static_cast<size_t>(quality)]) {
        // The language is part of the record: Doctor in German has GermanSkill as first skill and
        // quality 1, so a card copied from another language's folder fails here.
        EXPECT_EQ(ReadCard(language, name), Record(language, name, quality)) << language << " " << name;
        EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert[language].at(name), Record(language, name, quality));
      }
    }
  }
  // English cards live in the folder without a prefix; Spanish shows the prefixed form.
  EXPECT_TRUE(fs::is_directory(root_ / "data/ExpertCard"));
  EXPECT_TRUE(fs::is_directory(root_ / "data/Spanish_ExpertCard"));
  // The flat list joins the quality lists in rising order: Ranger and Baker (0), Doctor (1),
  // Wizard (2).
  EXPECT_EQ(ExpertManager::Language_expertList["German"],
            (std::vector<std::string>{"Ranger", "Baker", "Doctor", "Wizard"}));
}

TEST_F(ExpertCatalogueTest, CardFilesAreIndentedJsonInDeclarationOrder) {
  Load();
  // Compared as raw text, since parsing through ReadCard would accept another key order, other
  // indentation or a trailing newline.
  const auto text = engine::Files::ReadText(CardFile("English", "Doctor"));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "{\n"
            "    \"name\": \"Doctor\",\n"
            "    \"level\": 0,\n"
            "    \"quality\": 1,\n"
            "    \"skills\": [\n"
            "        {\n"
            "            \"category\": \"EnglishSkill\",\n"
            "            \"level\": 0,\n"
            "            \"maxlevel\": 4\n"
            "        },\n"
            "        {\n"
            "            \"category\": \"Animal\",\n"
            "            \"level\": 0,\n"
            "            \"maxlevel\": 3\n"
            "        }\n"
            "    ]\n"
            "}");
}

TEST_F(ExpertCatalogueTest, ARestartRestoresADeletedCardAndKeepsAnUpgradedOne) {
  Load();
  // The packaged record has level 0 everywhere, so level 3 and skill level 2 can survive the
  // restart only if the file is kept.
  Expert upgraded = ReadCard("French", "Ranger");
  upgraded.level = 3;
  upgraded.skills[0].level = 2;
  WriteCard("French", upgraded);
  fs::remove(CardFile("French", "Baker"));

  // Drops the memory state but not the files, as a new process would find them.
  ClearTables();
  Load();
  EXPECT_EQ(ReadCard("French", "Ranger"), upgraded) << "an existing card file is never overwritten";
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["French"].at("Ranger").level, 3);
  EXPECT_EQ(ReadCard("French", "Baker"), Record("French", "Baker", 0));
}

TEST_F(ExpertCatalogueTest, AMissingPackagedRecordIsLoggedAndSkipped) {
  // Removed before Load, because the copy reads the record then. The list still names Doctor, so
  // the copy meets a name without a record.
  fs::remove(*engine::Resources::Resolve(game::ContentPaths::ExpertRecord("Portuguese", "Doctor")));
  engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains("Doctor is NOT EXIST ! ! !"));
  EXPECT_FALSE(fs::exists(CardFile("Portuguese", "Doctor")));
  EXPECT_TRUE(fs::exists(CardFile("Portuguese", "Wizard"))) << "the copy goes on after the missing record";
  const auto& portuguese = ExpertManager::Language_ExpertList_name_expert["Portuguese"];
  EXPECT_EQ(portuguese.count("Doctor"), 0u) << "no card file, no table entry";
  EXPECT_EQ(portuguese.size(), 3u);
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["English"].count("Doctor"), 1u);
}

TEST_F(ExpertCatalogueTest, AnUnreadablePackagedRecordIsSkipped) {
  // Two ways to be unusable: Baker's text breaks off inside the object and does not parse, while
  // Ranger's parses but carries the name Someone.
  Pack(game::ContentPaths::ExpertRecord("English", "Baker"), "{\"name\": \"Baker\", \"level\": ");
  Pack(game::ContentPaths::ExpertRecord("English", "Ranger"), Record("English", "Someone", 0).ToJson());
  engine::LogCapture log;
  Load();
  EXPECT_FALSE(fs::exists(CardFile("English", "Baker")));
  EXPECT_FALSE(fs::exists(CardFile("English", "Ranger"))) << "a record under another name is not this expert";
  // The name inside the record must not choose the file either.
  EXPECT_FALSE(fs::exists(CardFile("English", "Someone")));
  EXPECT_TRUE(fs::exists(CardFile("English", "Doctor")));
  EXPECT_TRUE(log.Contains("Baker"));
}

// A card file that no longer reads as a record (a torn write of an older version, a hand edit).
struct CorruptCard {
  // Also becomes the gtest case name, with spaces turned into underscores, so it must be unique
  // and otherwise hold only letters, digits or underscores.
  const char* what;
  std::string content;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const CorruptCard& c, std::ostream* os) { *os << c.what; }

class CorruptCardTest : public ExpertFixture, public ::testing::WithParamInterface<CorruptCard> {};

TEST_P(CorruptCardTest, IsLeftOutOfTheTableAndRestoredAtTheNextStart) {
  Load();
  // Overwrites the good card that Load has just written, so the file exists but cannot be used.
  ASSERT_TRUE(engine::Files::WriteAtomically(CardFile("Spanish", "Wizard"), GetParam().content));

  ClearTables();
  engine::LogCapture log;
  // Reading alone, without the copy step, which would restore the card before the reader could
  // meet the bad content.
  ExpertManager::ReadAllExpertData();
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["Spanish"].count("Wizard"), 0u);
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["Spanish"].size(), 3u);
  EXPECT_TRUE(log.Contains("Wizard"));

  // A full start this time: the copy replaces the unreadable card with the packaged record, unlike
  // a readable card, which it keeps.
  Load();
  EXPECT_EQ(ReadCard("Spanish", "Wizard"), Record("Spanish", "Wizard", 2));
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["Spanish"].at("Wizard"), Record("Spanish", "Wizard", 2));
}

// The last three cases are valid JSON. "wrong type" fails on its level, "no skills" lacks the key
// altogether, and "other name" is a complete Doctor record stored in Wizard's file.
INSTANTIATE_TEST_SUITE_P(
    Cards, CorruptCardTest,
    ::testing::Values(CorruptCard{"empty", ""}, CorruptCard{"cut short", "{\"name\": \"Wizard\", \"lev"},
                      CorruptCard{"wrong type", "{\"name\": \"Wizard\", \"level\": \"two\", \"quality\": 2, \"skills\": []}"},
                      CorruptCard{"no skills", "{\"name\": \"Wizard\", \"level\": 1, \"quality\": 2}"},
                      CorruptCard{"other name", ExpertFixture::Record("Spanish", "Doctor", 1).ToJson()}),
    [](const ::testing::TestParamInfo<CorruptCard>& card) {
      // gtest accepts no spaces in a case name, so "cut short" becomes "cut_short".
      std::string name = card.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(ExpertCatalogueTest, ListLinesLoseACarriageReturnAndEmptyLinesAreSkipped) {
  Pack(game::ContentPaths::ExpertList("English", 0), "Ranger\r\n\n\nBaker\r\n");
  // Lists are read without any card files, so the copy is not needed here.
  ExpertManager::ReadExpertList();
  EXPECT_EQ(ExpertManager::Language_ExpertList_quality_name["English"][0],
            (std::vector<std::string>{"Ranger", "Baker"}));
  // Ranger and Baker from the list above, plus Doctor and Wizard from the lists the fixture packed
  // for qualities 1 and 2.
  EXPECT_EQ(ExpertManager::Language_expertList["English"].size(), 4u);
}

TEST_F(ExpertCatalogueTest, NamesThatCannotBeFileNamesAreRefused) {
  // Covers both path separators, the parent folder, a dot with a space, a letter outside ASCII and
  // a control character.
  const std::vector<std::string> bad = {"../Evil", "a/b", "a\\b", "..", "Dr. Who", "Hé", "tab\tname"};
  std::string list = "Ranger\n";
  for (const std::string& name : bad) list += name + "\n";
  Pack(game::ContentPaths::ExpertList("English", 0), list);
  {
    // The capture spans a single reading, so the count is one log line for each of the seven bad
    // names.
    engine::LogCapture log;
    ExpertManager::ReadExpertList();
    EXPECT_EQ(log.Count("unusable name"), bad.size());
  }
  Load();
  EXPECT_EQ(ExpertManager::Language_ExpertList_quality_name["English"][0], (std::vector<std::string>{"Ranger"}));
  // Joined to data/ExpertCard, "../Evil" would land here.
  EXPECT_FALSE(fs::exists(root_ / "data/Evil"));
  // Baker's record is still packaged, but the replaced list no longer names it, so it gets no
  // card.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "data/ExpertCard"), fs::directory_iterator()), 3)
      << "Ranger, Doctor and Wizard only";

  EXPECT_TRUE(ExpertManager::IsUsableName("Sea_Captain-2"));
  // Saves is called directly, past the check on list lines, so it has to refuse the name itself;
  // from data/ExpertCard this one would climb to the root folder.
  Expert stray{"../../outside", 0, 0, {}};
  ExpertManager::Saves(&stray, root_ / "data/ExpertCard");
  EXPECT_FALSE(fs::exists(root_ / "outside"));
}

TEST_F(ExpertCatalogueTest, EnglishTutorialGroupsReadTheirOwnFolder) {
  // Packs into the guide folder beside the normal catalogue, with an empty list for quality 1,
  // which adds nothing to the flat list.
  PackCatalogue("English", true, {{"Scout"}, {}, {"Sage"}});
  game::MPlayerPrefs::SetInt("GuideTestID", 2);
  game::MPlayerPrefs::SetLanguage("Spanish");  // the folder follows the English table, not the current language
  Load();
  EXPECT_EQ(ExpertManager::Language_expertList["English"], (std::vector<std::string>{"Scout", "Sage"}));
  EXPECT_TRUE(fs::exists(CardFile("English", "Sage")));
  EXPECT_EQ(ExpertManager::Language_expertList["Spanish"].size(), 4u);

  // With 1 the normal folder is read again. The size is 4 and not 6, so a new reading replaces the
  // old names instead of appending to them.
  game::MPlayerPrefs::SetInt("GuideTestID", 1);
  ExpertManager::ReadExpertList();
  EXPECT_EQ(ExpertManager::Language_expertList["English"].size(), 4u);
}

TEST_F(ExpertCatalogueTest, TablesOfTheCurrentLanguage) {
  Load();
  // Set after Load: the accessors pick the table by the language stored at the time of the call,
  // with no new reading.
  game::MPlayerPrefs::SetLanguage("German");
  EXPECT_EQ(ExpertManager::ExpertList_quality_name()[2], (std::vector<std::string>{"Wizard"}));
  EXPECT_EQ(ExpertManager::ExpertList_name_expert().at("Ranger").skills[0].category, "GermanSkill");
  game::MPlayerPrefs::SetLanguage("Korean");
  EXPECT_TRUE(ExpertManager::expertList().empty()) << "not a question language";
  EXPECT_TRUE(ExpertManager::ExpertList_name_expert().empty());
}

TEST_F(ExpertCatalogueTest, UpgradeExpertReplacesOnlyAKnownEntry) {
  Load();
  game::MPlayerPrefs::SetLanguage("French");
  // A copy, so the table changes only through UpgradeExpert.
  Expert ranger = ExpertManager::ExpertList_name_expert().at("Ranger");
  ranger.level = 2;
  ExpertManager::UpgradeExpert(ranger);
  EXPECT_EQ(ExpertManager::ExpertList_name_expert().at("Ranger").level, 2);
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["English"].at("Ranger").level, 0);

  engine::LogCapture log;
  // An unknown name is logged and not inserted, which keeps the table at four entries.
  ExpertManager::UpgradeExpert({"Nobody", 1, 0, {}});
  EXPECT_TRUE(log.Contains("List does not contain Nobody"));
  EXPECT_EQ(ExpertManager::ExpertList_name_expert().size(), 4u);
}

TEST(ExpertRecordTest, GetSkillFindsTheFirstOfACategory) {
  // Science appears twice, with levels 1 and 3, so the level tells which entry was found.
  Expert expert{"Doctor", 1, 1, {{"Science", 1, 4}, {"Math", 0, 3}, {"Science", 3, 5}}};
  ASSERT_NE(expert.GetSkill("Science"), nullptr);
  EXPECT_EQ(expert.GetSkill("Science")->level, 1);
  // The result points into the expert's own skills, so it stays valid only while that vector is
  // not reallocated.
  EXPECT_EQ(expert.GetSkill("Math"), &expert.skills[1]);
  EXPECT_EQ(expert.GetSkill("Art"), nullptr);
}

}  // namespace
