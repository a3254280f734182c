// The cross-promotion: fetches the configuration of sibling apps from the maker's server (falling back
// to the cached copy, then to the packaged one), keeps each app's tile package in the data folder,
// leaves out installed apps, builds the tile strip on every screen and opens it when asked (Push),
// hiding the banner meanwhile. Shows, clicks and installs are reported at most one per 5 s. With no
// server address nothing is fetched and the strip never opens. Lives for the whole run.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/seq/Sequence.h"
#include "game/promo/PanelSettingData.h"
#include "game/promo/PushCache.h"
#include "game/promo/PushConfig.h"

namespace engine {
class Node;
}

namespace game {

class PushPanelCtrl;

class PushManager : public engine::Component {
 public:
  /// The stored install state of a package id lives under this prefix and the id: 1 seen and not
  /// installed, 2 installed. (The prefix keeps a server's ids apart from the game's own keys.)
  static constexpr const char* kStateKeyPrefix = "Push_";
  static constexpr int kSeen = 1;
  static constexpr int kInstalled = 2;
  static constexpr double kReportInterval = 5.0;

  /// The promotion folder's address on the maker's server: the build setting unless the command line
  /// gave one. Empty: the promotion is off.
  static inline std::string promoUrl;
  static inline PushManager* _instance = nullptr;
  static inline PanelSettingData GetPanelSettingData;

  /// The manager, created as the run-long object "PushManager" when there is none yet.
  static PushManager& Instance();
  static bool Exists() { return _instance != nullptr; }

  // Settings (what a scene editor would set).
  /// Find the host canvas by the name canvasTag (true) or take the scene's first canvas (false).
  bool multiCanvas = false;
  std::string canvasTag = "Canvas";
  engine::Vec2 DesignCellSize{220.0f, 220.0f};
  SizeMode sizeMode = SizeMode::Server;
  engine::Vec2 PanelSize{1080.0f, 300.0f};
  engine::Vec2 CellSize{220.0f, 220.0f};
  engine::Vec2 CellSpacing{40.0f, 20.0f};
  float PanelHeight = 300.0f;
  ShowMode showMode = ShowMode::Custom;
  double Delay = 1.0;
  /// Base address of the tile packages (promoUrl with a trailing "/") and of the configuration.
  std::string serverURL;
  std::string configURL;
  /// The packaged configuration used when neither the server nor the cache has one.
  std::string resourceURL = "Config/PushConfig";
  bool eliminateSelf = true;
  std::string appPackageName;
  double configTimeOut = 4.0;
  double assetTimeOut = 8.0;

  // Runtime state.
  std::optional<PushConfig> config;
  /// Package id → the sprite of its tile picture.
  std::map<std::string, std::string> assetDic;
  /// The tiles of the current strip, in the order they were added.
  std::vector<std::pair<std::string, engine::Handle<engine::Node>>> showedDic;
  std::vector<std::string> InstalledList;
  bool isLoadOver = false;
  bool isAllAssetLoad = false;
  int pushCount = 0;
  int DownLoadTimes = 4;
  double Interval = 45.0;

  /// Opens the strip if it can: returns the number of tiles shown, or -1 when it stays closed.
  int Push();
  /// Closes the strip and asks for the banner again.
  void Pull();
  size_t ShowedCount() const { return showedDic.size(); }
  engine::Node* GetCanvas() const { return canvas_.Get(); }
  PushPanelCtrl* panel() const { return panel_.Get(); }
  /// Reports still waiting for their turn.
  size_t PendingReports() const { return reports_.size(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Report {
    std::string packageName;
    int state;
  };
  engine::Sequence LoadConfig();
  engine::Sequence DownloadAssets();
  engine::Sequence LoadAssets();
  void Retry();
  void SetPanelData();
  void InstallCheck();
  void OnSceneChanged();
  engine::Node* FindCanvas() const;
  void AddItem(const PushItem& item);
  engine::Vec2 CellScale() const;
  bool IsShown(const std::string& packageName) const;
  void AddReport(const std::string& packageName, int state);
  engine::Sequence SendReports();

  std::unique_ptr<PushCache> cache_;
  std::deque<Report> reports_;
  engine::Handle<engine::Node> canvas_;
  engine::Handle<PushPanelCtrl> panel_;
  engine::Subscription sceneChanged_;
};

}  // namespace game
