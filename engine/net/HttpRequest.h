// One HTTP request, run by HttpClient's worker thread and seen by the game on the main thread only:
// its state changes in the Input phase of a frame, where its completion callback also runs.
// A sequence waits for it with `co_await *request` (or `co_await request` on the shared handle).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/seq/Sequence.h"

namespace engine {

enum class HttpFailure { None, Timeout, TooLarge, ConnectionFailed, HttpStatus, UnsupportedUrl, BadReply, Cancelled };

/// What to send; fixed when the request starts.
struct HttpRequestSettings {
  std::string url;
  double timeoutSeconds = 0.0;
  size_t maxBodyBytes = 0;
  bool post = false;
  std::string postBody;
  std::string postContentType;
};

/// What came back, as the worker hands it to the main thread.
struct HttpResult {
  long status = 0;
  std::string body;
  HttpFailure failure = HttpFailure::None;
  std::string error;
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  struct Private {};

 public:
  using Callback = std::function<void(HttpRequest&)>;
  static constexpr size_t kDefaultMaxBodyBytes = 8 * 1024 * 1024;

  /// Starts a GET of an http or https address. `timeoutSeconds` bounds the whole request
  /// (connecting included); a body longer than `maxBodyBytes` aborts it as "too large".
  static std::shared_ptr<HttpRequest> Get(std::string url, double timeoutSeconds,
                                          size_t maxBodyBytes = kDefaultMaxBodyBytes);
  /// Starts a POST of `body` sent with the given Content-Type, under the same rules.
  static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType,
                                           double timeoutSeconds, size_t maxBodyBytes = kDefaultMaxBodyBytes);

  HttpRequest(Private, HttpRequestSettings settings);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const HttpRequestSettings& settings() const { return settings_; }
  const std::string& url() const { return settings_.url; }
  bool isDone() const { return done_; }
  /// Done, transferred completely and answered with a 2xx status.
  bool succeeded() const { return done_ && result_.failure == HttpFailure::None; }
  /// The HTTP status of the final response; 0 when none arrived.
  long status() const { return result_.status; }
  /// The response body, also for HTTP error statuses; empty after transport failures.
  const std::string& body() const { return result_.body; }
  HttpFailure failure() const { return result_.failure; }
  /// "timeout", "too large", "connection failed: …", "HTTP error <status>", "unsupported URL",
  /// "cancelled"; empty on success.
  const std::string& error() const { return result_.error; }

  /// Runs `callback` once on the main thread when the request is done (at once if it already is).
  void OnComplete(Callback callback);
  /// Same, skipped when `ownerAlive` has expired by then (a component that died meanwhile).
  void OnComplete(std::weak_ptr<void> ownerAlive, Callback callback);

  struct Awaiter {
    std::shared_ptr<HttpRequest> request;
    seq_detail::WaitAwaiter wait;
    bool await_ready() const noexcept { return request->isDone(); }
    void await_suspend(Sequence::Handle h) noexcept { wait.await_suspend(h); }
    void await_resume() const noexcept {}
  };
  /// Resumes the awaiting sequence in the first sequence step after the request is done.
  Awaiter operator co_await();

 private:
  friend class HttpClient;
  static std::shared_ptr<HttpRequest> Start(HttpRequestSettings settings);
  /// Main thread: publishes the worker's result and runs the callback.
  void Deliver(HttpResult result);

  const HttpRequestSettings settings_;
  bool done_ = false;
  HttpResult result_;
  Callback callback_;
  bool callbackHasOwner_ = false;
  std::weak_ptr<void> callbackOwner_;
};

inline HttpRequest::Awaiter operator co_await(const std::shared_ptr<HttpRequest>& request) {
  return request->operator co_await();
}

}  // namespace engine
