// What the promotion server sends, read as untrusted: the one gate from names to file names, the
// configuration's types and bounds, and the tile package's picture caps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "game/promo/CacheFileName.h"
#include "game/promo/PushConfig.h"
#include "game/promo/PushPackage.h"
#include "support/ImageBombs.h"

namespace {

// A name that passes comes back unchanged and is never repaired; one that fails gives an empty
// optional.
TEST(CacheFileName, OnlyPlainNamesBecomeFileNames) {
  for (const char* good : {"app.quizzaro", "com.maker.quiz_2", "a-b", "A9", "x.tmpl"}) {
    EXPECT_EQ(game::CacheFileName(good), std::optional<std::string>(good)) << good;
  }
  // The explicit length 3 keeps the zero byte inside the string, where a plain literal would end
  // at "a". "a.tmp" is refused although "x.tmpl" passes above, so the ending has to match in full.
  // "a..b" shows that two dots are refused in the middle of a name too.
  for (const std::string& bad :
       std::vector<std::string>{"", "../../x", "..", ".", "/etc/passwd", "a/b", "a\\b", "a..b", ".hidden", "-rf", "a b",
                                "a\nb", std::string("a\0b", 3), "a.tmp", "caf\xc3\xa9", std::string(129, 'a')}) {
    EXPECT_FALSE(game::CacheFileName(bad)) << bad;
  }
  // 128 characters is the longest accepted length; the list above refuses 129.
  EXPECT_TRUE(game::CacheFileName(std::string(128, 'a')));
}

TEST(PushConfig, ReadsTheDocumentAndKeepsDefaultsForAbsentMembers) {
  const auto config = game::ReadPushConfig(
      R"({"PushList": [{"packageName": "app.one", "assetSize": 1200, "PushMode_Install": true}, {"packageName": "app.two"}],
          "PanelSetting": {"PanelHeight": 280, "ItemWidth": 200}, "minPushCount": 2, "PushMode_random": true})");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->PushList.size(), 2u);
  EXPECT_EQ(config->PushList[0].packageName, "app.one");
  EXPECT_EQ(config->PushList[0].assetSize, 1200.0f);
  EXPECT_TRUE(config->PushList[0].PushMode_Install);
  EXPECT_EQ(config->PushList[1].assetSize, 0.0f);
  EXPECT_EQ(config->panelSetting.PanelHeight, 280.0f);
  EXPECT_EQ(config->panelSetting.ItemWidth, 200.0f);
  // Compared with a default-built PanelSetting, so the test holds no copy of the default and
  // survives a change to it.
  EXPECT_EQ(config->panelSetting.ItemHeight, game::PanelSetting{}.ItemHeight);
  EXPECT_EQ(config->minPushCount, 2);
  EXPECT_TRUE(config->PushMode_random);
  EXPECT_FALSE(config->PushMode_Install);
}

TEST(PushConfig, IgnoresDocumentsOfTheWrongShapeOrAbsurdSizes) {
  std::string manyApps = R"({"PushList": [)";
  // The loop runs from 0 to 64 inclusive and so makes 65 entries. Their names app.n0 to app.n64
  // are valid and distinct, which leaves their number as the reason for refusal.
  for (int i = 0; i <= 64; ++i) manyApps += std::string(i ? "," : "") + R"({"packageName": "app.n)" + std::to_string(i) + R"("})";
  manyApps += "]}";
  // One bad member refuses the whole document; the entry is not skipped or given a default. Types
  // are strict as well: 1 is no boolean and "10" is no number. The last text is valid JSON behind
  // blanks, kMaxBytes + 2 bytes long, so its length alone is at fault.
  for (const std::string& bad : std::vector<std::string>{
           "", "not json", "[]", R"({"PushList": {}})", R"({"PushList": ["app.one"]})",
           R"({"PushList": [{"assetSize": 10}]})", R"({"PushList": [{"packageName": 7}]})",
           R"({"PushList": [{"packageName": "../../x"}]})", R"({"PushList": [{"packageName": "app", "assetSize": "10"}]})",
           R"({"PushList": [{"packageName": "app", "assetSize": -1}]})",
           R"({"PushList": [{"packageName": "app", "assetSize": 1e12}]})",
           R"({"PushList": [{"packageName": "app", "PushMode_Install": 1}]})", R"({"minPushCount": 2.5})",
           R"({"minPushCount": -1})", R"({"minPushCount": 1000})", R"({"PushMode_random": "yes"})",
           R"({"PanelSetting": [300]})", R"({"PanelSetting": {"PanelHeight": 1e9}})",
           R"({"PanelSetting": {"ItemWidth": -5}})", manyApps,
           std::string(game::PushConfig::kMaxBytes, ' ') + "{}"}) {
    EXPECT_FALSE(game::ReadPushConfig(bad)) << bad.substr(0, 80);
  }
}

// Wraps one picture as a well-formed package, so a refusal must come from the picture or from what
// is appended.
std::string PackageOf(const std::vector<uint8_t>& picture) {
  return R"({"Assets": [{"Picture": ")" + engine::Base64::Encode(picture) + R"("}]})";
}

TEST(PushPackage, GivesTheFirstPictureOnlyWithinThePictureCaps) {
  const std::vector<uint8_t> small = test_support::PngClaiming(64, 64);
  const auto first = game::ReadPushPackage(R"({"Assets": [{"Picture": ")" + engine::Base64::Encode(small) +
                                           R"("}, {"Picture": "bGF0ZXI="}]})");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, small) << "the first asset is the tile; later ones are ignored";
  // The pictures from PngClaiming and WebPClaiming state their size in a few bytes, so the caps
  // have to work on the claimed size. 16384 x 2 is just 32768 pixels, which covers a picture that
  // is very wide but small in area. The last package is the good one with blanks that push it past
  // kMaxPackageBytes.
  for (const std::string& bad : std::vector<std::string>{
           "", "{}", R"({"Assets": []})", R"({"Assets": "x"})", R"({"Assets": [{"Picture": 5}]})",
           R"({"Assets": [{"Picture": "not base64!"}]})", R"({"Assets": [{"Picture": "aGVsbG8="}]})",
           PackageOf(test_support::PngClaiming(100000, 100000)), PackageOf(test_support::WebPClaiming(16384, 2)),
           PackageOf(small) + std::string(game::PushConfig::kMaxPackageBytes, ' ')}) {
    EXPECT_FALSE(game::ReadPushPackage(bad)) << bad.substr(0, 80);
  }
}

}  // namespace
