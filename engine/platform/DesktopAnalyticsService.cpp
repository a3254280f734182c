#include "engine/platform/DesktopAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Bumped when the layout of an outbox line or an upload body changes.
constexpr const char* kOutboxFormatVersion = "1";

}  // namespace

DesktopAnalyticsService::DesktopAnalyticsService(const std::filesystem::path& dataDir, std::string endpoint,
                                                 OutboxUploader::Policy policy)
    : channel_(dataDir / kOutboxFile, std::move(endpoint), "apiKey", policy) {}

void DesktopAnalyticsService::Start(const std::string& apiKey, const StartOptions& options) {
  verbose_ = options.verboseLogging;
  // The desktop collects neither crash reports nor a location; the server learns what the player allows.
  channel_.Start(apiKey, {{"agentVersion", AgentVersion()},
                          {"releaseVersion", ReleaseVersion()},
                          {"crashReporting", options.crashReporting},
                          {"reportLocation", options.reportLocation}});
}

void DesktopAnalyticsService::LogEvent(const std::string& eventName) { LogEvent(eventName, {}); }

void DesktopAnalyticsService::LogEvent(const std::string& eventName, const Parameters& parameters) {
  if (verbose_) Log::Debug("Analytics: " + eventName);
  channel_.Record(eventName, parameters);
}

std::string DesktopAnalyticsService::AgentVersion() const { return std::string("desktop-outbox/") + kOutboxFormatVersion; }

std::string DesktopAnalyticsService::ReleaseVersion() const { return settings::kAppVersion; }

}  // namespace engine
