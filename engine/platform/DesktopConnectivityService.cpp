/*
 * Judges connectivity from the system's list of network interfaces, read afresh on each call,
 * without sending anything over the network.
 */
#include "engine/platform/DesktopConnectivityService.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool DesktopConnectivityService::IsConnected() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    Log::Warning(std::string("Connectivity: cannot list network interfaces: ") + std::strerror(errno));
    return false;
  }
  bool connected = false;
  for (const ifaddrs* i = interfaces; i && !connected; i = i->ifa_next) {
    // An interface may be listed without an address; the pointer is null then and must be skipped
    // before the family is read.
    if (!i->ifa_addr) continue;
    const int family = i->ifa_addr->sa_family;
    const unsigned flags = i->ifa_flags;
    connected = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected;
}

}  // namespace engine
