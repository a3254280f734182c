// The built-in text table and the components that follow the language: the fixed labels, the
// per-language pictures and the change event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <SDL_ttf.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/RichText.h"
#include "engine/text/TtfFonts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/TextFont.h"
#include "game/i18n/multiLangConst.h"
#include "game/i18n/multiLangHanderSprite.h"
#include "game/i18n/multiLangHandler.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"

using namespace engine;
using game::MPlayerPrefs;
using game::multiLangConst;

namespace {

// Tests the built-in label table and the components that follow the language. The table tests take
// English as the reference and compare keys, styles and drawable characters of the other languages
// with it. The component tests build a small scene through FollowsLanguage::Load and then look at
// its labels and pictures, in part after LanguageManager::SetupLanguage has announced a change.
// The stored language is shared state that components read when they start, so a test sets it
// before Load.
constexpr float kDt = 1.0f / 60.0f;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  // English defines which keys the other tests ask for; at() throws if the table has no English
  // column.
  for (const auto& [key, text] : multiLangConst::LangMap().at("English")) keys.push_back(key);
  return keys;
}

/// The words without the tags, and the styles the tags give them.
std::pair<std::string, std::set<std::tuple<bool, uint32_t, int>>> Styled(const std::string& text) {
  std::string plain;
  std::set<std::tuple<bool, uint32_t, int>> styles;
  // The same 40 is passed for every language, so the sizes of the spans can be compared.
  for (const TextSpan& span : RichText::Parse(text, 40)) {
    plain += span.text;
    // Rounds a channel to the nearest byte, 0.5 giving 128, so colours compare as integers and not
    // as floats.
    const auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f); };
    // The colour is packed as red, green, blue, so pure red is 0xFF0000; alpha takes no part.
    // Being a set, it ignores the order and number of spans, which a translation may change with
    // its word order.
    styles.insert({span.hasColor, byte(span.color.r) << 16 | byte(span.color.g) << 8 | byte(span.color.b), span.size});
  }
  return {plain, styles};
}

// --- The table ------------------------------------------------------------------------------------

TEST(BuiltInTable, HoldsEveryKeyInEveryInterfaceLanguageAndNoOther) {
  const auto& table = multiLangConst::LangMap();
  std::set<std::string> languages;
  for (const auto& [language, texts] : table) languages.insert(language);
  // Comparing whole sets catches a missing language as well as an extra one.
  EXPECT_EQ(languages, std::set<std::string>(game::GameCommon::languageList.begin(), game::GameCommon::languageList.end()));
  const std::vector<std::string> keys = Keys();
  // The table spells this key so, and a lookup has to use the same spelling.
  EXPECT_THAT(keys, ::testing::Contains("Epxert"));
  for (const std::string& language : game::GameCommon::languageList) {
    for (const std::string& key : keys) {
      const std::optional<std::string> text = multiLangConst::GetValue(language, key);
      // The presence test comes first, so a missing text is reported instead of dereferenced.
      EXPECT_TRUE(text && !text->empty()) << language << " lacks " << key;
    }
  }
}

TEST(BuiltInTable, EveryTranslationKeepsTheStylesOfTheEnglishText) {
  for (const std::string& key : Keys()) {
    // Safe to dereference, as the key was taken from the English column.
    const auto english = Styled(*multiLangConst::GetValue("English", key));
    for (const std::string& language : game::GameCommon::languageList) {
      // A missing translation is compared as an empty text, which avoids dereferencing an empty
      // optional.
      const auto styled = Styled(multiLangConst::GetValue(language, key).value_or(""));
      EXPECT_EQ(styled.second, english.second) << language << " " << key;
      EXPECT_EQ(styled.first.find('<'), std::string::npos) << "a broken tag shows as text: " << language << " " << key;
    }
  }
}

