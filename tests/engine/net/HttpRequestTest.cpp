/*
 * Runs HTTP requests against a local test server and checks the result, the error text and the
 * moment at which completion shows. A worker does the transfer, but a pending request becomes
 * done, and its callback or waiting sequence continues, in an engine tick on the main thread. The
 * tests therefore run frames until a condition holds. Shutdown and engine reset are tried with
 * requests still pending: the first ends them as cancelled, the second drops them silently.
 */
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestHttpServer.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/seq/Sequence.h"

using engine::HttpFailure;
using engine::HttpRequest;

namespace {

class HttpRequestTest : public ::testing::Test {
 protected:
  // TearDown runs before the server member is destroyed, so the client is shut down while the
  // server still exists.
  void TearDown() override { engine::HttpClient::Shutdown(); }

  // Runs frames until `done` holds; the wall-clock cap only keeps a broken client from hanging.
  template <class Predicate>
  static bool TickUntil(Predicate done) {
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so one that already holds costs no tick.
    while (!done()) {
      if (std::chrono::steady_clock::now() > cap) return false;
      engine::Engine::Tick(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool Finish(const std::shared_ptr<HttpRequest>& request) {
    return TickUntil([&] { return request->isDone(); });
  }

  TestHttpServer server;
};

struct Outcome {
  const char* path;
  double timeoutSeconds;
  size_t maxBodyBytes;
  HttpFailure failure;
  long status;
  std::string body;
};

TEST_F(HttpRequestTest, GetOutcomes) {
  const std::string big(TestHttpServer::kBigBodyBytes, 'x');
  // A reply with an error status keeps its body, while TooLarge, Timeout and BadReply leave it
  // empty. The status is 0 when no valid status line came in, but stays 302 when the redirect
  // target is refused.
  const Outcome outcomes[] = {
      {"/hello", 5, 1000, HttpFailure::None, 200, "hello world"},
      {"/redirect", 5, 1000, HttpFailure::None, 200, "hello world"},
      {"/big", 5, big.size(), HttpFailure::None, 200, big},  // exactly at the limit
      {"/big", 5, 1000, HttpFailure::TooLarge, 200, ""},
      {"/big-chunked", 5, 1000, HttpFailure::TooLarge, 200, ""},
      {"/slow", 0.3, 1000, HttpFailure::Timeout, 0, ""},
      {"/status/404", 5, 1000, HttpFailure::HttpStatus, 404, "status body"},
      {"/status/500", 5, 1000, HttpFailure::HttpStatus, 500, "status body"},
      {"/redirect-file", 5, 1000, HttpFailure::UnsupportedUrl, 302, ""},
      {"/garbage", 5, 1000, HttpFailure::BadReply, 0, ""},
      {"/bad-status-line", 5, 1000, HttpFailure::BadReply, 0, ""},
  };
  // All at once: one slow server must not hold up the others.
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const auto& o : outcomes) requests.push_back(HttpRequest::Get(server.Url(o.path), o.timeoutSeconds, o.maxBodyBytes));
  ASSERT_TRUE(TickUntil([&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone(); });
  }));
  for (size_t i = 0; i < requests.size(); ++i) {
    const Outcome& o = outcomes[i];
    const HttpRequest& r = *requests[i];
    SCOPED_TRACE(o.path);
    EXPECT_EQ(r.failure(), o.failure) << r.error();
    EXPECT_EQ(r.succeeded(), o.failure == HttpFailure::None);
    EXPECT_EQ(r.status(), o.status);
    EXPECT_EQ(r.body(), o.body);
    EXPECT_EQ(r.error().empty(), o.failure == HttpFailure::None);
  }
  // These indices follow the table above: 3 is /big over its limit, 5 is /slow and 6 is
  // /status/404. A row inserted before them shifts the numbers.
  EXPECT_EQ(requests[5]->error(), "timeout");
  EXPECT_EQ(requests[3]->error(), "too large");
  EXPECT_EQ(requests[6]->error(), "HTTP error 404");
}

TEST_F(HttpRequestTest, OnlyHttpAndHttpsAddressesAreFetched) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "dict://127.0.0.1/", "not a url"}) {
    SCOPED_TRACE(url);
    const auto request = HttpRequest::Get(url, 2);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->failure(), HttpFailure::UnsupportedUrl);
    EXPECT_TRUE(request->body().empty());
  }
}

TEST_F(HttpRequestTest, RefusedConnectionFails) {
  const auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/", 2);
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request->failure(), HttpFailure::ConnectionFailed);
  // rfind from position 0 is a prefix test, which leaves the detail after the prefix open.
  EXPECT_EQ(request->error().rfind("connection failed", 0), 0u) << request->error();
  EXPECT_EQ(request->status(), 0);
}

