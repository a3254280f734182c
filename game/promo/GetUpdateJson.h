// Fetches the update manifest once per run, when the boot scene starts: a GET of the server's
// "quizzaro.json" with a 1 s time-out, whose body becomes UpdatePanel::updatejson. With no server
// address nothing is fetched and no notice can show. Lives for the whole run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class HttpRequest;
}

namespace game {

class GetUpdateJson : public engine::Component {
 public:
  static constexpr const char* kFileName = "quizzaro.json";
  static constexpr double kTimeout = 1.0;
  /// A manifest is a few hundred bytes; anything far past that is not one.
  static constexpr size_t kMaxBytes = 64 * 1024;

  /// The server's base address: the build setting unless the command line gave one.
  static inline std::string serverUrl;
  static inline GetUpdateJson* single = nullptr;

  /// The manifest's address under `base` (a "/" is put between them when missing).
  static std::string ManifestUrl(const std::string& base);

  /// The request has started and not yet ended.
  bool isFetching() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::HttpRequest> request_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
