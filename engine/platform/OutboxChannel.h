// One desktop event channel: events recorded into an outbox file right away, and uploaded to the
// channel's endpoint once the channel is started with its credential. An empty endpoint keeps the
// events local. The credential travels in the upload body only; it is never logged.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/EventOutbox.h"
#include "engine/platform/OutboxUploader.h"

namespace engine {

class OutboxChannel {
 public:
  /// `credentialField` names the credential in the upload body ("apiKey", "appToken").
  OutboxChannel(std::filesystem::path file, std::string endpoint, std::string credentialField,
                OutboxUploader::Policy policy = {});
  ~OutboxChannel();
  OutboxChannel(const OutboxChannel&) = delete;
  OutboxChannel& operator=(const OutboxChannel&) = delete;

  /// From now on batches go out with `credential` and the `clientFields` merged into each body.
  void Start(std::string credential, const nlohmann::json& clientFields);
  void Start(std::string credential);
  /// Stores {time, event, parameters} and, once started, uploads.
  void Record(const std::string& event, const std::map<std::string, std::string>& parameters);

  bool started() const { return started_; }
  EventOutbox& outbox() { return outbox_; }
  /// Null when the channel keeps its events local.
  OutboxUploader* uploader() { return uploader_.get(); }

 private:
  nlohmann::json Envelope(nlohmann::json events) const;

  EventOutbox outbox_;
  const std::string credentialField_;
  std::string credential_;
  std::unique_ptr<nlohmann::json> clientFields_;  // an object; held by pointer so this header needs no json.hpp
  bool started_ = false;
  std::unique_ptr<OutboxUploader> uploader_;
};

}  // namespace engine
