// The worker that runs every HttpRequest: one thread driving all transfers at once through a curl
// multi handle, so a slow server never holds up other requests. It starts with the first request
// and hands finished ones back in the Input phase of the frame loop.
#pragma once

#include <memory>

namespace engine {

class HttpRequest;

class HttpClient {
 public:
  /// Aborts the transfers in flight (they finish as "cancelled" in a later Input phase) and joins
  /// the worker. A request made afterwards starts it again. Also run at process exit.
  static void Shutdown();

 private:
  friend class HttpRequest;
  /// Main thread: queues the request for the worker.
  static void Submit(std::shared_ptr<HttpRequest> request);
  /// Input phase: publishes every finished request and runs its callback.
  static void DeliverFinished();
};

}  // namespace engine
