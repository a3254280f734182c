// The settings dialog and the start screen's settings button as their builders make them: the
// switches, the entries that open other panels, the privacy page and the contact mail.
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/ContentLines.h"
#include "game/content/GameData.h"
#include "game/shell/SettingBtn.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/ThemePanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"
#include "tests/game/shell/ShellServiceFakes.h"

using game::MPlayerPrefs;
using game::PanelId;

namespace {

// Runs the real settings dialog and its start screen button over bare language and theme panels,
// and checks the stored switches, the sound, the stacked panels and the addresses opened.
// LoadStart builds the scene, OpenSettings shows the dialog, and both empty the click list, so a
// later count covers just the taps of the test. Stored values survive a second load within a test,
// which is how a restart is imitated. The contact tests also fill static game data and clear it
// again afterwards.
class SettingsTest : public panel_test::PanelSceneTest {
 protected:
  // Can be called again within a test: settingButton is set anew while the scene is built, so it
  // refers to the button of the latest load.
  void LoadStart(const char* scene = "Start") {
    Load(scene, {PanelId::languagePanel, PanelId::themePanel}, panel_test::Level::None,
         [this](engine::Node& canvas, int themeId) {
           game::AddSettingPanel(canvas, themeId);
           settingButton = &game::AddSettingButton(canvas, {420.0f, -850.0f}, themeId).node();
         });
    TakeClicks();
  }
  void OpenSettings() {
    manager->OpenSettingPanel();
    Run(0.5f);
    TakeClicks();
  }
  // Finds a node by its path under the settings dialog, not under the canvas, so "Theme/NewDot" is
  // the dialog's dot while Dot reads the one on the start screen's button.
  engine::Node& Entry(const char* path) {
    engine::Node* node = P(PanelId::settingPanel).node().Find(path);
    if (!node) ADD_FAILURE() << "no " << path;
    return *node;
  }
  bool Dot() { return settingButton->Find("NewDot")->activeSelf(); }

