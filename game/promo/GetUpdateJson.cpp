/*
 * Start sends one request for the manifest, and its completion stores the body in the static
 * UpdatePanel::updatejson, from which the notice can read it.
 */
#include "game/promo/GetUpdateJson.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/RunSingleton.h"
#include "game/promo/UpdatePanel.h"

namespace game {

std::string GetUpdateJson::ManifestUrl(const std::string& base) {
  // An empty base yields the bare file name, without a leading slash.
  if (base.empty() || base.back() == '/') return base + kFileName;
  return base + "/" + kFileName;
}

bool GetUpdateJson::isFetching() const { return request_ && !request_->isDone(); }

void GetUpdateJson::Awake() { engine::KeepFirstInstance(this, single); }

void GetUpdateJson::Start() {
  // A second instance must not fetch again.
  if (single != this || serverUrl.empty()) return;
  request_ = engine::HttpRequest::Get(ManifestUrl(serverUrl), kTimeout, kMaxBytes);
  request_->OnComplete(alive_, [](engine::HttpRequest& done) {
    // On failure updatejson keeps its earlier value.
    if (!done.succeeded()) {
      engine::Log::Info("error");
      return;
    }
    UpdatePanel::updatejson = done.body();
    engine::Log::Info(UpdatePanel::updatejson);
  });
}

void GetUpdateJson::OnDestroy() {
  if (single == this) single = nullptr;
}

}  // namespace game
