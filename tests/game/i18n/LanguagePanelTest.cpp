// The language panel on the real start screens: what a choice stores, which start screen reloads in
// which play and theme, the mark of the current language, and that every language's name fits its
// entry and is drawn by its own font.
#include <gtest/gtest.h>

#include <ostream>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TtfFonts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/daily/DailyDays.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/TextFont.h"
#include "game/i18n/ToggleGroupManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"
#include "tests/game/shell/PanelTestScene.h"
#include "tests/support/TestPaths.h"
#include "support/VirtualTime.h"

using namespace engine;
using game::MPlayerPrefs;
using game::ToggleGroupManager;

namespace {

using test_support::Frames;
using test_support::RunFor;
// Seconds of virtual time BootAndOpen runs after asking for a start screen. It must outlast the
// scene switch and the screen's entrance, because the panel is opened straight afterwards.
constexpr double kIntroTime = 4.0;
/// Closing, loading and opening of the scene switcher, with room to spare.
constexpr double kReloadTime = 2.0;
// Marks a case that leaves the "NewGameTest" preference unset, which is a different state from
// storing group 0.
constexpr int kNoExperiment = -1;

/// The packaged text of `key` in `language`, read from the sources the build copies.
/// The UI text files a language ships: the service must have loaded every one of them.
size_t SourceFiles(const std::string& language) {
  // Counts the .json entries lying directly in the folder; subfolders are not entered, and a
  // missing folder throws.
  size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test_support::SourceDir() + "/assets/localization/" + language))
    n += entry.path().extension() == ".json" ? 1 : 0;
  return n;
}

// Parsing runs with exceptions off, so a missing file, broken JSON or an absent key all give an
// empty string. A caller that compares against the result should first make sure it is not empty.
std::string SourceText(const std::string& language, const std::string& key) {
  std::ifstream in(test_support::SourceDir() + "/assets/localization/" + language + "/common.json");
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  return doc.is_object() && doc.contains(key) ? doc[key].get<std::string>() : std::string();
}

// The boot scene carries the switcher and the audio manager; the four start screens are the real ones.
class LanguagePanelTest : public ::testing::Test {
 protected:
  // The in-memory store has to be in place before the first preference is written. The registry is
  // emptied before the game's scenes are registered, so builders left by an earlier test cannot
  // linger.
  void SetUp() override {
    Store::UseInMemory();
    // Signed in today, so the start screens open without the daily reward in front.
    game::MPlayerPrefs::SetString(game::DailyDays::kDate, game::TolerantDate::Write(game::TolerantDate::Now()));
    Input::Reset();
    Paths::SetAssetsDir(test_support::BuiltAssets());
    Audio::Begin(AudioOutput::Silent, test_support::BuiltAssets());
    // The backend and the fixture share one vector, so clips are counted by reading and clearing
    // it in place; replacing the pointer in the fixture would cut the link.
    Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
    SceneManager::ClearRegistry();
    game::RegisterGameScenes();
    panel_test::RegisterBootStandIn();
    // Records each scene name the switcher reports. Booting may add entries too, so tests that
    // check `loads` clear it after BootAndOpen.
    subs.push_back(game::CutAnim::onEndAnimStart.Subscribe([this](const std::string& name) { loads.push_back(name); }));
    subs.push_back(game::LanguageManager::onLanguageChanged.Subscribe(
        [this](const std::string& language) { announced.push_back(language); }));
  }
  void TearDown() override {
    Input::Reset();
    Audio::End();
  }

