// The curl side of one request, owned by the worker thread: the easy handle configured from the
// request's settings, the body collected under its size limit, and the outcome mapped to HttpResult.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<HttpRequest> request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Null when curl could not make a handle.
  CURL* easy() const { return easy_; }
  const std::shared_ptr<HttpRequest>& request() const { return request_; }
  /// The outcome of a transfer curl reports finished with `code`.
  HttpResult Finish(CURLcode code);
  static HttpResult Cancelled();

 private:
  static size_t Write(char* data, size_t size, size_t count, void* transfer);

  std::shared_ptr<HttpRequest> request_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string body_;
  bool tooLarge_ = false;
};

}  // namespace engine
