/*
 * Keeps the player's marked language in `lang`, apart from the stored one, until it is confirmed.
 * Showing the panel resets `lang` to the stored language, and toggles change it through the
 * handlers bound in Wire. Confirm compares the two: no change closes the panel, a change switches
 * the language and reloads a start scene.
 */
#include "game/i18n/ToggleGroupManager.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/i18n/LanguageManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

// Arabic is kept in logical order; the text renderer shapes and orders it.
const std::array<std::string, ToggleGroupManager::kLanguageCount> ToggleGroupManager::names = {
    "English", "Español", "Deutsch", "Português", "Français", "Italiano", "polski",  "Nederlands", "Magyar",
    "Čeština", "عربي",    "日本語",  "한국어",    "हिन्दी",    "русский",  "ไทย",     "Tiếng Việt"};

void ToggleGroupManager::OnDestroy() {
  // The handlers capture this panel, so they are dropped before it goes away.
  subscriptions_.clear();
  Dialog::OnDestroy();
}

void ToggleGroupManager::OnEnable() {
  // A choice left unconfirmed last time is forgotten.
  lang = GameCommon::language();
  for (engine::Toggle* toggle : langs) {
    // Toggles are matched by node name, which must be spelled exactly as the stored language; with
    // no match no toggle is changed.
    if (toggle && toggle->node().name() == lang) toggle->SetIsOn(true, false);
  }
  ShowFrames();
}

// Frames follow the toggles' own state and not `lang`, so this must run after a toggle has
// changed. A slot lacking its frame or toggle is skipped.
void ToggleGroupManager::ShowFrames() {
  for (size_t i = 0; i < kLanguageCount; ++i) {
    if (frames[i] && langs[i]) frames[i]->SetActive(langs[i]->isOn());
  }
}

void ToggleGroupManager::OnClickToggle(const std::string& language) {
  AudioManager::Play(&AudioManager::click);
  lang = language;
  ShowFrames();
}

void ToggleGroupManager::OnClickYesBtn() { Confirm(false); }
void ToggleGroupManager::OnClickYesBtn_New() { Confirm(true); }

void ToggleGroupManager::Confirm(bool alternate) {
  AudioManager::Play(&AudioManager::click);
  // Nothing marked, or the current language marked again: there is nothing to switch, so the scene
  // is not reloaded.
  if (lang.empty() || lang == GameCommon::language()) {
    if (PanelManager::single) PanelManager::single->CloseLanguagePanel(PanelManager::kDuration);
    AudioManager::Play(&AudioManager::click);
    return;
  }
  // The latest category names a category of the old language.
  MPlayerPrefs::SetString("TheLastestCategory", "");
  // The switch comes before the scene load so that the rebuilt screens read the new language.
  LanguageManager::SetupLanguage(lang);
  if (!CutAnim::single) return;
  if (alternate) {
    CutAnim::single->LoadScene_NewStart();
  } else {
    CutAnim::single->LoadScene_Start();
  }
}

void ToggleGroupManager::OnClose() {
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) PanelManager::single->CloseLanguagePanel(PanelManager::kDuration);
}

void ToggleGroupManager::Wire(engine::Button& yes, engine::Button& close) {
  // Clearing first lets a second call replace the bindings; otherwise one click would be handled
  // twice.
  subscriptions_.clear();
  for (engine::Toggle* toggle : langs) {
    if (!toggle) continue;
    subscriptions_.push_back(toggle->onValueChanged.Subscribe([this, toggle](bool on) {
      // Only switching on counts; a toggle going off must not mark its language.
      if (on) OnClickToggle(toggle->node().name());
    }));
  }
  subscriptions_.push_back(yes.onClick.Subscribe([this] {
    // The flag is read at click time, so it may be set after Wire.
    if (alternateStart) {
      OnClickYesBtn_New();
    } else {
      OnClickYesBtn();
    }
  }));
  subscriptions_.push_back(close.onClick.Subscribe([this] { OnClose(); }));
}

}  // namespace game
