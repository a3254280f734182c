/*
 * Sends one batch at a time: SendBatch reads and posts, Finish consumes the batch on success and
 * sends the next, until the outbox is empty. A failure leads to ScheduleRetry, whose timer calls
 * SendBatch again.
 */
#include "engine/platform/OutboxUploader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr size_t kMaxAnswerBytes = 64 * 1024;

}  // namespace

OutboxUploader::OutboxUploader(EventOutbox& outbox, std::string endpoint, Envelope envelope, Policy policy)
    : outbox_(outbox),
      endpoint_(std::move(endpoint)),
      envelope_(std::move(envelope)),
      policy_(policy),
      retryPause_(policy.firstRetrySeconds) {}

void OutboxUploader::Kick() {
  if (inFlight_ || retryTimer_.Active()) return;
  SendBatch();
}

void OutboxUploader::SendBatch() {
  EventOutbox::Batch batch = outbox_.ReadBatch(policy_.batchSize);
  if (batch.lines.empty()) return;
  nlohmann::json events = nlohmann::json::array();
  for (const std::string& line : batch.lines) {
    // Parsing without exceptions: a bad line comes back as discarded instead of throwing.
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.is_object()) {
      // A line torn by a crash can never be sent; it goes with its batch.
      Log::Warning("OutboxUploader: dropping an unreadable line of " + outbox_.file().filename().string());
      continue;
    }
    events.push_back(std::move(event));
  }
  // Only where the batch ends is kept: the lines themselves are in the request body now.
  batch.lines.clear();
  if (events.empty()) {
    // Nothing in this batch can be sent, so it is marked done without a request. If the cursor
    // cannot be stored, stopping here avoids reading the same lines forever.
    if (outbox_.Consume(batch)) SendBatch();
    return;
  }
  inFlight_ = HttpRequest::Post(endpoint_, envelope_(std::move(events)).dump(), "application/json",
                                policy_.timeoutSeconds, kMaxAnswerBytes);
  // The batch's end is captured, so events appended during the upload are not marked sent with it.
  inFlight_->OnComplete(alive_, [this, batch](HttpRequest& request) { Finish(request, batch); });
}

void OutboxUploader::Finish(const HttpRequest& request, const EventOutbox::Batch& batch) {
  inFlight_.reset();
  if (!request.succeeded()) {
    Log::Warning("OutboxUploader: upload of " + outbox_.file().filename().string() + " failed (" +
                 request.error() + "), kept for a later try");
    ScheduleRetry();
    return;
  }
  // Reset before Consume, so a cursor that cannot be stored waits the first pause, not a grown
  // one.
  retryPause_ = policy_.firstRetrySeconds;
  if (!outbox_.Consume(batch)) {
    // The batch would be sent twice rather than lost; try again later.
    ScheduleRetry();
    return;
  }
  SendBatch();
}

void OutboxUploader::ScheduleRetry() {
  retryLeft_ = retryPause_;
  // With the default policy the pauses run 5, 10, 20, 40, 80, 160 and then 300 seconds.
  retryPause_ = std::min(retryPause_ * 2.0, policy_.maxRetrySeconds);
  retryTimer_ = Engine::OnPhase(FramePhase::Update, [this] {
    retryLeft_ -= Time::unscaledDeltaTime;
    if (retryLeft_ > 0.0) return;
    // The timer fires on each update, so it is cancelled before sending; otherwise it would send
    // again next frame.
    retryTimer_.Cancel();
    SendBatch();
  });
}

}  // namespace engine
