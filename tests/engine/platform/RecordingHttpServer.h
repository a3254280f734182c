// A tiny HTTP server on 127.0.0.1 that records the body of every request and answers with a chosen
// status. It serves one connection at a time on its own thread, and stops when destroyed or, at the
// latest, kLifetime after it started. Restarting on the same port brings a "server back" to a client.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The tests call it from the main thread while its own thread serves: the status and stop flag are
// atomic, and the bodies are guarded by the mutex.
class RecordingHttpServer {
 public:
  static constexpr auto kLifetime = std::chrono::seconds(20);

  /// Listens on `port`, or on an ephemeral one when 0.
  explicit RecordingHttpServer(int port = 0, int status = 200) : status_(status) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // Allows binding a port again while old connections on it are still in TIME_WAIT, which a
    // restart on the same port needs.
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Without a listening socket no test result would mean anything, so the process ends here.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 8) != 0) std::abort();
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Run uses the socket set up above.
    thread_ = std::thread([this] { Run(); });
  }
  ~RecordingHttpServer() {
    // Run sees the flag within about 20 ms when idle, but a client being served is finished first.
    // The socket is closed after the join, since the thread still polls it until then.
    stopping_ = true;
    thread_.join();
    close(fd_);
  }
  RecordingHttpServer(const RecordingHttpServer&) = delete;
  RecordingHttpServer& operator=(const RecordingHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Applies to answers built from now on.
  void SetStatus(int status) { status_ = status; }
  // Returns a copy, so the caller can read it while more requests come in.
  std::vector<std::string> Bodies() const {
    std::lock_guard lock(mutex_);
    return bodies_;
  }

 private:
  void Run() {
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      Serve(client);
      close(client);
    }
  }

  void Serve(int client) {
    // A client that goes silent would otherwise block the only serving thread, and with it the
    // destructor's join.
    const timeval timeout{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t wanted = 0;
    while (true) {
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        const size_t at = data.find("Content-Length: ");
        // 16 is the length of "Content-Length: ", and stoul stops at the carriage return after the
        // digits. Without the header the body counts as empty.
        wanted = at == std::string::npos ? 0 : std::stoul(data.substr(at + 16));
      }
      if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      // A request cut short is neither recorded nor answered.
      if (n <= 0) return;
      data.append(buffer, static_cast<size_t>(n));
    }
    {
      // Recorded before the answer is sent, so a client that has its response can rely on the body
      // being in the list.
      std::lock_guard lock(mutex_);
      bodies_.push_back(data.substr(headerEnd + 4, wanted));
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(status_.load()) +
                               " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<int> status_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::thread thread_;
};
