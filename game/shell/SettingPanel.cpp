/*
 * Builds the settings dialog and carries out its entries: language and theme panels, the privacy
 * page and a contact mail. AddSettingPanel lays out the nodes, gives them to the component and
 * binds the taps through SetButtons. Each showing starts a set of small tweens kept in pops_, and
 * hiding the dialog ends them. The contact path runs from ContactBody, which gathers the details
 * and encodes the device values, through ContactAddress to the web browser service.
 */
#include "game/shell/SettingPanel.h"

#include <cstdio>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/SettingToggle.h"
#include "game/shell/ThemePanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

// Already percent-encoded, so it is joined to the body as it is; passed through Encoded, its %
// would turn into %25 and the break would show as text.
constexpr const char* kLineBreak = "%0d%0a";
constexpr engine::Vec2 kDialogSize{900.0f, 1200.0f};
constexpr engine::Vec2 kEntrySize{640.0f, 140.0f};
constexpr float kToggleDiameter = 190.0f;

/// A value put into the mail address: every byte outside the unreserved characters is %-encoded, so a
/// value can neither end the body nor add a header of its own.
std::string Encoded(const std::string& value) {
  std::string out;
  for (const char c : value) {
    // The unsigned value matters for bytes above 127: a negative char would print as eight hex
    // digits instead of two. A space becomes %20 and the two UTF-8 bytes of é become %C3%A9.
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                       u == '.' || u == '_' || u == '~';
    if (plain) {
      out += c;
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", u);
      out += escape;
    }
  }
  return out;
}

/// The latest classic category and the id of its question at the stored index; empty when none is stored.
std::string LatestQuestion() {
  const std::string category = GameCommon::theLastestCategory();
  if (category.empty()) return {};
  std::string id;
  const auto& banks = GameData::categoryDic();
  if (const auto bank = banks.find(category); bank != banks.end()) {
    // The stored index may not fit the current bank, so it is checked at both ends. If it is out
    // of range, or the category has no bank, id stays empty and the result is the category with a
    // trailing space.
    const int index = GameCommon::GetQuestionIndex(category);
    if (index >= 0 && static_cast<size_t>(index) < bank->second.size()) id = bank->second[static_cast<size_t>(index)].Text(0);
  }
  return category + " " + id;
}

// Queues a small, delayed scale punch and keeps its handle in pops, so that OnDisable can end it
// even while it still waits. A null node is skipped, so a dialog without that entry works too.
void Punch(std::vector<engine::Tween>& pops, engine::Node* node, float delay) {
  if (node) pops.push_back(engine::Tweens::PunchScale(*node, {0.02f, 0.02f}, 0.15f, 1, 0.7f).Delay(delay));
}

void Shake(std::vector<engine::Tween>& pops, engine::Node* node) {
  if (node) pops.push_back(engine::Tweens::ShakeRotation(*node, 0.2f, 5.0f, 1, 45.0f, true).Delay(0.17f));
}

void Click() { AudioManager::Play(&AudioManager::click); }

}  // namespace

void SettingPanel::Awake() {
  // A snapshot: nothing in this class updates it when the language changes later.
  lang = MPlayerPrefs::GetLanguage();
  Dialog::Awake();
}

void SettingPanel::OnEnable() {
  // The delays set the order of the entrance: language at 0.16 s, both switches at 0.17 s, contact
  // at 0.19 s and privacy at 0.22 s.
  Punch(pops_, ratebtn, 0.22f);
  Punch(pops_, cntcbtn, 0.19f);
  Punch(pops_, langbtn, 0.16f);
  Shake(pops_, soundbtn);
  Shake(pops_, musicbtn);
  if (hotpoint) hotpoint->SetActive(!ThemePanel::HasShowTheme());
}

// A pop left waiting would resume at the next show, on top of that show's own.
void SettingPanel::OnDisable() {
  for (engine::Tween& pop : pops_) pop.Kill(true);
  pops_.clear();
}

void SettingPanel::ShowPrivacyPolicy() {
  Click();
  engine::Services::WebBrowser().OpenUrl(privacy);
  engine::Log::Debug("Show Privacy Policy");
}

void SettingPanel::OpenLanguagePanel() {
  Click();
  if (PanelManager::single) PanelManager::single->OpenLanguagePanel(PanelManager::kDuration);
}

void SettingPanel::OpenThemePanel() {
  MPlayerPrefs::SetBool(ThemePanel::kHasShowTheme, true);
  Click();
  if (PanelManager::single) PanelManager::single->OpenThemePanel(PanelManager::kDuration);
  // OnEnable sets the dot only when the dialog shows, so it is hidden here as well, for the case
  // that the settings stay open beneath the theme panel.
  if (hotpoint) hotpoint->SetActive(false);
}

void SettingPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseSettingPanel();
  Click();
}

std::string SettingPanel::ContactBody() {
  std::string body;
  // The breaks leave room for the player's own words above the details.
  for (int i = 0; i < 10; ++i) body += kLineBreak;
  body += "Please don't delete the important info below!";
  body += kLineBreak;
  body += "System Vecsion:" + Encoded(engine::Device::OperatingSystem()) + kLineBreak;
  body += "Model:" + Encoded(engine::Device::Model()) + kLineBreak;
  body += "Screen:" + std::to_string(engine::Screen::width) + "X" + std::to_string(engine::Screen::height) + kLineBreak;
  body += "Language:" + Encoded(GameCommon::language()) + kLineBreak;
  body += "Level:" + std::to_string(GameCommon::level()) + kLineBreak;
  body += "The lastest question:" + Encoded(LatestQuestion()) + kLineBreak;
  body += "App Version:" + Encoded(settings::kAppVersion) + kLineBreak;
  return body;
}

