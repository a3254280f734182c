/*
 * Joins an outbox file to an uploader: Record stores first and then nudges the upload, and Start
 * supplies what Envelope needs to build a body. Without an endpoint there is no uploader, and
 * events just collect.
 */
#include "engine/platform/OutboxChannel.h"

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"

namespace engine {

OutboxChannel::OutboxChannel(std::filesystem::path file, std::string endpoint, std::string credentialField,
                             OutboxUploader::Policy policy)
    : outbox_(std::move(file)),
      credentialField_(std::move(credentialField)),
      clientFields_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
  if (!endpoint.empty()) {
    uploader_ = std::make_unique<OutboxUploader>(
        outbox_, std::move(endpoint), [this](nlohmann::json events) { return Envelope(std::move(events)); }, policy);
  }
}

// Defined here because destroying clientFields_ needs the complete json type, which the header
// only declares.
OutboxChannel::~OutboxChannel() = default;

void OutboxChannel::Start(std::string credential) { Start(std::move(credential), nlohmann::json::object()); }

void OutboxChannel::Start(std::string credential, const nlohmann::json& clientFields) {
  credential_ = std::move(credential);
  *clientFields_ = clientFields;
  started_ = true;
  // Events left from earlier runs go out first.
  if (uploader_) uploader_->Kick();
}

void OutboxChannel::Record(const std::string& event, const std::map<std::string, std::string>& parameters) {
  nlohmann::json line = {{"time", WallClock::Now().Format("yyyy-MM-ddTHH:mm:ss")},
                         {"event", event},
                         {"parameters", nlohmann::json(parameters)}};
  // Events recorded before Start stay in the file until Start kicks the uploader.
  if (outbox_.Append(line) && started_ && uploader_) uploader_->Kick();
}

nlohmann::json OutboxChannel::Envelope(nlohmann::json events) const {
  nlohmann::json body = *clientFields_;
  // Set after the client fields are copied, so the credential and "events" win over client fields
  // of the same name.
  body[credentialField_] = credential_;
  body["events"] = std::move(events);
  return body;
}

}  // namespace engine
