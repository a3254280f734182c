// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, one thread per connection, for the
// request tests. It stops when destroyed, and by itself after kLifetime at the latest.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
 public:
  // Routes: /hello, /slow (answers after 2 s), /big and /big-chunked (1 MB, with and without a
  // declared length), /status/<code>, /echo (POST: "<content type>|<body>"), /redirect (to
  // /hello), /redirect-file (to a file: address).
  static constexpr auto kSlowDelay = std::chrono::seconds(2);
  static constexpr size_t kBigBodyBytes = 1024 * 1024;
  /// What a misbehaving route does: never answers, closes the connection without a word, or starts a
  /// body of kHugeBodyBytes and streams it for as long as the client reads.
  enum class Misbehaviour { Hang, Close, Huge };
  static constexpr size_t kHugeBodyBytes = 50u * 1024 * 1024;

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  std::string Url(const std::string& path) const;
  /// Answers `path` with `status` and `body` from now on, ahead of the fixed routes.
  void SetRoute(const std::string& path, int status, std::string body);
  /// Answers `path` that way from now on, ahead of every other route.
  void SetMisbehaviour(const std::string& path, Misbehaviour how);
  int requestsServed() const { return served_.load(); }

  /// A local port with nothing listening on it.
  static int ClosedPort();

 private:
  static constexpr auto kLifetime = std::chrono::seconds(30);
  void Accept();
  void Serve(int fd);
  /// Sleeps up to `delay`; false when the server is stopping.
  bool Pause(std::chrono::milliseconds delay);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> served_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> connections_;
  std::map<std::string, std::pair<int, std::string>> routes_;
  std::map<std::string, Misbehaviour> misbehaviours_;
  std::thread acceptor_;
};
