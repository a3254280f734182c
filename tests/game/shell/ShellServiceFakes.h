// Fakes of the platform services the settings, rating and shop dialogs use: a browser that writes
// down the addresses and a store whose answer the test sets; the ad service is uninstalled with them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Browser.h"
#include "engine/platform/PurchaseService.h"
#include "engine/platform/Services.h"
#include "game/ads/AdService.h"

struct ShellRecording {
  std::vector<std::string> opened;
  std::vector<std::string> bought;
  bool storeAvailable = true;
  /// Prices by product id, as a store in the player's currency gives them.
  std::map<std::string, std::string> prices;
  engine::PurchaseResult answer = engine::PurchaseResult::Completed;
};

class RecordingBrowser : public engine::Browser {
 public:
  explicit RecordingBrowser(std::shared_ptr<ShellRecording> r) : r_(std::move(r)) {}
  void OpenUrl(const std::string& url) override { r_->opened.push_back(url); }

 private:
  std::shared_ptr<ShellRecording> r_;
};

class FakeStore : public engine::PurchaseService {
 public:
  explicit FakeStore(std::shared_ptr<ShellRecording> r) : r_(std::move(r)) {}
  bool IsAvailable() override { return r_->storeAvailable; }
  std::string PriceOf(const std::string& productId) override {
    const auto it = r_->prices.find(productId);
    return it == r_->prices.end() ? std::string() : it->second;
  }
  void Purchase(const std::string& productId, Done done) override {
    r_->bought.push_back(productId);
    done(r_->answer);
  }

 private:
  std::shared_ptr<ShellRecording> r_;
};

/// Installs the browser and store fakes for its lifetime.
class ShellServices {
 public:
  ShellServices() : recording(std::make_shared<ShellRecording>()) {
    engine::Services::Install(std::make_unique<RecordingBrowser>(recording));
    engine::Services::Install(std::make_unique<FakeStore>(recording));
  }
  ~ShellServices() {
    engine::Services::Install(std::unique_ptr<engine::Browser>());
    engine::Services::Install(std::unique_ptr<engine::PurchaseService>());
    game::AdService::Install(nullptr);
  }
  std::shared_ptr<ShellRecording> recording;
};
