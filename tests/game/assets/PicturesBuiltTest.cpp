// The pictures the content asks for exist in the built assets and decode: question pictures of the
// classic banks, the flag of every named country, the icon of every category. Reads the sources
// under QUIZZARO_SOURCE_DIR and the build under QUIZZARO_BINARY_DIR (run after a full build).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/SpriteCache.h"
#include "engine/res/Paths.h"
#include "game/content/GameData.h"

namespace fs = std::filesystem;

namespace {

// Data rows of an authored TSV file: '#' comments and blank lines dropped, split at tabs.
std::vector<std::vector<std::string>> Rows(const fs::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    rows.push_back(std::move(fields));
  }
  return rows;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& n : names) text += "\n  " + n;
  return text;
}

class PicturesBuilt : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("QUIZZARO_SOURCE_DIR");
    const char* binary = std::getenv("QUIZZARO_BINARY_DIR");
    ASSERT_TRUE(source && binary) << "QUIZZARO_SOURCE_DIR and QUIZZARO_BINARY_DIR must be set";
    sourceDir_ = source;
    assetsDir_ = fs::path(binary) / "assets";
    engine::Paths::SetAssetsDir(assetsDir_);
  }
  void TearDown() override { engine::Paths::Reset(); }

  /// The names among `names` whose question picture is missing or does not decode.
  static std::vector<std::string> UnusablePictures(const std::set<std::string>& names) {
    std::vector<std::string> bad;
    for (const auto& name : names) {
      const auto file = engine::Paths::Inside(engine::Paths::ReadOnlyFilesDir() / "Picture", name + ".webp");
      SDL_Surface* surface = file ? IMG_Load(file->string().c_str()) : nullptr;
      if (!surface || surface->w == 0 || surface->h == 0) bad.push_back(name);
      if (surface) SDL_FreeSurface(surface);
    }
    return bad;
  }

  fs::path sourceDir_;
  fs::path assetsDir_;
};

TEST_F(PicturesBuilt, EveryPictureOfTheClassicBanksIsBuilt) {
  std::set<std::string> names;
  for (const auto& language : fs::directory_iterator(sourceDir_ / "content/classic")) {
    if (!language.is_directory()) continue;
    for (const auto& bank : fs::directory_iterator(language.path())) {
      for (const auto& row : Rows(bank.path())) {
        if (row.size() > 1 && row[1] != "NONE") names.insert(row[1]);
      }
    }
  }
  ASSERT_FALSE(names.empty()) << "no bank names a picture; the banks were not found";
  const auto bad = UnusablePictures(names);
  EXPECT_TRUE(bad.empty()) << "pictures missing or unreadable:" << Listed(bad);
}

TEST_F(PicturesBuilt, EveryNamedCountryHasItsFlag) {
  const auto rows = Rows(sourceDir_ / "assets/third_party/country-names/countries.tsv");
  ASSERT_GT(rows.size(), 1u);
  std::set<std::string> names;
  for (size_t i = 1; i < rows.size(); ++i) names.insert("flag/" + rows[i][0]);  // row 0 is the header
  const auto bad = UnusablePictures(names);
  EXPECT_TRUE(bad.empty()) << "flags missing or unreadable:" << Listed(bad);
}

TEST_F(PicturesBuilt, EveryCategoryHasItsIcon) {
  engine::SpriteCache sprites(assetsDir_.string(), nullptr);
  const auto rows = Rows(sourceDir_ / "content/classic/categories.tsv");
  ASSERT_FALSE(rows.empty());
  std::vector<std::string> bad;
  for (const auto& row : rows) {
    const std::string sprite = game::GameData::GetCategoryIcon(row[0]);
    if (!sprites.Size(sprite)) bad.push_back(sprite);
  }
  EXPECT_TRUE(bad.empty()) << "category icons missing or unreadable:" << Listed(bad);
}

}  // namespace
