/*
 * Runs requests on one worker thread and hands their results to the main thread. Submit queues a
 * request under the worker's mutex and wakes it; Run starts it in the curl multi handle and posts
 * the outcome to the mailbox, which DeliverFinished empties in the HttpDelivery phase. The worker
 * is created on demand and can be stopped and started again, while the mailbox and the hooks stay.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct Finished {
  std::shared_ptr<HttpRequest> request;
  HttpResult result;
};

// Finished requests on their way from the worker to the main thread.
class Mailbox {
 public:
  void Post(std::shared_ptr<HttpRequest> request, HttpResult result) {
    std::lock_guard lock(mutex_);
    finished_.push_back({std::move(request), std::move(result)});
  }
  // Empties the queue under the lock but lets the caller use the results after it is released. A
  // callback may call Shutdown, which waits for the worker to post its cancellations; with the
  // lock still held, both would wait forever.
  std::vector<Finished> TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Finished> finished_;
};

class Worker {
 public:
  explicit Worker(Mailbox& mailbox) : mailbox_(mailbox), multi_(curl_multi_init()) {
    thread_ = std::thread([this] { Run(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // A wakeup sent while the worker is not polling makes its next poll return at once, so the
    // stop is not left waiting.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Submit(std::shared_ptr<HttpRequest> request) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(request));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    std::map<CURL*, std::unique_ptr<HttpTransfer>> active;
    while (true) {
      std::vector<std::shared_ptr<HttpRequest>> incoming;
      {
        std::lock_guard lock(mutex_);
        // Requests still in incoming_ when the stop is seen stay there and are cancelled after the
        // loop.
        if (stopping_) break;
        incoming.swap(incoming_);
      }
      for (auto& request : incoming) Begin(std::move(request), active);
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const auto it = active.find(msg->easy_handle);
        if (it == active.end()) continue;
        curl_multi_remove_handle(multi_, it->first);
        mailbox_.Post(it->second->request(), it->second->Finish(msg->data.result));
        active.erase(it);
      }
      // Sleeps until a socket is ready, curl's next time-out, or a wakeup from Submit or stop.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : active) {
      curl_multi_remove_handle(multi_, easy);
      mailbox_.Post(transfer->request(), HttpTransfer::Cancelled());
    }
    std::lock_guard lock(mutex_);
    for (auto& request : incoming_) mailbox_.Post(std::move(request), HttpTransfer::Cancelled());
    incoming_.clear();
  }

  void Begin(std::shared_ptr<HttpRequest> request, std::map<CURL*, std::unique_ptr<HttpTransfer>>& active) {
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    if (!transfer->easy() || curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
      // A missing handle and a refused one both end as ConnectionFailed, so the request still
      // completes through the mailbox.
      mailbox_.Post(transfer->request(), transfer->Finish(CURLE_FAILED_INIT));
      return;
    }
    CURL* easy = transfer->easy();
    active.emplace(easy, std::move(transfer));
  }

  Mailbox& mailbox_;
  CURLM* multi_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::shared_ptr<HttpRequest>> incoming_;
  std::thread thread_;
};

// Member order matters at exit: the delivery hook goes first, then the worker is joined while
// the mailbox it posts to still exists.
struct ClientState {
  // curl's global set-up runs once, before Submit can create a worker that calls curl.
  ClientState() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  Mailbox mailbox;
  std::unique_ptr<Worker> worker;
  Subscription delivery;
  Subscription reset;
};

ClientState& State() {
  static ClientState state;
  return state;
}

}  // namespace

void HttpClient::DeliverFinished() {
  for (Finished& f : State().mailbox.TakeAll()) f.request->Deliver(std::move(f.result));
}

// After a reset no request of the old world reaches its callback: the worker stops and what it
// hands back is thrown away.
static void DropAll() {
  // Shutdown comes first because stopping posts cancelled results, which would be delivered later
  // if the mailbox were emptied before.
  HttpClient::Shutdown();
  State().mailbox.TakeAll();
}

void HttpClient::Submit(std::shared_ptr<HttpRequest> request) {
  ClientState& s = State();
  if (!s.delivery.Active()) {
    s.delivery = Engine::OnPhase(FramePhase::HttpDelivery, &HttpClient::DeliverFinished);
    s.reset = Engine::Resetting().Subscribe([] { DropAll(); });
  }
  if (!s.worker) s.worker = std::make_unique<Worker>(s.mailbox);
  s.worker->Submit(std::move(request));
}

void HttpClient::Shutdown() {
  ClientState& s = State();
  if (!s.worker) return;
  // Joins the thread, so cancelled results are in the mailbox on return; the delivery hook stays
  // subscribed to hand them out.
  s.worker.reset();
  Log::Debug("HttpClient: worker stopped");
}

}  // namespace engine
