/*
 * Runs the promotion from configuration to open strip. LoadConfig settles on a configuration,
 * publishes the geometry, sorts out installed apps and then goes through DownloadAssets, or
 * straight to LoadAssets when the server gave nothing usable; LoadAssets registers the pictures
 * and may schedule another round. Separately, a scene change builds a fresh hidden panel, and Push
 * fills it from the loaded pictures and opens it. The two sides meet in config, assetDic,
 * InstalledList and pushCount, with isLoadOver holding Push back until a first load has finished.
 * Reports pass through one queue that a single sequence drains.
 */
#include "game/promo/PushManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Renderer.h"
#include "engine/res/Paths.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ads/ADController.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "game/analytics/AnalyticsReport.h"
#include "game/promo/AndroidUtil.h"
#include "game/promo/Push.h"
#include "game/promo/PushPanelCtrl.h"
#include "game/promo/WebRequestUtil.h"
#include "game/shell/CanvasScale.h"
#include "game/shell/UITheme.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

constexpr const char* kSpritePrefix = "Push:";

/// Waits, a frame at a time, for a job of PushCache.
template <class T>
engine::seq_detail::WaitAwaiter Finished(const std::future<T>& job) {
  // Polls without blocking the frame. The job is held by reference, so it has to stay a named
  // local of the awaiting sequence until the wait is over.
  return engine::Until([&job] { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

std::string WithSlash(std::string url) {
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

/// GETs `url`: `ok` says whether it arrived whole inside the time-out, `body` then holds it.
engine::Sequence Fetch(std::string url, size_t maxBytes, double timeOut, bool& ok, std::string& body) {
  // The callback writes through references into the caller's frame, so the caller must keep `ok`
  // and `body` alive while awaiting. On failure `body` is left untouched.
  co_await WebRequestUtil::DoServerRequest(
      std::move(url), maxBytes,
      [&](bool succeeded, engine::HttpRequest& request) {
        ok = succeeded;
        if (succeeded) body = request.body();
      },
      timeOut);
}

std::string StateKey(const std::string& packageName) { return PushManager::kStateKeyPrefix + packageName; }

}  // namespace

PushManager& PushManager::Instance() {
  // Awake runs as part of adding the component and registers it in _instance; the return below
  // relies on that.
  if (!_instance) engine::SceneManager::PersistentScene().root().AddChild("PushManager").AddComponent<PushManager>();
  return *_instance;
}

void PushManager::Awake() {
  if (!engine::KeepFirstInstance(this, _instance)) return;
  // promoUrl must be set before the manager is created, since it is read just here. "folder"
  // becomes "folder/", and the configuration is then asked for at "folder/PushConfig".
  serverURL = WithSlash(promoUrl);
  configURL = serverURL.empty() ? std::string() : serverURL + "PushConfig";
  appPackageName = AndroidUtil::OwnPackage();
  // Off without a server: no cache, no strip, nothing fetched.
  if (configURL.empty()) return;
  cache_ = std::make_unique<PushCache>(engine::Paths::DataDir());
  sceneChanged_ = engine::SceneManager::ActiveSceneChanged().Subscribe(
      [this](const std::string&, const std::string&) { OnSceneChanged(); });
  // The scene that is already active raises no change event for this new subscriber, so its panel
  // is built by a direct call.
  OnSceneChanged();
}

void PushManager::Start() {
  // A duplicate component, or one without a server, has no cache_, which LoadConfig uses
  // unchecked.
  if (_instance != this || configURL.empty()) return;
  StartSequence(LoadConfig(), "LoadConfig");
}

void PushManager::OnDestroy() {
  // A duplicate that KeepFirstInstance turned away must not clear the registration or remove the
  // sprites of the real manager.
  if (_instance != this) return;
  _instance = nullptr;
  for (const auto& [package, sprite] : assetDic) engine::Renderer::RemoveSprite(sprite);
}

engine::Sequence PushManager::LoadConfig() {
  std::string body;
  bool success = false;
  co_await Fetch(configURL, PushConfig::kMaxBytes, configTimeOut, success, body);
  // Only a configuration that reads replaces the cached one.
  std::optional<PushConfig> parsed;
  if (success) parsed = ReadPushConfig(body);
  if (parsed) {
    // The body was parsed before this, so its text can be moved into the write. The result is not
    // looked at: a failed write does not stop this round from using the configuration.
    std::future<bool> write = cache_->WriteConfig(std::move(body));
    co_await Finished(write);
  } else {
    // From here on `success` means that the server's text arrived and could be read; a body that
    // arrived but was refused counts as a failure.
    success = false;
    std::future<std::optional<std::string>> cached = cache_->ReadConfig();
    co_await Finished(cached);
    if (std::optional<std::string> text = cached.get()) parsed = ReadPushConfig(*text);
    if (!parsed) {
      if (std::optional<std::string> packaged = engine::Resources::ReadText(resourceURL)) parsed = ReadPushConfig(*packaged);
    }
  }
  engine::Log::Info(std::string("『PushManager』Json pull State:") + (success ? "True" : "False"));
  // Starts the round's verdict: DownloadAssets can only lower it, and LoadAssets schedules a retry
  // when it is false. A round run from the cached or packaged configuration thus leads to a retry
  // even if its pictures load.
  isAllAssetLoad = success;
  if (!parsed) co_return;
  config = std::move(parsed);
  // The own app goes before InstallCheck, because pushCount is derived from the length of this
  // list.
  if (eliminateSelf) {
    std::erase_if(config->PushList, [this](const PushItem& item) { return item.packageName == appPackageName; });
  }
  SetPanelData();
  InstallCheck();
  if (success) {
    co_await DownloadAssets();
  } else {
    co_await LoadAssets();
  }
}

engine::Sequence PushManager::DownloadAssets() {
  std::future<std::map<std::string, uintmax_t>> indexing = cache_->IndexAssets();
  co_await Finished(indexing);
  const std::map<std::string, uintmax_t> cached = indexing.get();
  engine::Log::Info("Start DownLoad Asset");
  // A copy: a retry may replace the configuration while a download is on its way.
  const std::vector<PushItem> list = config->PushList;
  for (const PushItem& item : list) {
    const auto file = cached.find(item.packageName);
    const auto expected = static_cast<uintmax_t>(item.assetSize);
    // Length is the only sign of a change: a cached file of 5000 bytes is fetched again when 5200
    // are announced, but new content of the same length is not.
    if (file != cached.end() && file->second == expected) continue;
    const std::string url = serverURL + item.packageName;
    engine::Log::Info(url);
    std::string body;
    bool loaded = false;
    co_await Fetch(url, PushConfig::kMaxPackageBytes, assetTimeOut, loaded, body);
    if (loaded) {
      std::future<bool> store = cache_->StorePackage(item.packageName, std::move(body), expected);
      co_await Finished(store);
      // `loaded` now also requires that the package was accepted and written.
      loaded = store.get();
    }
    if (!loaded) isAllAssetLoad = false;
    engine::Log::Info(std::string("DownLoad ") + (loaded ? "True" : "False") + ":" +
                      (cache_->assetFolder() / item.packageName).string());
  }
  // Runs even after failed downloads, so an older cached package can still supply its tile.
  co_await LoadAssets();
}

engine::Sequence PushManager::LoadAssets() {
  const std::vector<PushItem> list = config->PushList;
  for (const PushItem& item : list) {
    std::future<std::optional<engine::DecodedPicture>> loading = cache_->LoadPackage(item.packageName);
    co_await Finished(loading);
    const std::optional<engine::DecodedPicture> picture = loading.get();
    // An app without a picture gets no entry in assetDic, and AddItem then skips it until a later
    // round brings one.
    if (!picture) continue;
    const std::string sprite = kSpritePrefix + item.packageName;
    if (engine::Renderer::AddDecodedSprite(sprite, *picture)) assetDic[item.packageName] = sprite;
  }
  isLoadOver = true;
  if (!isAllAssetLoad) Retry();
}

void PushManager::Retry() {
  // The counter is tested before it drops: starting at 4, the values 4, 3, 2, 1 and 0 each allow a
  // retry, five in all, and the next call stops.
  if (DownLoadTimes-- < 0) return;
  Invoke("Retry", Interval, [this] { StartSequence(LoadConfig(), "LoadConfig"); });
}

void PushManager::SetPanelData() {
  // Fills the static record that PushPanelCtrl also reads for its layout. The Server case
  // dereferences config, so a configuration must be in place first.
  PanelSettingData& data = GetPanelSettingData;
  data.sizeMode = sizeMode;
  data.DesignSize = DesignCellSize;
  switch (sizeMode) {
    case SizeMode::Auto: data.PanelHeight = PanelHeight; break;
    case SizeMode::Custom:
      data.PanelSize = PanelSize;
      data.CellSize = CellSize;
      data.CellSpacing = CellSpacing;
      break;
    case SizeMode::Server: {
      const PanelSetting& server = config->panelSetting;
      data.PanelSize = {server.PanelWidth, server.PanelHeight};
      data.CellSize = {server.ItemWidth, server.ItemHeight};
      data.CellSpacing = {server.SpacingWidth, server.SpaceHeight};
      break;
    }
  }
}

void PushManager::InstallCheck() {
  InstalledList.clear();
  for (const PushItem& item : config->PushList) {
    const std::string key = StateKey(item.packageName);
    const bool installed = AndroidUtil::IsPackageInstalled(item.packageName);
    // A first sighting only records the state. An install is reported when an app stored as seen
    // is later found installed, so an app that was already there is not credited to the strip.
    if (!MPlayerPrefs::HasKey(key)) {
      MPlayerPrefs::SetInt(key, installed ? kInstalled : kSeen);
    } else if (MPlayerPrefs::GetInt(key) == kSeen && installed) {
      MPlayerPrefs::SetInt(key, kInstalled);
      AddReport(item.packageName, 2);
    }
    // Either flag, the configuration's or the app's own, keeps an installed app in the strip. The
    // stored state decides, not the present check, so an app once recorded as installed stays left
    // out after it is removed.
    if (!config->PushMode_Install && MPlayerPrefs::GetInt(key) == kInstalled && !item.PushMode_Install) {
      InstalledList.push_back(item.packageName);
    }
  }
  // Five listed apps with two left out give a pushCount of 3.
  pushCount = static_cast<int>(config->PushList.size() - InstalledList.size());
}

engine::Node* PushManager::FindCanvas() const {
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  if (!scene) return nullptr;
  if (multiCanvas) return scene->root().Find(canvasTag);
  // Looks at direct children of the scene root only, in sibling order.
  for (size_t i = 0; i < scene->root().childCount(); ++i) {
    engine::Node* node = scene->root().child(i);
    if (node->GetComponent<CanvasScale>()) return node;
  }
  return nullptr;
}

void PushManager::OnSceneChanged() {
  if (_instance != this || configURL.empty()) return;
  // The recorded tiles belonged to the previous strip; clearing the list lets Push build them
  // again under the new panel. Without a canvas panel_ stays null and Push returns -1.
  showedDic.clear();
  canvas_ = FindCanvas();
  panel_ = nullptr;
  if (engine::Node* canvas = canvas_.Get()) panel_ = &AddPushPanel(*canvas, UITheme::themeID());
  if (showMode == ShowMode::Auto) Invoke("Push", Delay, [this] { Push(); });
}

bool PushManager::IsShown(const std::string& packageName) const {
  return std::any_of(showedDic.begin(), showedDic.end(), [&](const auto& tile) { return tile.first == packageName; });
}

// Tiles are built at DesignCellSize and scaled to the wanted cell: a server cell of 110 by 110
// against a design of 220 by 220 gives 0.5 on both axes. Neither side of DesignCellSize may be
// zero.
engine::Vec2 PushManager::CellScale() const {
  const PanelSettingData& data = GetPanelSettingData;
  switch (data.sizeMode) {
    case SizeMode::Server: return {data.CellSize.x / DesignCellSize.x, data.CellSize.y / DesignCellSize.y};
    case SizeMode::Custom: return {CellSize.x / DesignCellSize.x, CellSize.y / DesignCellSize.y};
    case SizeMode::Auto: return {data.PanelHeight / DesignCellSize.x, data.PanelHeight / DesignCellSize.y};
  }
  return {1.0f, 1.0f};
}

// Needs a live panel_, which Push has checked. Calling it again for the same app is harmless, as
// an app already shown is skipped.
void PushManager::AddItem(const PushItem& item) {
  const auto asset = assetDic.find(item.packageName);
  if (asset == assetDic.end() || IsShown(item.packageName)) return;
  if (std::find(InstalledList.begin(), InstalledList.end(), item.packageName) != InstalledList.end()) return;
  engine::Node& tile = panel_->grid().AddChild(item.packageName);
  tile.rect().sizeDelta = DesignCellSize;
  tile.rect().localScale = CellScale();
  tile.AddComponent<engine::Image>().sprite = asset->second;
  auto& push = tile.AddComponent<game::Push>();
  push.packageName = item.packageName;
  // The name is copied, because a retry may replace the configuration that `item` belongs to while
  // the tile lives on.
  push.clicked = [this, package = item.packageName] { AddReport(package, 1); };
  showedDic.emplace_back(item.packageName, engine::Handle<engine::Node>(&tile));
}

int PushManager::Push() {
  if (!config || !isLoadOver || pushCount < config->minPushCount) return -1;
  PushPanelCtrl* strip = panel_.Get();
  if (!strip) return -1;
  // Tiles can be missing because their pictures arrived after the last call, so the list is walked
  // again until the strip is full.
  if (static_cast<int>(showedDic.size()) < pushCount) {
    for (const PushItem& item : config->PushList) AddItem(item);
  }
  const int count = static_cast<int>(showedDic.size());
  for (const auto& [package, tile] : showedDic) {
    if (config->PushMode_random && tile) tile->SetSiblingIndex(engine::Random::Range(0, count));
    AddReport(package, 0);
  }
  if (count > 0) {
    engine::Log::Debug("<DebugMessage> Set Banner false");
    if (ADController::instance) {
      ADController::instance->SetBannerVisibility(false);
    } else {
      AdService::Current().SetBannerVisibility(false);
    }
  }
  // The comparison is strict: with the default minimum of 0, at least one tile is needed.
  const bool open = count > config->minPushCount;
  strip->node().SetActive(open);
  if (!open) return -1;
  // Comes after activation, since Refresh uses the grid pointer that Awake sets. It is also needed
  // when the strip was already open, as OnEnable does not run again then.
  strip->Refresh();
  return count;
}

void PushManager::Pull() {
  // The panel is hidden, not destroyed, so its tiles stay and the next Push can reuse them.
  if (PushPanelCtrl* strip = panel_.Get()) strip->node().SetActive(false);
  AdManager::RequestBanner();
}

void PushManager::AddReport(const std::string& packageName, int state) {
  const bool wasEmpty = reports_.empty();
  reports_.push_back({packageName, state});
  // Starting the sender only for the first entry keeps one running at a time; later entries join
  // the queue it is draining.
  if (wasEmpty) StartSequence(SendReports(), "Reports");
}

engine::Sequence PushManager::SendReports() {
  while (!reports_.empty()) {
    // The wait comes before each report, so three queued together leave after about 5, 10 and 15
    // seconds. After the last pop the loop ends without another wait, which lets the next
    // AddReport start a new sender.
    co_await engine::Wait(kReportInterval);
    if (reports_.empty()) break;
    const Report report = reports_.front();
    reports_.pop_front();
    AnalyticsReport::PushStateReport(report.state, report.packageName);
  }
}

}  // namespace game
