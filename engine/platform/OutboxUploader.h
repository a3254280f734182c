// Uploads an outbox to an HTTP endpoint in batches. A batch leaves the outbox only after the server
// accepted it (a 2xx answer); on any failure the events stay and the upload is retried after a
// growing pause, counted in unscaled frame time. Requests run off the main thread; their results,
// and therefore every change of the outbox, arrive on it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/platform/EventOutbox.h"

namespace engine {

class HttpRequest;

class OutboxUploader {
 public:
  struct Policy {
    size_t batchSize = 100;
    double timeoutSeconds = 30.0;
    double firstRetrySeconds = 5.0;
    double maxRetrySeconds = 300.0;
  };
  /// Wraps a batch (a JSON array of events) into the request body.
  using Envelope = std::function<nlohmann::json(nlohmann::json events)>;

  OutboxUploader(EventOutbox& outbox, std::string endpoint, Envelope envelope, Policy policy);
  OutboxUploader(const OutboxUploader&) = delete;
  OutboxUploader& operator=(const OutboxUploader&) = delete;

  /// Starts uploading what is stored, unless a batch is in flight or a retry pause is running.
  void Kick();
  bool uploading() const { return inFlight_ != nullptr; }
  bool waitingToRetry() const { return retryTimer_.Active(); }

 private:
  void SendBatch();
  void Finish(const HttpRequest& request, const EventOutbox::Batch& batch);
  void ScheduleRetry();

  EventOutbox& outbox_;
  const std::string endpoint_;
  const Envelope envelope_;
  const Policy policy_;
  std::shared_ptr<HttpRequest> inFlight_;
  double retryPause_;
  double retryLeft_ = 0.0;
  Subscription retryTimer_;
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

}  // namespace engine