TEST(BuiltInTable, LooksUpOnlyWhatItHolds) {
  EXPECT_EQ(multiLangConst::GetValue("Dutch", "Language"), "Taal");
  EXPECT_EQ(multiLangConst::GetValue("Arabic", "Yes"), "نعم");
  // Swedish is no interface language; the table has no column for it.
  EXPECT_EQ(multiLangConst::GetValue("Swedish", "Language"), std::nullopt);
  EXPECT_EQ(multiLangConst::GetValue("", "Language"), std::nullopt);
  // Keys match exactly, and a failed lookup returns nothing rather than the key or another
  // language's text.
  EXPECT_EQ(multiLangConst::GetValue("English", "Expert"), std::nullopt);
  // An earlier draft asked French players whether they wanted to stop smoking.
  EXPECT_THAT(*multiLangConst::GetValue("French", "quit"), ::testing::HasSubstr("quitter le jeu"));
}

class BuiltInTableGlyphs : public ::testing::Test {
 protected:
  // The registry is static, so the fonts are registered once for the suite and cleared after it,
  // leaving none behind for later suites.
  static void SetUpTestSuite() { ASSERT_TRUE(FontRegistry::RegisterPackaged(test_support::BuiltAssets())); }
  static void TearDownTestSuite() { FontRegistry::Clear(); }
};

TEST_F(BuiltInTableGlyphs, EveryTextIsDrawnByItsLanguagesFontInBothWeights) {
  for (const std::string& language : game::GameCommon::languageList) {
    const int family = FontRegistry::FamilyIndex(game::TextFont::FamilyFor(language));
    for (bool bold : {false, true}) {
      // One size is enough, because which characters a font provides does not depend on the size.
      TTF_Font* font = TtfFonts::Prepare({family, bold, 16}, Script::Common, false);
      ASSERT_NE(font, nullptr) << language;
      for (const std::string& key : Keys()) {
        // Styled removes the tags first, so only characters that reach the screen are checked, one
        // code point at a time.
        for (char32_t cp : Utf8::Decode(Styled(*multiLangConst::GetValue(language, key)).first)) {
          // SDL_ttf returns 0 when the font has no glyph. The 32-bit call also takes code points
          // above U+FFFF.
          EXPECT_NE(TTF_GlyphIsProvided32(font, cp), 0)
              << language << " " << key << (bold ? " bold" : " regular") << ": U+" << std::hex
              << static_cast<uint32_t>(cp);
        }
      }
    }
  }
}

// --- Components that follow the language ----------------------------------------------------------

// A scene with labels and pictures built by each test; the packaged UI texts.
class FollowsLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts each test with no stored language, which the test without one relies on.
    Store::UseInMemory();
    Paths::SetAssetsDir(test_support::BuiltAssets());
    // Replaces the real sprite lookup: a picture exists when its name is in sprites. The width
    // depends on the name's length, so "Language/Thai/Timeup" with 20 characters is 120 wide and
    // the node's size shows which picture was applied.
    SpriteInfo::SetSizeLookup([this](const std::string& name) -> std::optional<Vec2> {
      if (sprites.count(name) == 0) return std::nullopt;
      return Vec2{static_cast<float>(100 + name.size()), 50.0f};
    });
  }
  // The lookup captures this fixture, so it has to go before the fixture is destroyed.
  void TearDown() override { SpriteInfo::SetSizeLookup(nullptr); }

  void Load(std::function<void(Node& root)> build) {
    SceneManager::ClearRegistry();
    // Captures build by copy, because the registered scene keeps the function after this call has
    // returned.
    SceneManager::Register("Labels", [=](Scene& s) { build(s.root()); });
    SceneManager::LoadScene("Labels");
    // The ticks let the new scene's components start before a test looks at them.
    Engine::Tick(kDt);
    Engine::Tick(kDt);
  }
  // Builds a label with its own text, a font that follows the language and a handler that looks up
  // the key. The given text is what remains when the lookup finds nothing.
  static Text& Label(Node& root, const std::string& name, const std::string& key, const std::string& text) {
    Node& node = root.AddChild(name);
    node.AddComponent<Text>().text = text;
    node.AddComponent<game::TextFont>();
    node.AddComponent<game::multiLangHandler>().LangKey = key;
    return *node.GetComponent<Text>();
  }
  // Does not check for null: the node must be in the loaded scene and carry a Text.
  static Text& Found(const std::string& name) { return *SceneManager::FindNode(name)->GetComponent<Text>(); }

  // Read at each lookup, so a test can add a picture while the scene is running.
  std::set<std::string> sprites;
};

