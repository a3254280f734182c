/*
 * Holds a request's state on the main thread and tells the game when it is done. Start creates the
 * shared object and submits it to HttpClient, which later calls Deliver with the result. Deliver
 * publishes the result first and then runs the callback, while a waiting sequence polls isDone().
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"

namespace engine {

HttpRequest::HttpRequest(Private, HttpRequestSettings settings) : settings_(std::move(settings)) {}

std::shared_ptr<HttpRequest> HttpRequest::Start(HttpRequestSettings settings) {
  auto request = std::make_shared<HttpRequest>(Private{}, std::move(settings));
  HttpClient::Submit(request);
  return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, double timeoutSeconds, size_t maxBodyBytes) {
  return Start({std::move(url), timeoutSeconds, maxBodyBytes, false, {}, {}});
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType,
                                               double timeoutSeconds, size_t maxBodyBytes) {
  return Start({std::move(url), timeoutSeconds, maxBodyBytes, true, std::move(body), std::move(contentType)});
}

void HttpRequest::OnComplete(Callback callback) {
  callbackHasOwner_ = false;
  callbackOwner_.reset();
  callback_ = std::move(callback);
  // Emptying callback_ before the call makes it run once, even if it registers another.
  if (done_ && callback_) std::exchange(callback_, nullptr)(*this);
}

void HttpRequest::OnComplete(std::weak_ptr<void> ownerAlive, Callback callback) {
  if (ownerAlive.expired()) return;
  OnComplete(std::move(callback));
  // Set after the plain overload, which clears the owner. An owner already expired on entry leaves
  // an earlier callback in place.
  callbackHasOwner_ = true;
  callbackOwner_ = std::move(ownerAlive);
}

void HttpRequest::Deliver(HttpResult result) {
  result_ = std::move(result);
  done_ = true;
  if (!callback_) return;
  // Keep this request alive through the callback even if it drops the last handle.
  const auto self = shared_from_this();
  Callback callback = std::exchange(callback_, nullptr);
  // A dead owner costs just the callback; the result is already published.
  if (callbackHasOwner_ && callbackOwner_.expired()) return;
  callback(*this);
}

HttpRequest::Awaiter HttpRequest::operator co_await() {
  // The captured handle keeps the request alive while a sequence waits on it.
  auto self = shared_from_this();
  return {self, Until([self] { return self->isDone(); })};
}

}  // namespace engine
