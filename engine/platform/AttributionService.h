// The install-attribution service: tracks events of this install by their event token.
#pragma once

#include <string>

namespace engine {

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  /// Starts the service for the app identified by `appToken`.
  virtual void Start(const std::string& appToken) = 0;
  virtual void TrackEvent(const std::string& eventToken) = 0;
};

}  // namespace engine
