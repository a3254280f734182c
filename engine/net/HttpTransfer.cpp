#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;

HttpResult Failed(HttpFailure failure, std::string error) {
  HttpResult result;
  result.failure = failure;
  result.error = std::move(error);
  return result;
}

/// The server was reached but what it sent is not HTTP. curl calls a reply without a status line
/// (HTTP/0.9 or plain garbage) an unsupported protocol, like a bad URL: a connection tells them apart.
bool IsBadReply(CURL* easy, CURLcode code, long status) {
  if (code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_BAD_CONTENT_ENCODING) return true;
  if (code != CURLE_UNSUPPORTED_PROTOCOL || status != 0) return false;
  const char* ip = nullptr;
  return curl_easy_getinfo(easy, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip && *ip;
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request) : request_(std::move(request)), easy_(curl_easy_init()) {
  if (!easy_) return;
  const HttpRequestSettings& s = request_->settings();
  // At least 1 ms, because curl reads 0 as no limit of its own: 2.5 s gives 2500, and 0 s gives 1.
  const long timeoutMs = std::max(1L, std::lround(s.timeoutSeconds * 1000.0));
  curl_easy_setopt(easy_, CURLOPT_URL, s.url.c_str());
  // Worker threads must not take signals (curl's default resolver time-out uses SIGALRM).
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  // Redirects are held to the same schemes, so a server cannot send the transfer on to, say, a
  // file URL.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // A declared length over the limit fails before any body arrives; Write catches the rest.
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
  // Curl keeps this pointer for Write, so the object must stay at one address.
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (s.post) {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // Curl does not copy the body; request_ keeps it alive. The explicit size below lets it
    // contain zero bytes.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, s.postBody.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.postBody.size()));
    if (!s.postContentType.empty()) {
      headers_ = curl_slist_append(headers_, ("Content-Type: " + s.postContentType).c_str());
    }
    // No "Expect: 100-continue" round trip for small uploads.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }
}

HttpTransfer::~HttpTransfer() {
  // The handle goes before the header list it refers to. By then it must be out of the multi
  // handle, which the worker sees to.
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

size_t HttpTransfer::Write(char* data, size_t size, size_t count, void* transfer) {
  auto* self = static_cast<HttpTransfer*>(transfer);
  const size_t n = size * count;
  // Subtracting is sound because body_ never grows past the limit. With a limit of 100 and 90
  // bytes held, a chunk of 10 fits and one of 11 aborts.
  if (n > self->request_->settings().maxBodyBytes - self->body_.size()) {
    self->tooLarge_ = true;
    return 0;  // anything but n aborts the transfer
  }
  self->body_.append(data, n);
  return n;
}

HttpResult HttpTransfer::Finish(CURLcode code) {
  if (!easy_) return Failed(HttpFailure::ConnectionFailed, "connection failed: no transfer handle");
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  HttpResult result;
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    result = Failed(HttpFailure::TooLarge, "too large");
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    result = Failed(HttpFailure::Timeout, "timeout");
  } else if (IsBadReply(easy_, code, status)) {
    result = Failed(HttpFailure::BadReply, std::string("bad reply: ") + curl_easy_strerror(code));
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
    result = Failed(HttpFailure::UnsupportedUrl, "unsupported URL");
  } else if (code != CURLE_OK) {
    result = Failed(HttpFailure::ConnectionFailed, std::string("connection failed: ") + curl_easy_strerror(code));
  } else {
    result.body = std::move(body_);
    if (status < 200 || status >= 300) {
      result.failure = HttpFailure::HttpStatus;
      result.error = "HTTP error " + std::to_string(status);
    }
  }
  result.status = status;
  return result;
}

HttpResult HttpTransfer::Cancelled() { return Failed(HttpFailure::Cancelled, "cancelled"); }

}  // namespace engine
