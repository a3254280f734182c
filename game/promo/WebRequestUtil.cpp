/*
 * Wraps one HTTP GET in a coroutine that waits for its end and passes the outcome to the callback,
 * after failures too.
 */
#include "game/promo/WebRequestUtil.h"

#include <memory>

#include "engine/net/HttpRequest.h"

namespace game {

// The URL and callback are taken by value because the coroutine outlives the call; references
// could dangle while it waits.
engine::Sequence WebRequestUtil::DoServerRequest(std::string url, size_t maxBytes,
                                                 std::function<void(bool, engine::HttpRequest&)> callback,
                                                 double timeOut) {
  std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(std::move(url), timeOut, maxBytes);
  co_await request;
  callback(request->succeeded(), *request);
}

}  // namespace game
