// Whether the device has a network connection right now (not whether a server answers).
#pragma once

namespace engine {

class ConnectivityService {
 public:
  virtual ~ConnectivityService() = default;
  virtual bool IsConnected() = 0;
};

}  // namespace engine
