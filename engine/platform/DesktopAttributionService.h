// The desktop attribution service: tracked tokens go into "attribution-outbox.jsonl" of the data
// folder and, when an endpoint is configured, are uploaded from there after Start.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/AttributionService.h"
#include "engine/platform/OutboxChannel.h"

namespace engine {

class DesktopAttributionService : public AttributionService {
 public:
  static constexpr const char* kOutboxFile = "attribution-outbox.jsonl";

  DesktopAttributionService(const std::filesystem::path& dataDir, std::string endpoint,
                            OutboxUploader::Policy policy = {});

  void Start(const std::string& appToken) override { channel_.Start(appToken); }
  void TrackEvent(const std::string& eventToken) override { channel_.Record(eventToken, {}); }

  OutboxChannel& channel() { return channel_; }

 private:
  OutboxChannel channel_;
};

}  // namespace engine
