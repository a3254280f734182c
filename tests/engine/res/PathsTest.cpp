/*
 * Checks how names are joined to a base folder and how the data and assets folders are chosen: set
 * in code, given on the command line, or taken from XDG_DATA_HOME, HOME and the program's own
 * folder. Paths keeps its settings in static state, so Reset is what brings the defaults back
 * within a test.
 */
#include "engine/res/Paths.h"

#include <gtest/gtest.h>

#include "ResTestFolder.h"

namespace fs = std::filesystem;
using engine::Paths;

namespace {

using PathsTest = ResTestFolder;

TEST_F(PathsTest, InsideKeepsPlainRelativePathsAndRefusesEscapes) {
  const fs::path base = "/base";
  EXPECT_EQ(Paths::Inside(base, "a"), fs::path("/base/a"));
  EXPECT_EQ(Paths::Inside(base, "Picture/q12.webp"), fs::path("/base/Picture/q12.webp"));
  EXPECT_EQ(Paths::Inside(base, "English/Normal/category"), fs::path("/base/English/Normal/category"));
  // Dots inside a longer name are ordinary characters, so searching for ".." anywhere in the text
  // would refuse too much.
  EXPECT_EQ(Paths::Inside(base, "..a/b..."), fs::path("/base/..a/b..."));

  // "a/.." is refused although it leads only to the base itself. The last entry passes its length,
  // since otherwise the string would end at the zero byte and become the accepted name "a".
  const std::string refused[] = {"",     "/etc/passwd", "../x", "a/../../x", "a/..", "..",  ".",
                                 "a/./b", "a//b",       "a/",   "a\\b",      "..\\x", std::string("a\0b", 3)};
  for (const auto& name : refused) {
    EXPECT_FALSE(Paths::Inside(base, name).has_value()) << name;
  }
}

struct DataDirCase {
  const char* label;
  std::optional<std::string> xdg;  // relative to the test folder when not absolute
  bool xdgAbsolute;
  std::string expectedUnderRoot;
};

TEST_F(PathsTest, DefaultDataDirFollowsXdgThenHome) {
  const DataDirCase cases[] = {
      {"XDG set", "xdg", true, "xdg/quizzaro"},
      {"XDG relative is ignored", "relative/xdg", false, "home/.local/share/quizzaro"},
      {"XDG empty", "", false, "home/.local/share/quizzaro"},
      {"XDG unset", std::nullopt, false, "home/.local/share/quizzaro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetEnv("HOME", (root / "home").string());
    // Only the absolute case gets the test folder put in front. The relative and empty values go
    // in unchanged, and nullopt removes the variable.
    SetEnv("XDG_DATA_HOME", c.xdg && c.xdgAbsolute ? std::optional((root / *c.xdg).string()) : c.xdg);
    const fs::path expected = root / c.expectedUnderRoot;
    EXPECT_EQ(Paths::DefaultDataDir(), expected);
    EXPECT_EQ(Paths::DataDir(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
  }
}

TEST_F(PathsTest, SetFoldersOverrideDefaultsUntilReset) {
  SetEnv("XDG_DATA_HOME", (root / "xdg").string());
  Paths::SetDataDir(root / "data");
  Paths::SetAssetsDir(root / "pack");
  EXPECT_EQ(Paths::DataDir(), root / "data");
  EXPECT_TRUE(fs::is_directory(root / "data"));
  EXPECT_EQ(Paths::AssetsDir(), root / "pack");
  EXPECT_EQ(Paths::ReadOnlyFilesDir(), root / "pack" / "StreamingAssets");

  Paths::Reset();
  // XDG_DATA_HOME is still set here, so the default lies inside the test folder.
  EXPECT_EQ(Paths::DataDir(), root / "xdg" / "quizzaro");
  EXPECT_EQ(Paths::AssetsDir(), Paths::ExecutableDir() / "assets");
}

TEST_F(PathsTest, ExecutableDirHoldsThisTestProgram) {
  EXPECT_TRUE(fs::exists(Paths::ExecutableDir() / "engine_res_tests"));
}

TEST_F(PathsTest, CommandLineSetsBothFoldersAndIgnoresOtherArguments) {
  const std::string assets = (root / "a").string(), data = (root / "d").string();
  const char* argv[] = {"quizzaro", "--headless", "--assets", assets.c_str(), "--seed", "4", "--data-dir", data.c_str()};
  Paths::ApplyCommandLine(8, argv);
  EXPECT_EQ(Paths::AssetsDir(), root / "a");
  EXPECT_EQ(Paths::DataDir(), root / "d");

  Paths::Reset();
  const char* dangling[] = {"quizzaro", "--data-dir"};
  // A flag with no value after it must be ignored without reading past the end of the array.
  Paths::ApplyCommandLine(2, dangling);
  // Set before DataDir is asked, so that the default does not fall in the user's own data folder.
  SetEnv("XDG_DATA_HOME", (root / "xdg").string());
  EXPECT_EQ(Paths::DataDir(), root / "xdg" / "quizzaro");
}

}  // namespace
