/*
 * Reports connectivity through AnalyticsMsg and keeps the app-open count in MPlayerPrefs.
 * CheckNetWork drives a start: it reports the connection state, sends an HTTP probe, adds the
 * new-player report if it applies, and then advances the count. The count picks the event name
 * suffix, so it has to stay unchanged until the reports are out. The probe result arrives later,
 * through the request's completion handler.
 */
#include "game/analytics/AnalyticsNetwork.h"

#include <cstdlib>

#include "engine/net/HttpRequest.h"
#include "engine/platform/Services.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {

std::string AnalyticsNetwork::DefaultProbeUrl() {
  const char* fromEnvironment = std::getenv("QUIZZARO_REACHABILITY_URL");
  // A variable that is set but empty counts as unset and falls back to the build setting.
  return fromEnvironment && *fromEnvironment ? fromEnvironment : settings::kReachabilityUrl;
}

std::string AnalyticsNetwork::probeUrl = AnalyticsNetwork::DefaultProbeUrl();

namespace {

// The probe needs no body; a small cap keeps a large page from being downloaded.
constexpr size_t kProbeMaxBodyBytes = 256 * 1024;

const char* OnOff(bool on) { return on ? "on" : "off"; }

// "FirstOpen", "SecondOpen", "ThirdOpen", "OtherOpen" by the number of this start.
std::string OpenSuffix() {
  switch (AnalyticsNetwork::CountOpenGame()) {
    case 1: return "FirstOpen";
    case 2: return "SecondOpen";
    case 3: return "ThirdOpen";
    default: return "OtherOpen";
  }
}

}  // namespace

int AnalyticsNetwork::CountOpenGame() { return ReadInt(kCountOpenGame, 1); }

bool AnalyticsNetwork::IsInternetAvailable() { return engine::Services::Connectivity().IsConnected(); }

void AnalyticsNetwork::CheckNetWork() {
  NetworkConnect();
  CheckNetworkUseable(probeUrl);
  if (GameCommon::isNewPlayer()) NetworkConnectForNewPlayer();
  // Advanced last because OpenSuffix reads the count for both connect reports; moved to the top, a
  // first start would report "SecondOpen".
  MPlayerPrefs::SetInt(kCountOpenGame, CountOpenGame() + 1);
}

void AnalyticsNetwork::NetworkConnect() {
  const char* state = OnOff(IsInternetAvailable());
  AnalyticsMsg::Report("NetworkConnect", "state", state);
  AnalyticsMsg::Report("NetworkConnect" + OpenSuffix(), "state", state);
}

void AnalyticsNetwork::NetworkConnectForNewPlayer() {
  const std::string state = OnOff(IsInternetAvailable());
  AnalyticsMsg::Report("NewUserNetworkConnect", "state", state);
  AnalyticsMsg::Report("NewUserNetworkConnect" + OpenSuffix(), "state", state);
  // With no stored state there is nothing to compare, so the first run sends no change event.
  // Later, a stored "on" followed by "off" sends "on2off".
  if (MPlayerPrefs::HasKey(kLastStateOfNetworkConnect)) {
    const std::string last = MPlayerPrefs::GetString(kLastStateOfNetworkConnect);
    if (last != state) AnalyticsMsg::Report("NewUserNetworkConnectChange", "change", last + "2" + state);
  }
  // Stored after the comparison above, which needs the previous value.
  MPlayerPrefs::SetString(kLastStateOfNetworkConnect, state);
}

std::shared_ptr<engine::HttpRequest> AnalyticsNetwork::CheckNetworkUseable(const std::string& url) {
  auto request = engine::HttpRequest::Get(url, kProbeTimeoutSeconds, kProbeMaxBodyBytes);
  request->OnComplete([](engine::HttpRequest& done) {
    AnalyticsMsg::Report("NetworkUseable", "state", OnOff(done.succeeded()));
  });
  return request;
}

}  // namespace game
