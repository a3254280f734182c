/*
 * Decides whether the running app is due an update notice, shows it in one of two forms and counts
 * the showing. InitUpdate is the way in: it reads the manifest from the static updatejson, which
 * has to be filled beforehand, matches the rules, picks the form and opens the dialog. The matched
 * rule's limit passes from isUpdate to InitUpdate through the static remindTimes, and the count
 * lives both in a static and in the stored preferences. Closing the dismissible form clears the
 * pending text and then runs the caller's continuation.
 */
#include "game/promo/UpdatePanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/content/GameData.h"
#include "game/experiments/TestManager.h"
#include "game/i18n/LanguageService.h"
#include "game/promo/AndroidUtil.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

// Compares whole entries, case included: "92" does not match a list holding "929".
bool Lists(const std::string& list, const std::string& entry) {
  const std::vector<std::string> entries = SplitList(list);
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

// For "1.25" the sum is 126 and the integer division by 10 gives "12", so versions less than a
// tenth apart can share a code. "1.2.3" stops parsing at its second dot and yields an empty code,
// which no rule can match because SplitList drops empty entries. The upper bound keeps the cast
// within long long.
std::string UpdatePanel::VersionCode(const std::string& version) {
  double v = 0.0;
  const char* end = version.data() + version.size();
  const auto parsed = std::from_chars(version.data(), end, v);
  if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(v) || v < 0.0 || v > 1e6) return {};
  return std::to_string(static_cast<long long>(1.0 + 100.0 * v) / 10);
}

bool UpdatePanel::isUpdate(const game::Update& update) {
  std::string country = TestManager::GetISOCountryCode();
  std::string version = VersionCode(settings::kAppVersion);
  // Test mode replaces both values that the rules are matched against, whatever the device and
  // build report.
  if (GameData::TestMode) {
    country = "cn";
    version = "929";
  }
  // Nobody is asked to move to an app they already have. The running app's own package is exempt,
  // since it is necessarily installed and would otherwise suppress a plain update of the same app.
  if (update.NewAppID != AndroidUtil::OwnPackage() && AndroidUtil::IsPackageInstalled(update.NewAppID)) return false;
  remindcount = MPlayerPrefs::GetInt(kRemindCounts);
  // The first rule that fits both country and version decides, and later ones are not looked at
  // even when its showings are used up. With RemindTimes 3 the notice is due at counts 0, 1 and 2,
  // but not at 3.
  for (const UpdateItem& rule : update.Type) {
    if (!rule.Country.empty()) {
      const std::vector<std::string> countries = SplitList(rule.Country);
      engine::Log::Debug("country : " + std::to_string(countries.size()) + " " +
                         (countries.empty() ? std::string() : countries.front()));
      if (!Lists(rule.Country, country)) continue;
    }
    if (!Lists(rule.RemindVersion, version)) continue;
    // Stored before the comparison because InitUpdate reads it afterwards to choose between the
    // two forms.
    remindTimes = rule.RemindTimes;
    return remindcount < remindTimes;
  }
  node().SetActive(false);
  return false;
}

void UpdatePanel::ReadManifest() {
  if (updatejson.empty()) {
    node().SetActive(false);
    return;
  }
  manifest = ReadUpdateJson(updatejson);
  isNeedRemind = manifest && isUpdate(manifest->update);
  // On a first run the key is created with 0; otherwise the stored count replaces the one held in
  // memory.
  if (!MPlayerPrefs::HasKey(kRemindCounts)) {
    remindcount = 0;
    MPlayerPrefs::SetInt(kRemindCounts, 0);
  } else {
    remindcount = MPlayerPrefs::GetInt(kRemindCounts);
  }
}

bool UpdatePanel::InitUpdate(std::function<void()> afterClose) {
  ReadManifest();
  // ReadManifest returns early on empty text and leaves isNeedRemind as an earlier read set it, so
  // the text has to be tested here as well.
  if (updatejson.empty() || !isNeedRemind) return false;
  // Must be set before Open, which uses it to choose the visible buttons. RemindTimes 99 gives the
  // dismissible form, 100 the blocking one.
  paneltype = remindTimes >= kBlockingTimes ? 1 : 0;
  afterClose_ = std::move(afterClose);
  Open();
  return true;
}

