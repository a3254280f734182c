// The bootstrap of the cloud-services client: checks at start-up that what it needs is in place.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

class CloudServices {
 public:
  using Answer = std::function<void(DependencyStatus status)>;
  virtual ~CloudServices() = default;
  /// Checks (and where it can, fixes) the dependencies; `answer` runs on the main thread.
  virtual void CheckAndFixDependencies(Answer answer) = 0;
};

}  // namespace engine
