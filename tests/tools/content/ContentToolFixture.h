// A small complete content tree in a temporary folder: four categories with two questions each in
// every question language, the alternate lists, their topics, one picture and a four-expert catalogue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "game/content/TextJiami.h"
#include "game/state/LanguageNames.h"
#include "tools/content/ContentSource.h"
#include "tools/content/ContentValidator.h"
#include "support/TempFolder.h"

// SetUp writes a tree that validates without problems, so a test changes one thing through Write
// and sees through Validate what that change causes. The members are public because the edit
// functions of the parameterized cases receive a ContentToolTest& and use Write and root_ from
// outside the class.
class ContentToolTest : public ::testing::Test {
 public:
  /// One expert of each quality and a second low one; together they know every category.
  static constexpr const char* kExperts =
      "# name\tquality\tskills\n"
      "Ranger\t0\tAnimal:4,Food:3\n"
      "Scout\t0\tFlag:3\n"
      "Doctor\t1\tHuman Body:5,Food:4\n"
      "Professor\t2\tAnimal:5,Flag:5,Human Body:5,Food:5\n";

  static constexpr const char* kTopics =
      "# id\ttopic\tdifficulty\n"
      "Animal1\tAnimal\teasy\nAnimal2\tAnimal\thard\nFood1\tFood\teasy\nFood2\tFood\tmedium\n"
      "Human1\tHuman Body\teasy\nHuman2\tHuman Body\teasy\nFlag1\tFlag\teasy\nFlag2\tFlag\tmedium\n"
      "n1\tFood\teasy\nn2\tAnimal\teasy\n";

  void SetUp() override {
    root_ = test_support::MakeTempFolder("quizzaro-content");
    Write("classic/categories.tsv",
          "# Category\tNormal\tNew\nAnimal\t1\t1\nFood\t1\t1\nHuman Body\t1\t1\nFlag\t3\t1\n");
    for (size_t i = 0; i < game::kQuestionLanguageCount; ++i) {
      const std::string language(game::kLanguageNames[i]);
      for (const char* category : {"Animal", "Food", "Human Body", "Flag"}) {
        const std::string c = category;
        // "Human Body" gives the ids Human1 and Human2. For a name without a space find returns
        // npos, and substr then takes the whole name.
        const std::string id = c.substr(0, c.find(' '));
        Write("classic/" + language + "/" + c + ".tsv", "# comment\n" + id + "1\tNONE\t" + language +
                                                            " question?\tRight\tWrong A\tWrong B\tWrong C\n\n" + id +
                                                            "2\tNONE\tSecond?\tYes\tNo\tMaybe\tNever\n");
      }
    }
    for (const auto name : game::kLanguageNames) {
      Write("alternate/" + std::string(name) + ".tsv", "n1\tEasy?\tA\tB\tC\tD\nn2\tHarder?\tA\tB\tC\tD\n");
    }
    Write("topics.tsv", std::string(kTopics));
    Write("pictures/flags/fr.webp", "RIFF");
    Write("experts/experts.tsv", kExperts);
    Write("experts/names.tsv", ExpertNames({"Ranger", "Scout", "Doctor", "Professor"}));
    Write("experts/portraits.tsv",
          "Ranger\t1F9DD\telf\nScout\t1F575\tdetective\nDoctor\t1F9D5\tdoctor\nProfessor\t1F474\told man\n");
  }
  void TearDown() override {
    engine::Paths::Reset();
    std::filesystem::remove_all(root_);
  }

  /// names.tsv lines for `names`: each name and its display name "<name> (<language>)" in every language.
  static std::string ExpertNames(const std::vector<std::string>& names) {
    std::string text = "# name\tdisplay names\n";
    for (const std::string& name : names) {
      text += name;
      for (const auto language : game::kLanguageNames) text += "\t" + name + " (" + std::string(language) + ")";
      text += "\n";
    }
    return text;
  }

  // Replaces the whole file and creates its folders first. Binary mode keeps "\n" and "\r\n"
  // exactly as given, and the temporary stream closes at the end of its statement, so a following
  // read sees all the bytes.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  std::vector<content::Problem> Validate() {
    return content::ContentValidator::Validate(content::ContentSource::Read(root_));
  }
  static std::string Joined(const std::vector<content::Problem>& problems) {
    std::string all;
    for (const auto& p : problems) all += p.where + ": " + p.what + "\n";
    return all;
  }
  std::string Unpacked(const std::filesystem::path& assets, const std::string& name) {
    const auto packed = engine::Files::ReadText(assets / (name + ".txt"));
    // ASSERT needs a void function, so a missing file is recorded here and "" is returned.
    EXPECT_TRUE(packed) << name;
    return packed ? game::TextJiami::Decrypt(*packed).value_or("<does not decipher>") : "";
  }

  std::filesystem::path root_;
};