void UpdatePanel::Open() {
  if (!PanelManager::single) return;
  // The count is raised in the callback given to the panel manager, not in isUpdate, so deciding
  // alone uses up no showing. A stored 2 is read again, raised and written back as 3.
  PanelManager::single->OpenUpdataPanel(kOpenTime, [] {
    engine::Log::Debug("Open");
    if (MPlayerPrefs::HasKey(kRemindCounts)) remindcount = MPlayerPrefs::GetInt(kRemindCounts);
    MPlayerPrefs::SetInt(kRemindCounts, ++remindcount);
  });
  engine::Log::Debug("paneltype " + std::to_string(paneltype));
  if (UpdateAndLaterBtn) UpdateAndLaterBtn->SetActive(paneltype == 0);
  if (UpdateBtn) UpdateBtn->SetActive(paneltype == 1);
}

void UpdatePanel::OnClickUpdate() {
  AudioManager::Play(&AudioManager::click);
  // The store is opened first; for a blocking notice CloseNotice then returns at once and the
  // dialog stays up.
  if (manifest) AndroidUtil::JumpToGoolge(manifest->update.NewAppID);
  CloseNotice();
}

void UpdatePanel::Close() {
  AudioManager::Play(&AudioManager::click);
  CloseNotice();
}

void UpdatePanel::CloseNotice() {
  // A blocking notice has no way out.
  if (paneltype != 0 || !PanelManager::single) return;
  // The continuation moves into the callback, and the pending state is cleared before it runs, so
  // whatever it starts already finds no notice waiting. An empty continuation is skipped.
  PanelManager::single->CloseUpdataPanel(kOpenTime, [then = std::move(afterClose_)] {
    isNeedRemind = false;
    updatejson.clear();
    if (then) then();
  });
}

void UpdatePanel::SetButtons(engine::Button& updateOnly, engine::Button& update, engine::Button& later) {
  // Wiring again replaces the subscriptions held here. The handlers capture this, so they must not
  // be called after the component is gone.
  clicks_.clear();
  clicks_.push_back(updateOnly.onClick.Subscribe([this] { OnClickUpdate(); }));
  clicks_.push_back(update.onClick.Subscribe([this] { OnClickUpdate(); }));
  clicks_.push_back(later.onClick.Subscribe([this] { Close(); }));
}

// Builds both forms into one dialog, in overlapping places; Open later shows one and hides the
// other.
UpdatePanel& AddUpdatePanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "UpdatePanel", {860.0f, 760.0f},
                                   LanguageService::GetStringByKey("update_title", "New version"), look);
  AddText(dialog, "Message",
          LanguageService::GetStringByKey("update_text", "A new version of the game is ready. Update now to keep playing with everything new."),
          {0.0f, 70.0f}, {740.0f, 320.0f}, 52, look.text);
  const std::string updateLabel = LanguageService::GetStringByKey("update_btn", "Update");
  engine::Button& updateOnly =
      AddDialogButton(dialog, "UpdateBtn", updateLabel, {0.0f, -230.0f}, {460.0f, 150.0f}, ButtonKind::Primary, look);
  // A common parent for the two buttons lets Open switch them with a single SetActive.
  engine::Node& pair = dialog.AddChild("UpdateAndLaterBtn");
  pair.rect().Stretch();
  engine::Button& later = AddDialogButton(pair, "Later", LanguageService::GetStringByKey("update_later", "Later"),
                                          {-195.0f, -230.0f}, {330.0f, 150.0f}, ButtonKind::Secondary, look);
  engine::Button& update =
      AddDialogButton(pair, "Update", updateLabel, {195.0f, -230.0f}, {330.0f, 150.0f}, ButtonKind::Primary, look);
  // The Panel first: the dialog's Awake looks for it. The notice leaves only through its own buttons,
  // so the daily reward that follows it is never skipped.
  Panel& panel = dialog.AddComponent<Panel>();
  panel.easytoClose = false;
  auto& notice = dialog.AddComponent<UpdatePanel>();
  notice.panel = &panel;
  notice.UpdateBtn = &updateOnly.node();
  notice.UpdateAndLaterBtn = &pair;
  notice.SetButtons(updateOnly, update, later);
  return notice;
}

}  // namespace game
