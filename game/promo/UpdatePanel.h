// The update notice: decides from the fetched manifest whether this version (in this country) is
// asked to move to a newer app, shows the notice at the end of the start screen's intro and counts
// its showings in "RemindCounts". A rule of kBlockingTimes or more makes it blocking: no later
// button, the update button keeps it open, and the back key never closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/promo/UpdateJson.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class Panel;

class UpdatePanel : public Dialog<UpdatePanel, PanelId::updatePanel> {
 public:
  static constexpr const char* kRemindCounts = "RemindCounts";
  static constexpr int kBlockingTimes = 100;
  static constexpr float kOpenTime = 0.3f;

  // Run-long state: the manifest is fetched once and the notice shows at most once per run.
  static inline std::string updatejson;
  static inline int remindcount = 0;
  static inline int remindTimes = 0;
  static inline bool isNeedRemind = false;

  Panel* panel = nullptr;
  /// The update-only button of the blocking form.
  engine::Node* UpdateBtn = nullptr;
  /// The update and later buttons of the dismissible form.
  engine::Node* UpdateAndLaterBtn = nullptr;
  /// 0 dismissible, 1 blocking.
  int paneltype = 0;
  std::optional<UpdateJson> manifest;

  /// The version code of app version `version`: the integer part of 1 + 100 × version, divided by 10.
  /// Empty for a version that is not a decimal number.
  static std::string VersionCode(const std::string& version);

  /// Whether `update` asks this version in this country for a notice still due.
  bool isUpdate(const game::Update& update);
  /// The start screen's check: reads the manifest and opens the notice when it is due. Returns
  /// whether it opened; `afterClose` runs once the notice is dismissed.
  bool InitUpdate(std::function<void()> afterClose);
  /// The update buttons: the store page of the new app; the dismissible notice then closes.
  void OnClickUpdate();
  /// The later button.
  void Close();

  /// Wires the buttons of both forms.
  void SetButtons(engine::Button& updateOnly, engine::Button& update, engine::Button& later);

 private:
  /// The panel's start-up steps: parse the manifest, decide, read the count.
  void ReadManifest();
  void Open();
  /// Closes a dismissible notice; then the daily reward.
  void CloseNotice();

  std::function<void()> afterClose_;
  std::vector<engine::Subscription> clicks_;
};

/// The notice under `canvas` in the look of theme `themeId`: title, message and both button forms.
UpdatePanel& AddUpdatePanel(engine::Node& canvas, int themeId);

}  // namespace game
