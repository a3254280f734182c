/*
 * Checks that resource names resolve to files under the assets folder, that absent or escaping
 * names give nothing, and that files are replaced as a whole. SetUp writes a small assets tree
 * with Files, and Resources then reads it back through the folder set in Paths.
 */
#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include "ResTestFolder.h"
#include "engine/res/Files.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::Resources;

namespace {

class ResourcesTest : public ResTestFolder {
 protected:
  void SetUp() override {
    // The base has to run first, as it creates root and resets Paths, which would undo
    // SetAssetsDir.
    ResTestFolder::SetUp();
    assets = root / "assets";
    engine::Paths::SetAssetsDir(assets);
    ASSERT_TRUE(Files::WriteAtomically(assets / "English/Normal/category.txt", kCategory));
    ASSERT_TRUE(Files::WriteAtomically(assets / "NewGameplay/German.bytes", std::string("\0\x01\xff", 3)));
    // This file really exists outside the assets folder, so an escaping name is refused for its
    // form and not because nothing is there.
    ASSERT_TRUE(Files::WriteAtomically(root / "secret.txt", "outside"));
    fs::create_directories(assets / "Folder.txt");
  }
  // Mixed line endings and a non-ASCII letter show that the text comes back byte for byte.
  static constexpr const char* kCategory = "Science  1\r\nHistoire  3\nÄrger  2\n";
  fs::path assets;
};

TEST_F(ResourcesTest, NamesResolveUnderTheAssetsFolderWithTheirExtension) {
  EXPECT_EQ(Resources::Resolve("English/Normal/category"), assets / "English/Normal/category.txt");
  EXPECT_EQ(Resources::Resolve("NewGameplay/German", ".bytes"), assets / "NewGameplay/German.bytes");
  EXPECT_EQ(Resources::ReadText("English/Normal/category"), kCategory);
  EXPECT_EQ(Resources::ReadBytes("NewGameplay/German", ".bytes"), (std::vector<uint8_t>{0, 1, 0xff}));
  EXPECT_TRUE(Resources::Exists("English/Normal/category"));
  EXPECT_TRUE(Resources::Exists("NewGameplay/German", ".bytes"));
}

TEST_F(ResourcesTest, MissingOrNonFileResourcesAreAbsent) {
  // "Folder" resolves to a directory named Folder.txt, and "NewGameplay/German" exists only with
  // the .bytes extension, not the default .txt.
  for (const char* name : {"English/Normal/missing", "English/Normal", "Folder", "NewGameplay/German"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Resources::Exists(name));
    EXPECT_FALSE(Resources::ReadText(name).has_value());
  }
}

TEST_F(ResourcesTest, NamesThatEscapeTheFolderAreRefusedEvenWhenTheFileExists) {
  const std::string escapes[] = {"../secret", (root / "secret").string(), "English/../../secret", "..\\secret",
                                 "English//Normal/category"};
  for (const auto& name : escapes) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Resources::Resolve(name).has_value());
    EXPECT_FALSE(Resources::Exists(name));
    EXPECT_FALSE(Resources::ReadText(name).has_value());
    EXPECT_FALSE(Resources::ReadBytes(name).has_value());
  }
}

TEST_F(ResourcesTest, AtomicWriteReplacesWholeContentAndLeavesNoTemporary) {
  const fs::path card = root / "data/experts/Einstein";
  // The folders above the card do not exist yet, so the write has to create them. The first text
  // is the longer one, so writing over it in place would leave its tail behind.
  ASSERT_TRUE(Files::WriteAtomically(card, "first version, longer"));
  ASSERT_TRUE(Files::WriteAtomically(card, "second"));
  EXPECT_EQ(Files::ReadText(card), "second");
  // Counts the entries in the card's folder, where a leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(card.parent_path()), fs::directory_iterator()), 1);
  // A parent that is a file cannot hold it.
  EXPECT_FALSE(Files::WriteAtomically(card / "child", "x"));
  EXPECT_EQ(Files::ReadText(card), "second");
}

}  // namespace
