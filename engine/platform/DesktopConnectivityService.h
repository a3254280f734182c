// Desktop connectivity: connected when a network interface other than loopback is up, running and
// has an IPv4 or IPv6 address. That says a network is attached, not that the internet answers;
// the reachability probe of the analytics answers that.
#pragma once

#include "engine/platform/ConnectivityService.h"

namespace engine {

class DesktopConnectivityService : public ConnectivityService {
 public:
  bool IsConnected() override;
};

}  // namespace engine