  ShellServices services;
  engine::Node* settingButton = nullptr;
};

TEST_F(SettingsTest, FirstStartPlaysMusicAndSwitchingItOffStopsItAndStays) {
  LoadStart();
  // The test has written neither key, so both values of 1 come from the first start itself.
  EXPECT_EQ(MPlayerPrefs::GetInt("Music"), 1);
  EXPECT_EQ(MPlayerPrefs::GetInt("Sound"), 1);
  EXPECT_TRUE(engine::Audio::isMusicPlaying());
  OpenSettings();
  EXPECT_FALSE(Entry("Music/Off").activeSelf());
  Tap(Entry("Music"));
  EXPECT_EQ(MPlayerPrefs::GetInt("Music"), 0);
  EXPECT_FALSE(engine::Audio::isMusicPlaying());
  EXPECT_TRUE(Entry("Music/Off").activeSelf());
  EXPECT_EQ(Entry("Music/Icon").GetComponent<engine::Image>()->sprite, "settings/music_grey");
  // Sounds stay on: the tap was heard.
  EXPECT_EQ(TakeClicks(), 1);

  // A new scene (the same run, or a restart reading the store) keeps it off.
  LoadStart("Start2");
  // The dialog was built anew, so the Off mark now has to come from the stored value and not from
  // the earlier tap.
  OpenSettings();
  EXPECT_FALSE(engine::Audio::isMusicPlaying());
  EXPECT_TRUE(Entry("Music/Off").activeSelf());
}

TEST_F(SettingsTest, WithSoundsOffNoClickIsHeardButTheMusicPlaysOn) {
  LoadStart();
  OpenSettings();
  Tap(Entry("Sound"));
  EXPECT_EQ(MPlayerPrefs::GetInt("Sound"), 0);
  // The switch takes effect before its click would play: switching off is silent, and switching on
  // below is heard.
  EXPECT_EQ(TakeClicks(), 0) << "switching sounds off is not heard";
  EXPECT_TRUE(Entry("Sound/Off").activeSelf());
  EXPECT_TRUE(engine::Audio::isMusicPlaying());
  Tap(Entry("Privacy"));
  EXPECT_EQ(TakeClicks(), 0);
  Tap(Entry("Sound"));
  EXPECT_EQ(MPlayerPrefs::GetInt("Sound"), 1);
  EXPECT_EQ(TakeClicks(), 1) << "switching sounds on is heard";
  EXPECT_FALSE(Entry("Sound/Off").activeSelf());
}

TEST_F(SettingsTest, TheButtonOpensTheDialogAndLosesItsDot) {
  LoadStart();
  EXPECT_TRUE(Dot());
  Tap(*settingButton);
  Run(0.5f);
  EXPECT_EQ(Active(), &P(PanelId::settingPanel));
  // The tap and the open it causes make one click together, not two.
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_FALSE(Dot());
  // The two dots are separate: opening the settings clears the one on the button, while the one on
  // the theme entry stays until that entry is used.
  EXPECT_TRUE(Entry("Theme/NewDot").activeSelf());
}

TEST_F(SettingsTest, NoDotsOnceTheThemePanelWasOpened) {
  // Stored before the scene is built, so the button and the dialog find it set when they start.
  MPlayerPrefs::SetBool(game::ThemePanel::kHasShowTheme, true);
  LoadStart();
  EXPECT_FALSE(Dot());
  OpenSettings();
  EXPECT_FALSE(Entry("Theme/NewDot").activeSelf());
}

TEST_F(SettingsTest, TheThemeEntryStacksTheThemePanelAndRemembersIt) {
  LoadStart();
  OpenSettings();
  Tap(Entry("Theme"));
  Run(0.5f);
  EXPECT_TRUE(game::ThemePanel::HasShowTheme());
  EXPECT_EQ(Sub(), &P(PanelId::themePanel));
  EXPECT_EQ(Active(), &P(PanelId::settingPanel));
  EXPECT_FALSE(Entry("Theme/NewDot").activeSelf());
  // This click belongs to the entry, because a panel opened as a sub-panel plays none of its own.
  EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(SettingsTest, TheLanguageEntryStacksTheLanguagePanel) {
  LoadStart();
  OpenSettings();
  Tap(Entry("Language"));
  Run(0.5f);
  EXPECT_EQ(Sub(), &P(PanelId::languagePanel));
  EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(SettingsTest, PrivacyOpensThePolicyPageAndCloseClosesWithAClick) {
  LoadStart();
  OpenSettings();
  Tap(Entry("Privacy"));
  // Stops the test if nothing was opened, since the next line reads the first element.
  ASSERT_EQ(services.recording->opened.size(), 1u);
  EXPECT_EQ(services.recording->opened[0], settings::kPrivacyUrl);
  // Drops the click of the privacy entry, so the count at the end is that of the close button.
  TakeClicks();
  Tap(Entry("Close"));
  Run(0.5f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(Shown(PanelId::settingPanel));
  EXPECT_EQ(TakeClicks(), 1);
}

class ContactTest : public SettingsTest {
 protected:
  // TestMode and the question banks are static and would reach the next test if they stayed set.
  void TearDown() override {
    game::GameData::TestMode = false;
    game::GameData::language_CategoryDic.clear();
    SettingsTest::TearDown();
  }
  /// A bank of two records in English under `category`.
  static void PutBank(const std::string& category) {
    // Tabs separate the fields and a newline the records, which puts q1 at index 0 and q2 at index
    // 1.
    game::GameData::language_CategoryDic["English"][category] =
        game::ContentLines::ParseRecords("q1\tNONE\tWhich?\tA\tB\tC\tD\nq2\tNONE\tWhat?\tA\tB\tC\tD");
  }
  // A missing part adds a failure and returns npos, so the test goes on and can report further
  // missing parts.
  static size_t Find(const std::string& body, const std::string& part) {
    const size_t at = body.find(part);
    if (at == std::string::npos) ADD_FAILURE() << "no \"" << part << "\" in " << body;
    return at;
  }
};

TEST_F(ContactTest, TheMailCarriesTheDetailsInOrder) {
  LoadStart();
  game::GameCommon::SetLevel(7);
  PutBank("Animal");
  MPlayerPrefs::SetString("TheLastestCategory", "Animal");
  // The index counts from zero, so 1 selects q2, the question expected in the mail.
  MPlayerPrefs::SetInt("Animal_Index", 1);
  OpenSettings();
  Tap(Entry("Contact"));
  ASSERT_EQ(services.recording->opened.size(), 1u);
  const std::string& address = services.recording->opened[0];
  const std::string head = std::string("mailto:") + settings::kSupportEmail + "?subject=Quizzaro Contact&body=";
  // rfind with position 0 matches at the very start only, so this is a test for a prefix.
  ASSERT_EQ(address.rfind(head, 0), 0u) << address;
  const std::string body = address.substr(head.size());
  EXPECT_EQ(body, game::SettingPanel::ContactBody());
  std::string breaks;
  // %0d%0a is a percent-encoded line break; ten of them leave room for the user's text above the
  // details.
  for (int i = 0; i < 10; ++i) breaks += "%0d%0a";
  EXPECT_EQ(body.rfind(breaks + "Please don't delete the important info below!%0d%0a", 0), 0u);
  // Neighbouring parts may share a line break, which is fine because each search starts at the
  // beginning of the body. The labels must match letter for letter, and the %20 before q2 is an
  // encoded space.
  const size_t order[] = {Find(body, "%0d%0aSystem Vecsion:"), Find(body, "%0d%0aModel:"),
                          Find(body, "%0d%0aScreen:1080X1920%0d%0a"), Find(body, "%0d%0aLanguage:English%0d%0a"),
                          Find(body, "%0d%0aLevel:7%0d%0a"), Find(body, "%0d%0aThe lastest question:Animal%20q2%0d%0a"),
                          Find(body, std::string("%0d%0aApp Version:") + settings::kAppVersion + "%0d%0a")};
  // Offsets that rise from one part to the next prove the order without fixing the text between
  // them.
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]);
  // 6 is the length of "%0d%0a", so the body must end with a line break.
  EXPECT_EQ(body.substr(body.size() - 6), "%0d%0a");
}

TEST_F(ContactTest, NoLatestCategoryLeavesTheQuestionEmpty) {
  LoadStart();
  EXPECT_NE(game::SettingPanel::ContactBody().find("%0d%0aThe lastest question:%0d%0a"), std::string::npos);
}

TEST_F(ContactTest, AStoredValueCannotAddMailHeaders) {
  LoadStart();
  MPlayerPrefs::SetString("TheLastestCategory", "Animal&cc=someone@example.org");
  const std::string body = game::SettingPanel::ContactBody();
  // In a mailto address a plain & starts another header field. Encoded, the & becomes %26, the =
  // %3D and the @ %40, so the stored text stays inside the body.
  EXPECT_EQ(body.find("&cc="), std::string::npos) << body;
  EXPECT_NE(body.find("Animal%26cc%3Dsomeone%40example.org"), std::string::npos) << body;
}

TEST_F(ContactTest, TheDevelopersRunsStopBeforeTheMail) {
  LoadStart();
  game::GameData::TestMode = true;
  OpenSettings();
  Tap(Entry("Contact"));
  // No address is opened in test mode, though the tap still plays its click.
  EXPECT_TRUE(services.recording->opened.empty());
  EXPECT_EQ(TakeClicks(), 1);
}

}  // namespace
