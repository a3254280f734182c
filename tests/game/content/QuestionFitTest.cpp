// Every shipped question and answer fits the level screen in its language: laid out with the packaged
// fonts at the sizes and widths the level screen gives them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "game/i18n/TextFont.h"
#include "game/play/classic/LevelPieces.h"
#include "game/state/GameCommon.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// The level screen's question panel and option buttons, in canvas units (pixels at the design size).
constexpr int kQuestionSize = 48;
constexpr int kQuestionWidth = 940;
constexpr size_t kQuestionLines = 4;
constexpr int kAnswerSize = game::kOptionFontSize;
constexpr int kAnswerWidth = static_cast<int>(game::kOptionLabelWidth);
constexpr size_t kAnswerLines = 2;

std::vector<std::vector<std::string>> ReadRecords(const fs::path& file) {
  std::vector<std::vector<std::string>> records;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream s(line);
    std::string field;
    while (std::getline(s, field, '\t')) fields.push_back(field);
    records.push_back(std::move(fields));
  }
  return records;
}

size_t Lines(const std::string& font, int size, int width, const std::string& text) {
  return engine::TextLayout::Build({text, font, size, true, false, width, engine::TextAlign::Center}).lines.size();
}

class QuestionFitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(engine::FontRegistry::RegisterPackaged(test_support::BuiltAssets()));
  }
  static fs::path Content() {
    return fs::path(test_support::SourceDir()) / "content";
  }
  // Checks one file; `question` is the index of the question field (answers follow it).
  static void Check(const std::string& language, const fs::path& file, size_t question) {
    const std::string font = game::TextFont::FamilyFor(language);
    for (const auto& r : ReadRecords(file)) {
      ASSERT_GE(r.size(), question + 5) << file;
      EXPECT_LE(Lines(font, kQuestionSize, kQuestionWidth, r[question]), kQuestionLines)
          << language << " " << r[0] << ": " << r[question];
      for (size_t a = question + 1; a < question + 5; ++a) {
        EXPECT_LE(Lines(font, kAnswerSize, kAnswerWidth, r[a]), kAnswerLines) << language << " " << r[0] << ": " << r[a];
      }
    }
  }
};

TEST_F(QuestionFitTest, AlternateListsOfEveryLanguage) {
  for (const std::string& language : game::GameCommon::languageList) {
    Check(language, Content() / "alternate" / (language + ".tsv"), 1);
  }
}

TEST_F(QuestionFitTest, ClassicBanksOfTheQuestionLanguages) {
  for (size_t i = 0; i < game::GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = game::GameCommon::languageList[i];
    for (const auto& entry : fs::directory_iterator(Content() / "classic" / language)) {
      Check(language, entry.path(), 2);
    }
  }
}

}  // namespace
