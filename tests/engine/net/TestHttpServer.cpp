/*
 * Serves fixed and deliberately broken HTTP replies on a loopback port, so that client tests need
 * no outside network. One thread accepts connections and starts another for each, which reads one
 * request, picks a reply and closes. A misbehaviour set for a path wins over a set route, and a
 * route wins over the built-in paths. Waits are short or can be woken, so that the destructor can
 * join the threads soon after it asks them to stop.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

int ListeningSocket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, so parallel test runs do not collide; getsockname
  // then reads back the number.
  addr.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
    close(fd);
    throw std::runtime_error("bind");
  }
  socklen_t length = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  port = ntohs(addr.sin_port);
  return fd;
}

bool SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
    // connection the client has dropped into an error instead of a SIGPIPE, which would end the
    // test process.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

std::string Response(int status, const std::string& body, const std::string& extraHeaders = {}) {
  // Extra headers must bring their own line ends, because the CRLF after them is the blank line
  // before the body.
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

std::string HeaderValue(const std::string& head, const std::string& name) {
  const auto at = head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  // The 4 counts the CRLF before the name and the colon and space after it. Searching with that
  // CRLF makes the name match only at the start of a line.
  const auto begin = at + name.size() + 4;
  return head.substr(begin, head.find("\r\n", begin) - begin);
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listenFd_ = ListeningSocket(port_);
  acceptor_ = std::thread([this] { Accept(); });
}

TestHttpServer::~TestHttpServer() {
  {
    // Setting the flag under the mutex keeps a thread in Pause from missing the wake-up between
    // its check and its wait. The acceptor is joined first because it alone adds to connections_.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  acceptor_.join();
  for (auto& t : connections_) t.join();
  close(listenFd_);
}

std::string TestHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::SetRoute(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  routes_[path] = {status, std::move(body)};
}

void TestHttpServer::SetMisbehaviour(const std::string& path, Misbehaviour how) {
  std::lock_guard lock(mutex_);
  misbehaviours_[path] = how;
}

int TestHttpServer::ClosedPort() {
  int port = 0;
  close(ListeningSocket(port));
  return port;
}

bool TestHttpServer::Pause(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  // True when the full delay has passed, false when the server is stopping, so callers know
  // whether to answer.
  return !wake_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

void TestHttpServer::Accept() {
  const auto deadline = std::chrono::steady_clock::now() + kLifetime;
  while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 50 ms limit lets the loop look at the flag and the deadline even if no client connects.
    if (poll(&p, 1, 50) <= 0) continue;
    const int fd = accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    connections_.emplace_back([this, fd] {
      Serve(fd);
      close(fd);
    });
  }
}

void TestHttpServer::Serve(int fd) {
  std::string request;
  char buffer[4096];
  size_t headEnd = std::string::npos;
  size_t expected = 0;
  while (!stopping_) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
    if (headEnd == std::string::npos && (headEnd = request.find("\r\n\r\n")) != std::string::npos) {
      const std::string length = HeaderValue(request.substr(0, headEnd + 2), "Content-Length");
      // With the head ending at 100 and a Content-Length of 16, the request is complete at 100 + 4
      // + 16 = 120 bytes.
      expected = headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
    }
    if (headEnd != std::string::npos && request.size() >= expected) break;
  }
  if (headEnd == std::string::npos) return;
  const std::string head = request.substr(0, headEnd + 2);
  const std::string body = request.substr(headEnd + 4);
  const auto pathBegin = head.find(' ') + 1;
  const std::string path = head.substr(pathBegin, head.find(' ', pathBegin) - pathBegin);
  // Counted before the reply is sent, so a test can tell that a request is under way while /slow
  // holds its answer back.
  served_++;

  std::optional<std::pair<int, std::string>> route;
  std::optional<Misbehaviour> misbehaviour;
  {
    // The entries are copied so that the lock is gone before the reply starts; Pause locks the
    // same mutex and could not if it were still held.
    std::lock_guard lock(mutex_);
    if (const auto it = routes_.find(path); it != routes_.end()) route = it->second;
    if (const auto it = misbehaviours_.find(path); it != misbehaviours_.end()) misbehaviour = it->second;
  }
  if (misbehaviour == Misbehaviour::Hang) {
    Pause(kLifetime);
  } else if (misbehaviour == Misbehaviour::Close) {
    return;
  } else if (misbehaviour == Misbehaviour::Huge) {
    if (!SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kHugeBodyBytes) +
                         "\r\nConnection: close\r\n\r\n")) {
      return;
    }
    const std::string piece(64 * 1024, '{');
    for (size_t sent = 0; sent < kHugeBodyBytes && !stopping_; sent += piece.size()) {
      if (!SendAll(fd, piece)) return;
    }
  } else if (route) {
    SendAll(fd, Response(route->first, route->second));
  } else if (path == "/hello") {
    SendAll(fd, Response(200, "hello world"));
  } else if (path == "/slow") {
    if (Pause(kSlowDelay)) SendAll(fd, Response(200, "late"));
  } else if (path == "/big") {
    SendAll(fd, Response(200, std::string(kBigBodyBytes, 'x')));
  } else if (path == "/big-chunked") {
    // No declared length: the client only finds out while the body streams in.
    if (!SendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
    const std::string piece(16 * 1024, 'x');
    // The body is not chunk-encoded either; its end is the closing of the connection.
    for (size_t sent = 0; sent < kBigBodyBytes && !stopping_; sent += piece.size()) {
      if (!SendAll(fd, piece)) return;
    }
  } else if (path.rfind("/status/", 0) == 0) {
    SendAll(fd, Response(std::stoi(path.substr(8)), "status body"));
  } else if (path == "/echo") {
    SendAll(fd, Response(200, HeaderValue(head, "Content-Type") + "|" + body));
  } else if (path == "/redirect") {
    SendAll(fd, Response(302, "", "Location: /hello\r\n"));
  } else if (path == "/garbage") {
    SendAll(fd, "\x17\x03\x03 not a status line\r\n\r\n");
  } else if (path == "/bad-status-line") {
    // The status holds the letter O twice in place of zeros, so it is not a number.
    SendAll(fd, "HTTP/1.1 2OO OK\r\nContent-Length: 2\r\n\r\nok");
  } else if (path == "/redirect-file") {
    SendAll(fd, Response(302, "", "Location: file:///etc/hostname\r\n"));
  } else {
    SendAll(fd, Response(404, "unknown"));
  }
}