  /// Stored state of an installed player, then boot into `first` and open the panel as the settings do.
  void BootAndOpen(const std::string& first, const std::string& language = "English") {
    // The language is stored before ReadJsonFiles, which takes no argument, and before any screen
    // is built. "Loading" then gets one frame, so that the switcher and audio manager exist when
    // the start screen comes up.
    MPlayerPrefs::SetLanguage(language);
    game::LanguageService::ReadJsonFiles();
    SceneManager::LoadScene("Loading");
    Frames(1);
    SceneManager::LoadScene(first);
    RunFor(kIntroTime);
    // A fatal assertion leaves just this helper, not the calling test. If the scene is wrong,
    // Open() is skipped and `panel` stays null.
    ASSERT_EQ(SceneManager::ActiveSceneName(), first);
    Open();
  }
  // Also used to open the panel a second time within a test. `panel` is set nowhere else, so after
  // a scene change call this again before touching it.
  void Open() {
    ASSERT_NE(game::PanelManager::single, nullptr);
    game::PanelManager::single->OpenLanguagePanel(game::PanelManager::kDuration);
    RunFor(0.5);
    panel = ToggleGroupManager::single;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->node().activeInHierarchy());
    // Drops the sounds of booting and opening, so Clicks() counts from the open panel onwards.
    clips->clear();
  }
  // Sends a tap to the centre of the node's world bounds rather than calling its handler, so the
  // input path is tested as well. The one frame lets the panel react before the test looks.
  void Tap(const std::string& pathInPanel) {
    Node* node = panel->node().Find(pathInPanel);
    ASSERT_NE(node, nullptr) << pathInPanel;
    Input::Tap(node->WorldBounds().Center());
    Frames(1);
  }
  void Choose(const std::string& language) { Tap("Content/" + language); }
  int Clicks() const {
    int n = 0;
    for (const std::string& clip : *clips) n += clip == "click" ? 1 : 0;
    return n;
  }
  // Names the switched-on entries in the order of `langs`. Returning a list instead of a single
  // name makes a missing or doubled mark show up as a mismatch.
  std::vector<std::string> Marked() const {
    std::vector<std::string> on;
    for (Toggle* t : panel->langs) {
      if (t->isOn()) on.push_back(t->node().name());
    }
    return on;
  }
  // A missing label gives a readable marker instead of a crash, and the marker differs from any
  // real text in the comparison.
  static std::string PlayLabel() {
    Node* label = SceneManager::FindNode("Canvas/PlayBtn/Button/Label");
    return label ? label->GetComponent<Text>()->text : std::string("<no label>");
  }

  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  std::vector<Subscription> subs;
  std::vector<std::string> loads;
  std::vector<std::string> announced;
  ToggleGroupManager* panel = nullptr;
};

// --- Confirming a new language --------------------------------------------------------------------

struct ReloadCase {
  const char* name;
  // Start screen to boot into; a trailing '2' also makes the test store theme 1 instead of 0.
  const char* start;
  /// "NewGameTest" group, or kNoExperiment for an install from before the experiment.
  int group;
  const char* expected;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

class LanguageReload : public LanguagePanelTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(LanguageReload, StoresReadsAnnouncesOnceAndReloadsTheStartScreenOfThePlayAndTheme) {
  const ReloadCase& c = GetParam();
  const std::string start = c.start;
  // "Start2" and "NewStart2" end in '2' and store 1; "Start" and "NewStart" store 0. Theme and
  // group are stored before booting, so the screen comes up with them.
  MPlayerPrefs::SetInt("ThemeType", start.back() == '2' ? 1 : 0);
  if (c.group != kNoExperiment) MPlayerPrefs::SetInt("NewGameTest", c.group);
  // Seeds a category so that the later check for an empty string proves the confirmation cleared
  // it.
  MPlayerPrefs::SetString("TheLastestCategory", "Animal");
  BootAndOpen(start);
  const std::string englishPlay = PlayLabel();
  // Forgets the loads of the boot, leaving the reload as the one entry expected below.
  loads.clear();

  Choose("German");
  EXPECT_EQ(MPlayerPrefs::GetLanguage(), "English") << "a mark alone stores nothing";
  Tap("Ok");
  EXPECT_EQ(MPlayerPrefs::GetLanguage(), "German");
  EXPECT_EQ(MPlayerPrefs::GetString("TheLastestCategory"), "");
  // Checked before the reload has run: storing, clearing the category and announcing all happen
  // within the frame of the tap on "Ok".
  EXPECT_EQ(announced, (std::vector<std::string>{"German"}));
  RunFor(kReloadTime);

