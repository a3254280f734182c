// Connectivity reports of each app start and the app-open count. GameData runs CheckNetWork 0.1 s
// after its start-up (its checkNetWork hook).
#pragma once

#include <memory>
#include <string>

#include "BuildSettings.h"

namespace engine {
class HttpRequest;
}

namespace game {

class AnalyticsNetwork {
 public:
  static constexpr const char* kCountOpenGame = "CountOpenGame";
  static constexpr const char* kLastStateOfNetworkConnect = "LastStateOfNetworkConnect";
  static constexpr double kProbeTimeoutSeconds = 30.0;
  /// The address the start's reachability probe asks: the environment's QUIZZARO_REACHABILITY_URL
  /// when set (test runs point it at this machine), else the build setting.
  static std::string DefaultProbeUrl();
  static std::string probeUrl;

  /// The number of this app start: 1 on the first (created on first read).
  static int CountOpenGame();
  /// The start's whole report: NetworkConnect, the reachability probe, the new-player report when
  /// the player is new, then CountOpenGame + 1.
  static void CheckNetWork();

  /// Whether the device has a network connection.
  static bool IsInternetAvailable();
  /// "NetworkConnect" and its per-start variant with "on"/"off".
  static void NetworkConnect();
  /// "NewUserNetworkConnect", its per-start variant and, when the state changed since the last
  /// start, "NewUserNetworkConnectChange"; then remembers the state.
  static void NetworkConnectForNewPlayer();
  /// GETs `url` off the main thread; "NetworkUseable" reports whether it answered within 30 s.
  static std::shared_ptr<engine::HttpRequest> CheckNetworkUseable(const std::string& url);
};

}  // namespace game