TEST_F(FollowsLanguage, LabelsShowTheTableTextOfTheStoredLanguageOrKeepTheirOwn) {
  MPlayerPrefs::SetLanguage("Dutch");
  Load([](Node& root) {
    Label(root, "Language", "", "editor language");  // the key is the object's name
    Label(root, "Title", "Level", "editor level");
    Label(root, "Other", "nosuchkey", "editor other");
  });
  EXPECT_EQ(Found("Language").text, "Taal");
  // The Dutch word equals the English one, but it differs from "editor level", so the lookup did
  // take place.
  EXPECT_EQ(Found("Title").text, "Level");
  EXPECT_EQ(Found("Other").text, "editor other");
}

TEST_F(FollowsLanguage, WithoutAStoredLanguageLabelsKeepTheirText) {
  Load([](Node& root) { Label(root, "Language", "", "editor"); });
  EXPECT_EQ(Found("Language").text, "editor");
}

TEST_F(FollowsLanguage, AChangeReReadsTheTextsBeforeLabelsFollowWithTheNewFont) {
  MPlayerPrefs::SetLanguage("English");
  // Loads the English texts first, so that a change which announced itself too early would show
  // the old text in the probe.
  game::LanguageService::ReadJsonFiles();
  std::vector<std::string> seen;
  // The probe reads a text inside the event itself and thus records what listeners find at that
  // moment.
  Subscription probe = game::LanguageManager::onLanguageChanged.Subscribe(
      [&](const std::string& language) { seen.push_back(language + ":" + game::LanguageService::GetStringByKey("YOU")); });
  Load([](Node& root) { Label(root, "Quit", "quit", ""); });
  ASSERT_EQ(Found("Quit").text, "Do you really want to quit?");

  game::LanguageManager::SetupLanguage("Korean");
  EXPECT_EQ(MPlayerPrefs::GetLanguage(), "Korean");
  EXPECT_EQ(seen, (std::vector<std::string>{"Korean:" + game::LanguageService::GetFromFile("common", "YOU", "?")}));
  // Rules out that the comparison above held only because both texts were empty.
  EXPECT_NE(seen[0], "Korean:");
  EXPECT_EQ(Found("Quit").text, *multiLangConst::GetValue("Korean", "quit"));
  EXPECT_EQ(Found("Quit").font, game::TextFont::FamilyFor("Korean"));
}

TEST_F(FollowsLanguage, TheSameLanguageAgainKeepsTheStoreAndStillAnnounces) {
  MPlayerPrefs::SetLanguage("German");
  game::LanguageService::ReadJsonFiles();
  // A marker placed in memory only; finding it afterwards shows that the texts were not read
  // again.
  game::LanguageService::Strings["probe"] = "kept";
  int announced = 0;
  Subscription probe = game::LanguageManager::onLanguageChanged.Subscribe([&](const std::string&) { ++announced; });
  game::LanguageManager::SetupLanguage("German");
  EXPECT_EQ(game::LanguageService::GetStringByKey("probe"), "kept");
  // Listeners are still called, exactly once, although the language stayed the same.
  EXPECT_EQ(announced, 1);
}

TEST_F(FollowsLanguage, TheManagerAnnouncesTheStoredLanguageWhenItStarts) {
  MPlayerPrefs::SetLanguage("Hindi");
  std::vector<std::string> seen;
  // Subscribed before Load, because the manager announces while the scene starts and nothing here
  // calls SetupLanguage.
  Subscription probe =
      game::LanguageManager::onLanguageChanged.Subscribe([&](const std::string& language) { seen.push_back(language); });
  Load([](Node& root) { root.AddChild("LanguageManager").AddComponent<game::LanguageManager>(); });
  EXPECT_EQ(seen, (std::vector<std::string>{"Hindi"}));
}

TEST_F(FollowsLanguage, ADestroyedLabelNoLongerListens) {
  Load([](Node& root) { Label(root, "Language", "", "x"); });
  // The count is compared with itself before the removal, so other subscribers do not disturb the
  // result.
  const size_t with = game::LanguageManager::onLanguageChanged.SubscriberCount();
  Node::Destroy(SceneManager::FindNode("Language"));
  Engine::Tick(kDt);
  EXPECT_EQ(game::LanguageManager::onLanguageChanged.SubscriberCount(), with - 1);
  game::LanguageManager::SetupLanguage("Czech");  // must not reach the dead label
}