// The body goes in unchanged, so the caller must have encoded its values already, as ContactBody
// does. Encoding it here would double the escapes, turning %0d into %250d.
std::string SettingPanel::ContactAddress(const std::string& body) {
  return std::string("mailto:") + settings::kSupportEmail + "?subject=" + "Quizzaro Contact" + "&body=" + body;
}

void SettingPanel::Contact() {
  Click();
  const std::string body = ContactBody();
  engine::Log::Debug("contact us \r\n " + body);
  // The developer's runs stop short of the mail composer.
  if (GameData::TestMode) return;
  engine::Services::WebBrowser().OpenUrl(ContactAddress(body));
}

// All five pointers must be set, as they are used without a check. Old subscriptions are dropped
// first, so a second call leaves just the new buttons in clicks_.
void SettingPanel::SetButtons(const Buttons& buttons) {
  clicks_.clear();
  clicks_.push_back(buttons.privacy->onClick.Subscribe([this] { ShowPrivacyPolicy(); }));
  clicks_.push_back(buttons.contact->onClick.Subscribe([this] { Contact(); }));
  clicks_.push_back(buttons.language->onClick.Subscribe([this] { OpenLanguagePanel(); }));
  clicks_.push_back(buttons.theme->onClick.Subscribe([this] { OpenThemePanel(); }));
  clicks_.push_back(buttons.close->onClick.Subscribe([this] { Close(); }));
}

namespace {

/// An entry: a wide button with its icon at the left.
engine::Button& AddEntry(engine::Node& dialog, const std::string& name, const std::string& icon, const std::string& label,
                         float y, ButtonKind kind, const DialogLook& look) {
  engine::Button& button = AddDialogButton(dialog, name, label, {0.0f, y}, kEntrySize, kind, look);
  // The icon's centre is at x = -320 + 80 = -240, so with a width of 84 it ends at -198.
  engine::Image& picture =
      AddImage(button.node(), "Icon", "settings/" + icon, {-kEntrySize.x / 2.0f + 80.0f, 0.0f}, {84.0f, 84.0f});
  picture.color = kind == ButtonKind::Primary ? look.primaryText : look.secondaryText;
  // The label moves right of the icon.
  if (engine::Node* labelNode = button.node().Find("Label")) {
    // Centred on 50 and 640 - 200 = 440 wide, the label runs from -170 to 270 and stays clear of
    // the icon.
    labelNode->rect().anchoredPosition.x = 50.0f;
    labelNode->rect().sizeDelta.x = kEntrySize.x - 200.0f;
    labelNode->GetComponent<engine::Text>()->fontSize = 50;
  }
  return button;
}

std::string Text(const char* key, const char* english) { return LanguageService::GetStringByKey(key, english); }

}  // namespace

SettingPanel& AddSettingPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "SettingPanel", kDialogSize, Text("settings_title", "Settings"), look);

  constexpr float kToggleY = 330.0f;
  const SoundSwitches switches = AddSoundSwitches(dialog, kToggleY, kToggleDiameter, look.ribbon, look.text);

  // The four entries step down by 160 from y = 70 to -410. At a height of 140 that leaves gaps of
  // 20, so a taller entry needs a larger step.
  engine::Button& language =
      AddEntry(dialog, "Language", "language", Text("settings_language", "Language"), 70.0f, ButtonKind::Primary, look);
  engine::Button& theme =
      AddEntry(dialog, "Theme", "theme", Text("settings_theme", "Theme"), -90.0f, ButtonKind::Primary, look);
  // The centre lies 20 in from the entry's top right corner, at (300, 50); with a radius of 22 the
  // dot sticks out by 2.
  engine::Image& dot = AddNewDot(theme.node(), {kEntrySize.x / 2.0f - 20.0f, kEntrySize.y / 2.0f - 20.0f}, 44.0f);
  engine::Button& privacy = AddEntry(dialog, "Privacy", "privacy", Text("settings_privacy", "Privacy Policy"), -250.0f,
                                     ButtonKind::Secondary, look);
  engine::Button& contact = AddEntry(dialog, "Contact", "contact", Text("settings_contact", "Contact us"), -410.0f,
                                     ButtonKind::Secondary, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  AddText(dialog, "Version", "v" + std::string(settings::kAppVersion), {0.0f, -kDialogSize.y / 2.0f + 55.0f},
          {400.0f, 60.0f}, 32, look.text);

  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<SettingPanel>();
  panel.privacy = settings::kPrivacyUrl;
  panel.ratebtn = &privacy.node();
  panel.cntcbtn = &contact.node();
  panel.langbtn = &language.node();
  panel.soundbtn = switches.sound;
  panel.musicbtn = switches.music;
  panel.hotpoint = &dot.node();
  // The order must follow the fields of Buttons. They are all of one type, so a swapped pair would
  // compile and open the wrong thing.
  panel.SetButtons({&privacy, &contact, &language, &theme, &close});
  return panel;
}

}  // namespace game
