// The promotion's GET requests: started, polled by the sequence that awaits them, and handed to the
// callback once they end.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/seq/Sequence.h"

namespace engine {
class HttpRequest;
}

namespace game {

class WebRequestUtil {
 public:
  /// GETs `url`. The callback gets true only when the request finished without an error (a 2xx status,
  /// the whole body, at most `maxBytes` of it) inside `timeOut` seconds, which the HTTP client measures
  /// on its worker from the start of the request; the request is released afterwards.
  static engine::Sequence DoServerRequest(std::string url, size_t maxBytes,
                                          std::function<void(bool, engine::HttpRequest&)> callback, double timeOut);
};

}  // namespace game
