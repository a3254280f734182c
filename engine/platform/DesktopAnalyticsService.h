// The desktop analytics service: every event goes into "analytics-outbox.jsonl" of the data folder
// and, when an endpoint is configured, is uploaded from there after Start.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/OutboxChannel.h"

namespace engine {

class DesktopAnalyticsService : public AnalyticsService {
 public:
  static constexpr const char* kOutboxFile = "analytics-outbox.jsonl";

  DesktopAnalyticsService(const std::filesystem::path& dataDir, std::string endpoint,
                          OutboxUploader::Policy policy = {});

  void Start(const std::string& apiKey, const StartOptions& options) override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const Parameters& parameters) override;
  std::string AgentVersion() const override;
  std::string ReleaseVersion() const override;

  OutboxChannel& channel() { return channel_; }

 private:
  OutboxChannel channel_;
  bool verbose_ = false;
};

}  // namespace engine
