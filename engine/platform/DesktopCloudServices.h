// Desktop cloud-services bootstrap. What the desktop services need is a writable data folder for
// their outboxes; the check answers at once.
#pragma once

#include <filesystem>

#include "engine/platform/CloudServices.h"

namespace engine {

class DesktopCloudServices : public CloudServices {
 public:
  explicit DesktopCloudServices(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
  void CheckAndFixDependencies(Answer answer) override;

 private:
  std::filesystem::path dataDir_;
};

}  // namespace engine