TEST_F(HttpRequestTest, PostSendsBodyAndContentType) {
  const auto request = HttpRequest::Post(server.Url("/echo"), "{\"a\":1}\n{\"b\":2}\n", "application/x-ndjson", 5);
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->succeeded()) << request->error();
  // /echo answers with the content type, a bar and the body, so one comparison covers both.
  EXPECT_EQ(request->body(), "application/x-ndjson|{\"a\":1}\n{\"b\":2}\n");
}

TEST_F(HttpRequestTest, CompletionIsSeenOnlyWhenTheFrameLoopRunsOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  std::thread::id callbackThread;
  auto request = HttpRequest::Get(server.Url("/hello"), 5);
  request->OnComplete([&](HttpRequest& r) {
    ++calls;
    callbackThread = std::this_thread::get_id();
    EXPECT_TRUE(r.isDone());
  });
  // Give the worker every chance to finish; without a frame nothing may change.
  const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The server counts a request before it answers, so the further 100 ms below give the reply time
  // to arrive. The request must still look unfinished, because no frame has run.
  while (server.requestsServed() == 0 && std::chrono::steady_clock::now() < cap) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(calls, 0);

  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, mainThread);
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(calls, 1);

  // Set on a finished request, the callback runs at once.
  int late = 0;
  request->OnComplete([&](HttpRequest&) { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(HttpRequestTest, CallbackOfADeadOwnerIsSkipped) {
  auto owner = std::make_shared<char>('o');
  int calls = 0;
  auto request = HttpRequest::Get(server.Url("/hello"), 5);
  request->OnComplete(owner, [&](HttpRequest&) { ++calls; });
  // Drops the last reference held here. If OnComplete kept a strong one, the owner would live on
  // and the callback would run.
  owner.reset();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpRequestTest, SequenceResumesWhenTheRequestIsDone) {
  auto owner = std::make_shared<char>('o');
  std::string seen;
  bool resumed = false;
  // The coroutine reaches its captures through this lambda object, so fetch must stay alive until
  // the sequence ends; with a temporary lambda they would dangle after the first suspension. It
  // awaits once through the shared pointer and once through the request itself, and a 404 resumes
  // it just as a success does.
  auto fetch = [&]() -> engine::Sequence {
    auto request = HttpRequest::Get(server.Url("/hello"), 5);
    co_await request;
    seen = request->body();
    auto again = HttpRequest::Get(server.Url("/status/404"), 5);
    co_await *again;
    seen += "," + std::to_string(again->status());
    resumed = true;
  };
  engine::Sequences::Start(owner.get(), owner, fetch());
  EXPECT_FALSE(resumed);
  ASSERT_TRUE(TickUntil([&] { return resumed; }));
  EXPECT_EQ(seen, "hello world,404");
}

TEST_F(HttpRequestTest, NoRequestOutlivesAnEngineReset) {
  int calls = 0;
  auto request = HttpRequest::Get(server.Url("/hello"), 5);
  request->OnComplete([&](HttpRequest&) { ++calls; });
  const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (server.requestsServed() == 0 && std::chrono::steady_clock::now() < cap) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The reply has had time to arrive but no frame has delivered it. After the reset the request
  // stays unfinished and its callback silent, yet a later request works.
  engine::Engine::Reset();
  for (int i = 0; i < 3; ++i) engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(request->isDone());

  auto later = HttpRequest::Get(server.Url("/hello"), 5);
  ASSERT_TRUE(Finish(later));
  EXPECT_TRUE(later->succeeded()) << later->error();
}

TEST_F(HttpRequestTest, ShutdownCancelsTransfersInFlightAndLaterRequestsStillRun) {
  // The 10 s timeout is long enough for the failure to be Cancelled and not Timeout.
  auto slow = HttpRequest::Get(server.Url("/slow"), 10);
  const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Once the server has counted the request, the transfer is under way and Shutdown has something
  // to cancel.
  while (server.requestsServed() == 0 && std::chrono::steady_clock::now() < cap) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  engine::HttpClient::Shutdown();
  ASSERT_TRUE(Finish(slow));
  EXPECT_EQ(slow->failure(), HttpFailure::Cancelled);

  auto later = HttpRequest::Get(server.Url("/hello"), 5);
  ASSERT_TRUE(Finish(later));
  EXPECT_TRUE(later->succeeded()) << later->error();
}

}  // namespace