struct PictureCase {
  // Doubles as the gtest case name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* language;
  // Appended to "Language/" and the language, hence the leading slash: Thai with "/Timeup" gives
  // "Language/Thai/Timeup". An empty key leaves the choice to the fields.
  const char* key;
  std::vector<std::string> packaged;
  /// The builder set the English and German pictures.
  bool fields;
  const char* expected;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureChoice : public FollowsLanguage, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureChoice, TakesThePackagedPictureElseTheLanguagesElseTheEnglishOne) {
  const PictureCase& c = GetParam();
  // Filled before Load, because the picture is chosen while the scene starts.
  sprites.insert(c.packaged.begin(), c.packaged.end());
  MPlayerPrefs::SetLanguage(c.language);
  // Copied into locals so that the scene function can hold them by value.
  const std::string key = c.key;
  const bool fields = c.fields;
  Load([key, fields](Node& root) {
    Node& node = root.AddChild("Picture");
    node.AddComponent<Image>().sprite = "editor";
    auto& picture = node.AddComponent<game::multiLangHanderSprite>();
    picture.key = key;
    // Leaves the language fields unset, so only packaged pictures or the node's own remain.
    if (!fields) return;
    picture.English = "pictures/english";
    picture.German = "pictures/german";
  });
  Node* node = SceneManager::FindNode("Picture");
  EXPECT_EQ(node->GetComponent<Image>()->sprite, c.expected);
  // The pictures named by the fields are not in sprites and have no known size, so the width is
  // checked only for packaged ones.
  if (sprites.count(c.expected)) {
    EXPECT_EQ(node->rect().sizeDelta.x, static_cast<float>(100 + std::string(c.expected).size()));
  }
}

// The cases walk down the order of choice: the language's packaged picture, its field, the English
// field, the packaged English picture, then the node's own. The last case packages
// "Language/German", the bare path an empty key would give, and still expects the field.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureChoice,
    ::testing::Values(
        PictureCase{"PackagedForTheLanguage", "Thai", "/Timeup", {"Language/Thai/Timeup", "Language/English/Timeup"},
                    true, "Language/Thai/Timeup"},
        PictureCase{"FieldOfTheLanguage", "German", "/Timeup", {"Language/English/Timeup"}, true, "pictures/german"},
        PictureCase{"OtherLanguagesTakeTheEnglishField", "Hungarian", "/Timeup", {"Language/English/Timeup"}, true,
                    "pictures/english"},
        PictureCase{"NoFieldTakesPackagedEnglish", "Thai", "/Timeup", {"Language/English/Timeup"}, false,
                    "Language/English/Timeup"},
        PictureCase{"NothingFitsKeepsItsOwn", "Thai", "/Timeup", {}, false, "editor"},
        PictureCase{"WithoutKeyTheFieldDecides", "German", "", {"Language/German"}, true, "pictures/german"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FollowsLanguage, APictureFollowsTheChangeAndKeepsItsOwnWhenNothingFits) {
  sprites = {"Language/Spanish/good"};
  MPlayerPrefs::SetLanguage("Spanish");
  Load([](Node& root) {
    Node& node = root.AddChild("Picture");
    node.AddComponent<Image>().sprite = "editor";
    node.AddComponent<game::multiLangHanderSprite>().key = "/good";
  });
  // The pointer stays usable through the changes below, since they update the same scene and do
  // not load a new one.
  Image* image = SceneManager::FindNode("Picture")->GetComponent<Image>();
  EXPECT_EQ(image->sprite, "Language/Spanish/good");
  game::LanguageManager::SetupLanguage("Polish");
  EXPECT_EQ(image->sprite, "Language/Spanish/good") << "no Polish, no English picture: it stays";
  sprites.insert("Language/Polish/good");
  // Polish is already the stored language, but the repeated announcement makes the picture choose
  // again and find the new sprite.
  game::LanguageManager::SetupLanguage("Polish");
  EXPECT_EQ(image->sprite, "Language/Polish/good");
}

}  // namespace