  EXPECT_EQ(loads, (std::vector<std::string>{c.expected}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.expected);
  const std::string germanPlay = SourceText("German", "home_play");
  // Without this guard an unreadable source file would give an empty text, which differs from the
  // English one and would blur what the next checks prove.
  ASSERT_FALSE(germanPlay.empty());
  EXPECT_NE(germanPlay, englishPlay);
  EXPECT_EQ(PlayLabel(), germanPlay);
  EXPECT_EQ(announced.size(), 1u) << "the reloaded screen announces nothing more";
}

// The name becomes part of the gtest test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Plays, LanguageReload,
    ::testing::Values(ReloadCase{"ClassicInstall", "Start", kNoExperiment, "Start"},
                      ReloadCase{"ClassicInstallTheme2", "Start2", kNoExperiment, "Start2"},
                      ReloadCase{"DefaultGroup", "Start", 0, "Start"},
                      // The classic panel follows the player's play: the experiment's group goes to "NewStart".
                      ReloadCase{"TestGroupFromClassicScreen", "Start2", 1, "NewStart2"},
                      ReloadCase{"AlternatePanel", "NewStart", 1, "NewStart"},
                      // The alternate panel always reloads the alternate start screen.
                      ReloadCase{"AlternatePanelWithoutExperiment", "NewStart2", kNoExperiment, "NewStart2"}),
    [](const auto& param) { return std::string(param.param.name); });

// The twelve languages without classic content are the alternate play's: each reloads the alternate
// start screen with its own texts.
class AlternateOnlyLanguage : public LanguagePanelTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(AlternateOnlyLanguage, ReloadsTheAlternateStartInThatLanguage) {
  // The parameter is an index into kLanguageNames, so a language added at the end of that table is
  // covered without a change here.
  const std::string language(game::kLanguageNames[GetParam()]);
  MPlayerPrefs::SetInt("ThemeType", 1);
  MPlayerPrefs::SetInt("NewGameTest", 1);
  BootAndOpen("NewStart2");
  Choose(language);
  Tap("Ok");
  RunFor(kReloadTime);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "NewStart2");
  EXPECT_EQ(game::GameCommon::language(), language);
  // Compares the number of loaded files with the source folder, so a file that was not packaged or
  // failed to load is noticed even if the two texts below are right.
  EXPECT_EQ(game::LanguageService::Files.size(), SourceFiles(language)) << language;
  EXPECT_EQ(PlayLabel(), SourceText(language, "home_play"));
  EXPECT_EQ(game::LanguageService::GetStringByKey("home_tagline"), SourceText(language, "home_tagline"));
}

// Range leaves out its end value, so this runs from the first language after the question
// languages to the last name in the table.
INSTANTIATE_TEST_SUITE_P(Languages, AlternateOnlyLanguage,
                         ::testing::Range(game::kQuestionLanguageCount, game::kLanguageNames.size()),
                         [](const auto& param) { return std::string(game::kLanguageNames[param.param]); });

// --- Confirming, closing and marking --------------------------------------------------------------

TEST_F(LanguagePanelTest, ConfirmingTheStoredLanguageOnlyClosesThePanel) {
  // No entry is tapped here: the panel opens with English marked, and "Ok" confirms what is
  // already stored.
  BootAndOpen("Start");
  loads.clear();
  Tap("Ok");
  RunFor(1.0);
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(panel->node().activeSelf());
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(Clicks(), 2) << "the confirm's click and the closing click";
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
}

TEST_F(LanguagePanelTest, MarksTheStoredLanguageAndForgetsAnUnconfirmedChoice) {
  BootAndOpen("NewStart", "French");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"French"}));
  // `frames` runs parallel to the language table: index 4 belongs to French and 12 to Korean, so
  // reordering the languages means changing these numbers.
  EXPECT_TRUE(panel->frames[4]->activeSelf());
  EXPECT_FALSE(panel->frames[0]->activeSelf());
  EXPECT_EQ(panel->lang, "French");

  Choose("Korean");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Korean"}));
  EXPECT_EQ(panel->lang, "Korean");
  EXPECT_TRUE(panel->frames[12]->activeSelf());
  EXPECT_FALSE(panel->frames[4]->activeSelf());
  EXPECT_EQ(Clicks(), 1);

  Tap("Close");
  RunFor(1.0);
  EXPECT_FALSE(panel->node().activeSelf());
  EXPECT_EQ(MPlayerPrefs::GetLanguage(), "French");
  EXPECT_TRUE(announced.empty());

  // The second opening must take the mark from the stored language again, not from the Korean
  // choice left behind when the panel closed.
  Open();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"French"}));
  EXPECT_EQ(panel->lang, "French");
}

TEST_F(LanguagePanelTest, TappingTheMarkedLanguageKeepsItMarked) {
  // A plain toggle would switch off on a second tap; here that would leave no language marked, so
  // the entry has to stay on.
  BootAndOpen("Start", "Thai");
  Choose("Thai");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Thai"}));
  EXPECT_EQ(panel->lang, "Thai");
}

// --- Look -----------------------------------------------------------------------------------------

class LanguagePanelLook : public LanguagePanelTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Runs once for the suite. The packaged fonts and a real line measurer are needed because the
  // width check below relies on PreferredWidth, which has to reflect the glyphs actually drawn.
  static void SetUpTestSuite() {
    ASSERT_TRUE(FontRegistry::RegisterPackaged(test_support::BuiltAssets()));
    Text::SetLineMeasurer([](const Text& t, std::string_view line) {
      return TextLayout::MeasureLine(t.font, t.fontSize, t.bold, line);
    });
  }
  // Measurer and font registry are global, so both are put back for the suites that follow in the
  // same process.
  static void TearDownTestSuite() {
    Text::SetLineMeasurer(nullptr);
    FontRegistry::Clear();
  }
};

TEST_P(LanguagePanelLook, EveryNameIsDrawnByItsOwnFontAndFitsItsEntry) {
  const std::string start = GetParam();
  MPlayerPrefs::SetInt("ThemeType", start.back() == '2' ? 1 : 0);
  // The panel's own language must not decide how the other names are drawn.
  BootAndOpen(start, "Japanese");
  for (size_t i = 0; i < ToggleGroupManager::kLanguageCount; ++i) {
    const std::string language(game::kLanguageNames[i]);
    SCOPED_TRACE(language);
    Node* entry = panel->content->Find(language);
    ASSERT_NE(entry, nullptr);
    const Text* name = entry->Find("Name")->GetComponent<Text>();
    EXPECT_EQ(name->text, ToggleGroupManager::names[i]);
    // Fatal, since the glyph and width checks below mean nothing if the name is set in another
    // language's font.
    ASSERT_EQ(name->font, game::TextFont::FamilyFor(language));
    const FontFace face{FontRegistry::FamilyIndex(name->font), name->bold, name->fontSize};
    TTF_Font* font = TtfFonts::Prepare(face, Script::Common, false);
    ASSERT_NE(font, nullptr);
    // Walks code points, not bytes: a character of three UTF-8 bytes is looked up once. SDL_ttf
    // answers 0 for a code point the font lacks, which would be drawn as a placeholder.
    for (char32_t cp : Utf8::Decode(name->text)) {
      EXPECT_NE(TTF_GlyphIsProvided32(font, cp), 0) << "no glyph for U+" << std::hex << static_cast<uint32_t>(cp);
    }
    EXPECT_LE(name->PreferredWidth(), name->node().Size().x);
  }
}

TEST_P(LanguagePanelLook, EntriesAndButtonsLieApartOnTheCardWithinTheDesignCanvas) {
  MPlayerPrefs::SetInt("ThemeType", std::string(GetParam()).back() == '2' ? 1 : 0);
  BootAndOpen(GetParam());
  // Touching edges count as inside, so an entry flush with the card's border passes.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width && inner.y >= outer.y &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  // The comparisons are strict, so neighbours sharing an edge do not overlap: with x 0 to 10
  // beside x 10 to 20, 10 < 10 fails.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const Rect card = panel->node().Find("Card")->WorldBounds();
  // The 1080 by 1920 design canvas centred on the origin: x runs from -540 to 540 and y from -960
  // to 960.
  const Rect canvas{-540.0f, -960.0f, 1080.0f, 1920.0f};
  std::vector<Rect> onCard;
  for (Toggle* t : panel->langs) onCard.push_back(t->node().WorldBounds());
  onCard.push_back(panel->node().Find("Ok")->WorldBounds());
  // A copy, because the close badge takes part in the overlap check but not in the check against
  // the card. It is appended last, and the final assertion relies on that when it reads
  // `all.back()`.
  std::vector<Rect> all = onCard;
  // The close badge and the title ribbon sit on the card's edge.
  all.push_back(panel->node().Find("Close")->WorldBounds());
  for (const Rect& r : onCard) EXPECT_TRUE(inside(r, card));
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(overlap(all[i], all[j])) << i << " and " << j;
  }
  EXPECT_TRUE(inside(panel->node().WorldBounds(), canvas));
  EXPECT_TRUE(inside(panel->node().Find("Title")->WorldBounds(), canvas));
  EXPECT_TRUE(inside(all.back(), canvas));
}

// One classic screen in the first theme and one alternate screen in the second: both plays and
// both themes are seen, though not all four combinations.
INSTANTIATE_TEST_SUITE_P(Themes, LanguagePanelLook, ::testing::Values("Start", "NewStart2"));

}  // namespace
